#include "driver/run.h"

#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>
#include <utility>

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

bool openOutput(std::ofstream& out, const std::string& path, const char* role, std::ostream& console) {
  if (path.empty()) {
    console << "No name was given for the " << role << ".\n";
    return false;
  }
  out.open(path, std::ios::binary | std::ios::trunc);
  out.imbue(std::locale::classic()); // numbers in the C notation whatever the user's locale
  if (out) return true;
  console << "Cannot write the " << role << " '" << path << "'.\n";
  return false;
}

void setUnits(RunState& s) {
  s.labels = SetUnitLabels(s.input.unitSystem);
  s.result.unitSystem = s.input.english() ? 1 : 2;
  s.result.labels = s.labels;
}

// Reads the project data file and, when there is one, the cone data file.
bool readInputs(const RunFiles& files, RunState& s) {
  std::ifstream project(files.project, std::ios::binary);
  if (!project) {
    s.console << "Cannot open the project data file '" << files.project << "'.\n";
    return false;
  }
  std::ifstream cone;
  if (!files.cone.empty()) {
    cone.open(files.cone, std::ios::binary);
    if (!cone)
      s.console << "No cone data file '" << files.cone << "': the analysis goes on without cone data.\n";
  }
  try {
    s.input = readProjectFile(project, fileLabel(files.project));
    setUnits(s);
    if (cone.is_open()) s.cone = readConeFile(cone, fileLabel(files.cone));
  } catch (const InputError& e) {
    s.console << e.what() << '\n';
    return false;
  }
  return true;
}

// The steps after the report and the plot data file are open.
int analyse(const RunFiles& files, RunState& s) {
  if (!readInputs(files, s)) return kRunStopped;
  return analyseProject(s);
}

} // namespace

const char* versionText() { return kVersionText; }

int runAnalysis(const RunFiles& files, const Clock& clock, std::ostream& consoleOut, RunResult* result) {
  writeBanner(consoleOut, files.version);
  ConsoleCapture capture(consoleOut.rdbuf());
  std::ostream console(&capture);
  std::ofstream report, plot;
  std::unique_ptr<RunState> state;
  int status = kRunStopped;
  if (openOutput(report, files.report, "report file", console)) {
    writeBanner(report, files.version);
    // The file names end with the one empty line before the date block.
    writeFileNames(report, files.project, files.report, files.plot);
    WriteRunDateTime(report, clock());
    if (openOutput(plot, files.plot, "plot data file", console)) {
      // The state of a run is large (its fixed tables); it lives on the heap.
      state = std::make_unique<RunState>(console, report, plot);
      status = analyse(files, *state);
    }
  }
  report.close();
  plot.close();
  if (status == kRunCompleted && (report.fail() || plot.fail())) {
    console << "The report or the plot data file could not be written completely.\n";
    status = kRunStopped;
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
  return runAnalysis(*files, clock, console);
}

} // namespace korva
