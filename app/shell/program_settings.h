// The window program's settings, kept per user: the word processor's path
// and the ten recent files (group "2014.6.2" of Dovrex/KORVA).
#pragma once

#include <QString>

#include "app/shell/recent_files.h"

namespace korva {

struct TProgramSettings {
  QString wordProcessor; // empty: the desktop's program for the file's type
  TRecentFiles recent;

  // What is stored; both empty when the settings cannot be read.
  static TProgramSettings Read();
  void Write() const;
};

} // namespace korva
