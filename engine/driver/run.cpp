#include "driver/run.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "common/whole_file.h"
#include "driver/analysis.h"
#include "driver/cone_reader.h"
#include "driver/console_capture.h"
#include "driver/project_reader.h"
#include "driver/version.h"
#include "model/input_error.h"
#include "model/run_state.h"
#include "report/report_header.h"

namespace korva {
namespace {

std::string fileLabel(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void reportWriteFailure(const WholeFile& file, const char* role, std::ostream& console) {
  console << "Cannot write the " << role << " '" << file.failure().path << "': " << file.failure().reason << ".\n";
}

bool openOutput(WholeFile& out, const std::string& path, const char* role, std::ostream& console) {
  if (path.empty()) {
    console << "No name was given for the " << role << ".\n";
    return false;
  }
  if (out.open()) return true;
  reportWriteFailure(out, role, console);
  return false;
}

// The report and the plot data file replace the old ones only when both
// were written whole; the report goes first, so a plot data file newer than
// the run's start always comes with its report.
bool replaceOutputs(WholeFile& report, WholeFile& plot, std::ostream& console) {
  const std::pair<WholeFile*, const char*> outputs[] = {{&report, "report file"}, {&plot, "plot data file"}};
  for (const auto& [file, role] : outputs) {
    if (file->finish()) continue;
    reportWriteFailure(*file, role, console);
    return false;
  }
  for (const auto& [file, role] : outputs) {
    if (file->replace()) continue;
    reportWriteFailure(*file, role, console);
    return false;
  }
  return true;
}

void setUnits(RunState& s) {
  s.labels = SetUnitLabels(s.input.unitSystem);
  s.result.unitSystem = s.input.english() ? 1 : 2;
  s.result.labels = s.labels;
}

// What reading the inputs came to. A project that cannot be opened, or is
// not a project at all, is unreadable: the run then writes nothing.
enum class InputRead { read, stopped, unreadable };

// Reads the project data file and, when there is one, the cone data file.
InputRead readInputs(const RunFiles& files, RunState& s) {
  std::error_code error;
  std::ifstream project;
  if (std::filesystem::is_regular_file(files.project, error)) project.open(files.project, std::ios::binary);
  if (!project.is_open()) {
    s.console << "Cannot open the project data file '" << files.project << "'.\n";
    return InputRead::unreadable;
  }
  std::ifstream cone;
  if (!files.cone.empty()) {
    cone.open(files.cone, std::ios::binary);
    if (!cone)
      s.console << "No cone data file '" << files.cone << "': the analysis goes on without cone data.\n";
  }
  s.projectLabel = fileLabel(files.project);
  s.coneLabel = fileLabel(files.cone);
  bool projectRead = false;
  try {
    s.input = readProjectFile(project, s.projectLabel);
    projectRead = true;
    setUnits(s);
    if (cone.is_open()) s.cone = readConeFile(cone, s.coneLabel);
  } catch (const InputError& e) {
    // The report of a file that is not a project at all is not kept.
    stopRun(s, e.what());
    const bool notAProject = !projectRead && e.record() >= 1 && e.record() <= kProjectStartRecords;
    return notAProject ? InputRead::unreadable : InputRead::stopped;
  }
  return InputRead::read;
}

} // namespace

const char* versionText() { return kVersionText; }

std::vector<FileRole> runInputs(const RunFiles& files) {
  return {{"the project data file", files.project}, {"the cone data file", files.cone}, {"the file-name list", files.list}};
}

std::vector<FileRole> runOutputs(const RunFiles& files) {
  return {{"the report", files.report}, {"the plot data file", files.plot}};
}

int runAnalysis(const RunFiles& files, const Clock& clock, std::ostream& consoleOut, RunResult* result) {
  writeBanner(consoleOut, files.version);
  ConsoleCapture capture(consoleOut.rdbuf());
  std::ostream console(&capture);
  WholeFile report(files.report), plot(files.plot);
  std::unique_ptr<RunState> state;
  int status = kRunStopped;
  if (const std::string clash = findOutputClash(runOutputs(files), runInputs(files)); !clash.empty()) {
    console << "Nothing was written: " << clash << ".\n";
  } else if (openOutput(report, files.report, "report file", console) &&
             openOutput(plot, files.plot, "plot data file", console)) {
    writeBanner(report.stream(), files.version);
    // The file names end with the one empty line before the date block.
    writeFileNames(report.stream(), files.project, files.report, files.plot);
    WriteRunDateTime(report.stream(), clock());
    // The state of a run is large (its fixed tables); it lives on the heap.
    state = std::make_unique<RunState>(console, report.stream(), plot.stream());
    const InputRead read = readInputs(files, *state);
    if (read == InputRead::read) status = analyseProject(*state);
    if (read != InputRead::unreadable && !replaceOutputs(report, plot, console)) status = kRunStopped;
  }
  console.flush();
  if (result) {
    if (state) *result = std::move(state->result);
    result->status = status;
    result->messages = capture.lines();
  }
  return status;
}

RunResult analyseInMemory(const ProjectInput& input, const ConeData& cone, const RunOptions& options) {
  ConsoleCapture capture;
  std::ostream console(&capture);
  std::ostream discard(nullptr); // no report and no plot data file
  auto state = std::make_unique<RunState>(console, discard, discard);
  state->input = input;
  state->cone = cone;
  state->options = options;
  setUnits(*state);
  const int status = analyseProject(*state);
  RunResult result = std::move(state->result);
  result.status = status;
  result.messages = capture.lines();
  return result;
}

int runFromNamesFile(const Clock& clock, std::istream& consoleIn, std::ostream& console) {
  std::ifstream list("names.dat", std::ios::binary);
  if (!list) {
    console << "Cannot open the file-name list 'names.dat' in the current folder.\n";
    return kRunStopped;
  }
  std::optional<RunFiles> files = readNamesFile(list, consoleIn, console);
  if (!files) {
    console << "The file-name list 'names.dat' names no project to analyse.\n";
    return kRunStopped;
  }
  files->list = "names.dat";
  return runAnalysis(*files, clock, console);
}

} // namespace korva
