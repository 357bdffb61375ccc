// The engine's interface for use in the same process: one complete analysis.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "common/output_clash.h"

#include "driver/names_file.h"
#include "driver/run_clock.h"
#include "model/cone_data.h"
#include "model/project_input.h"
#include "model/run_options.h"
#include "model/run_result.h"

namespace korva {

// Run status returned by a run.
inline constexpr int kRunCompleted = 0;
inline constexpr int kRunStopped = 1;

// The program's own version text, printed in the report banner.
const char* versionText();

// The files a run reads (the project, the cone data file, the file-name
// list) and writes (the report, the plot data file), named by their roles.
std::vector<FileRole> runInputs(const RunFiles& files);
std::vector<FileRole> runOutputs(const RunFiles& files);

// Runs the analysis of files.project, writing files.report and files.plot and
// reading files.cone when it names a file. Console messages go to `console`;
// the run fills `result` when one is given, whether it completes or stops.
// Nothing is written when an output would overwrite an input or the other
// output, or when the project cannot be opened or is not a project at all;
// otherwise the report and the plot data file replace the old ones whole,
// also when the run stops.
int runAnalysis(const RunFiles& files, const Clock& clock, std::ostream& console, RunResult* result = nullptr);

// One analysis of a project already read, in memory: no report or plot data
// file is written; the console messages go into the result only.
RunResult analyseInMemory(const ProjectInput& input, const ConeData& cone, const RunOptions& options);

// Runs the analysis named by the file-name list names.dat in the current
// folder, asking on the console for names the list lacks.
int runFromNamesFile(const Clock& clock, std::istream& consoleIn, std::ostream& console);

} // namespace korva
