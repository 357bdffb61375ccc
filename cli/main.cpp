// korva: runs an analysis from the command line.
//   korva run PROJECT.kv6d [--report FILE] [--plot FILE] [--cone FILE]
//   korva            (reads names.dat in the current folder)
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "driver/run.h"

namespace {

constexpr int kUsageError = 2;

const char* kUsage =
    "Usage: korva run PROJECT.kv6d [--report FILE] [--plot FILE] [--cone FILE]\n"
    "       korva                 run the analysis named by names.dat in this folder\n"
    "       korva --help | --version\n"
    "\n"
    "The report (.kv6o) and the plot data file (.kv6p) are written beside the\n"
    "project unless named; the cone data file (.cpt) beside it is read when present.\n"
    "Exit status: 0 the run completed, 1 the run stopped, 2 usage error.\n";

int usageError(const std::string& why) {
  std::cerr << "korva: " << why << "\n\n" << kUsage;
  return kUsageError;
}

std::string sibling(const std::filesystem::path& project, const char* type) {
  std::filesystem::path p = project;
  return p.replace_extension(type).string();
}

int runProject(const std::vector<std::string>& args) {
  if (args.size() < 2) return usageError("'run' needs a project data file");
  korva::RunFiles files;
  files.version = korva::versionText();
  files.project = args[1];
  files.report = sibling(files.project, ".kv6o");
  files.plot = sibling(files.project, ".kv6p");
  std::string cone = sibling(files.project, ".cpt");
  files.cone = std::filesystem::exists(cone) ? cone : "";
  for (size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return usageError("option '" + args[i] + "' needs a file name");
    const std::string& value = args[i + 1];
    if (args[i] == "--report") files.report = value;
    else if (args[i] == "--plot") files.plot = value;
    else if (args[i] == "--cone") files.cone = value;
    else return usageError("unknown option '" + args[i] + "'");
  }
  korva::RunSummary summary;
  int status = korva::runAnalysis(files, korva::systemClock, std::cerr, &summary);
  if (status != korva::kRunCompleted) {
    std::cerr << "korva: the analysis of " << files.project << " stopped; see the messages above.\n";
    return status;
  }
  std::cout << "Report:    " << files.report << "\nPlot data: " << files.plot << '\n';
  if (summary.tipCapacities.empty()) std::cout << "No capacity method was selected.\n";
  for (const auto& t : summary.tipCapacities) {
    std::cout << "  " << std::left << std::setw(22) << t.method << std::right << std::fixed << std::setprecision(1)
              << std::setw(10) << t.capacity << ' ' << summary.forceLabel << " at the tip, " << std::setprecision(2)
              << t.depth << ' ' << summary.lengthLabel << '\n';
  }
  return status;
}

} // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return korva::runFromNamesFile(korva::systemClock, std::cin, std::cout);
  if (args[0] == "--help" || args[0] == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (args[0] == "--version") {
    std::cout << "korva " << korva::versionText() << '\n';
    return 0;
  }
  if (args[0] == "run") return runProject(args);
  return usageError("unknown command '" + args[0] + "'");
}
