// One analysis of a saved project by the engine library: the file-name list
// in a folder of the run's own, the library loaded from the program's folder
// for the call and released after it, and what the user is told.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace korva {

class TShellServices;

struct TRunResult {
  bool called = false;         // the engine was called; false: the earlier results stand
  bool completed = false;      // the engine returned with run status 0
  bool resultsWritten = false; // ... and wrote this run's plot data file
};

TRunResult RunEngine(const std::string& projectFile, const QString& engineFolder, TShellServices& services,
                     QWidget* parent);

} // namespace korva
