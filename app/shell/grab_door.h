// The window program without a user: opens a project, optionally runs it,
// opens named child windows, prints the menus' states and writes a picture
// of the main window.
#pragma once

#include <QStringList>
#include <functional>

namespace korva {

class TMainForm;

inline constexpr int kDoorDone = 0;
inline constexpr int kDoorRunIncomplete = 1;
inline constexpr int kDoorUsage = 2;

struct TGrabRequest {
  QString picture; // --grab OUT.png
  bool run = false;
  QStringList show;
  bool menus = false;
  QString project;
};

// Parses the arguments after the program name; an empty picture when they
// do not ask for the door, a message in error when they ask for it wrongly.
TGrabRequest ParseGrabRequest(const QStringList& arguments, QString& error);

// Runs the door inside a running QApplication; install adds the program's
// windows before the project opens. The exit status.
int RunGrabDoor(const TGrabRequest& request, const std::function<void(TMainForm&)>& install);

} // namespace korva
