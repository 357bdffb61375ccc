#include "driver/run.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>

#include "driver/cone_reader.h"
#include "driver/constants.h"
#include "driver/input_error.h"
#include "driver/project_reader.h"
#include "driver/run_state.h"
#include "driver/version.h"
#include "driver/analysis.h"
#include "report/field_format.h"
#include "report/input_echo.h"
#include "report/report_header.h"

namespace korva {
namespace {

std::string fileLabel(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The soil profile must reach two diameters below the pile tip.
bool profileDeepEnough(const RunState& s) {
  const ProjectInput& in = s.input;
  real cover = 0;
  if (in.unitSystem == 1) cover = in.totalLength + 2 * in.outsideDiameter / kInchesPerFoot;
  if (in.unitSystem == 2) cover = in.totalLength + 2 * in.outsideDiameter / kMillimetresPerMetre;
  if (in.profileBottom >= cover - kDepthTolerance) return true;
  s.console << "\n\n\n" << fmt::X(10) << "COMPUTATION DOES NOT PROCEED BECAUSE NO SOILINFORMATION\n"
            << fmt::Line().x(10).text("WAS PROVIDED AT THE DEPTH ").f(in.profileBottom, 10, 2).text(" ").text(s.labels.length).str()
            << '\n';
  return false;
}

void reportTooManySegments(const RunState& s) {
  const real count = s.profile.excessSegmentCount;
  long long shown = count < 1.0e9 ? static_cast<long long>(count) : 999999999LL; // prints as ****
  s.console << "\n\n" << fmt::Line().x(1).text("YOUR NUMBERS OF SEGMENT ").i(shown, 4).text(" IS LARGER THAN").str() << '\n'
            << " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \n"
            << " SEGMENT OR CONSULT DOVREX, INC. FOR CHANGING THE DEFAULT VALUE\n";
}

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
    s.labels = SetUnitLabels(s.input.unitSystem);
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
  if (!profileDeepEnough(s)) return kRunStopped;

  s.console << "\n\n" << fmt::X(9) << "COMPUTATION IS PROCEEDING........\n";
  writeInputEcho(s.report, s.input, s.labels);
  writeResultsBanner(s.report);
  if (buildProfile(s.input, s.profile, s.console) != 0) {
    reportTooManySegments(s);
    return kRunStopped;
  }
  return runCapacityAndSettlement(s);
}

} // namespace

const char* versionText() { return kVersionText; }

int runAnalysis(const RunFiles& files, const Clock& clock, std::ostream& console) {
  writeBanner(console, files.version);
  std::ofstream report, plot;
  int status = kRunStopped;
  if (openOutput(report, files.report, "report file", console)) {
    writeBanner(report, files.version);
    writeFileNames(report, files.project, files.report, files.plot);
    report << '\n';
    WriteRunDateTime(report, clock());
    if (openOutput(plot, files.plot, "plot data file", console)) {
      // The state of a run is large (its fixed tables); it lives on the heap.
      auto state = std::make_unique<RunState>(console, report, plot);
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
  return status;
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
