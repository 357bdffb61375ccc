// The engine's interface for use in the same process: one complete analysis.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "driver/names_file.h"
#include "driver/run_clock.h"

namespace korva {

// Run status returned by a run.
inline constexpr int kRunCompleted = 0;
inline constexpr int kRunStopped = 1;

// The program's own version text, printed in the report banner.
const char* versionText();

// The ultimate capacity at the pile tip of each capacity table a run printed.
struct TipCapacity {
  std::string method;
  double depth = 0;    // ft / m
  double capacity = 0; // kip / kN
};
struct RunSummary {
  std::string forceLabel;  // "KIP" / "KN."
  std::string lengthLabel; // "FT." / "M. "
  std::vector<TipCapacity> tipCapacities;
};

// Runs the analysis of files.project, writing files.report and files.plot and
// reading files.cone when it names a file. Console messages go to `console`;
// a completed run fills `summary` when one is given.
int runAnalysis(const RunFiles& files, const Clock& clock, std::ostream& console, RunSummary* summary = nullptr);

// Runs the analysis named by the file-name list names.dat in the current
// folder, asking on the console for names the list lacks.
int runFromNamesFile(const Clock& clock, std::istream& consoleIn, std::ostream& console);

} // namespace korva
