/*
 * Prepares and makes one call into the analysis engine. The project's report, plot and cone paths
 * are derived and checked, then written as the file-name list. The call runs with the console
 * redirected into a string and the current folder moved. Afterwards the printed text is filtered
 * down to notes, and a file time decides whether the plot data came from this run.
 */
#include "app/shell/engine_call.h"

#include <chrono>
#include <iostream>
#include <sstream>

#include "app/shell/project_names.h"

namespace korva {
namespace {

constexpr std::size_t kEnginePathLength = 255;
constexpr char kBannerRule[] = "=====";
constexpr char kProgressLine[] = "COMPUTATION IS PROCEEDING";

// Puts the standard streams and the current folder back however the call ends.
class TConsoleGuard {
 public:
  // Swaps the rdbuf of std::cin and std::cout and records the current folder before changing it.
  // The destructor undoes all three.
  TConsoleGuard(std::istream& in, std::ostream& out, const std::filesystem::path& folder)
      : oldIn_(std::cin.rdbuf(in.rdbuf())), oldOut_(std::cout.rdbuf(out.rdbuf())),
        oldFolder_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~TConsoleGuard() {
    // Flushing before the buffers are swapped back puts the engine's last output into the captured
    // stream rather than the terminal.
    std::cout.flush();
    std::cin.rdbuf(oldIn_);
    std::cout.rdbuf(oldOut_);
    // Reading from the empty input can leave cin failed or at end of file. Clearing both streams
    // lets later code use them again.
    std::cin.clear();
    std::cout.clear();
    // The error_code form keeps the destructor from throwing when the old folder cannot be
    // entered.
    std::error_code ignored;
    std::filesystem::current_path(oldFolder_, ignored);
  }
  TConsoleGuard(const TConsoleGuard&) = delete;
  TConsoleGuard& operator=(const TConsoleGuard&) = delete;

 private:
  std::streambuf* oldIn_;
  std::streambuf* oldOut_;
  std::filesystem::path oldFolder_;
};

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

} // namespace

TRunPaths RunPathsOf(const std::string& projectFile) {
  return {projectFile, WithExtension(projectFile, kReportExtension), WithExtension(projectFile, kPlotExtension),
          WithExtension(projectFile, kConeExtension)};
}

std::optional<std::string> UnreadablePathMessage(const TRunPaths& paths) {
  // The paths are checked in list order, and the first problem is the one reported. Within a path,
  // a line break is reported before length.
  for (const std::string* path : {&paths.project, &paths.report, &paths.plot, &paths.cone}) {
    if (path->find_first_of("\r\n") != std::string::npos)
      return "The analysis cannot take a file name with a line break:\n" + *path;
    if (path->size() > kEnginePathLength)
      return "The analysis takes file names of at most 255 characters; this one is " + std::to_string(path->size()) +
             " long:\n" + *path;
  }
  return std::nullopt;
}

std::string NamesFileText(const TRunPaths& paths) {
  return std::string(kVersionText) + "\n" + paths.project + "\n" + paths.report + "\n" + paths.plot + "\n" +
         paths.cone + "\n";
}

std::string ConsoleNotes(const std::string& console) {
  std::istringstream lines(console);
  std::string line, notes;
  int rules = 0;
  while (std::getline(lines, line)) {
    // Everything up to and including the second line that holds the banner rule is skipped. With
    // fewer than two such lines, the notes come back empty.
    if (rules < 2) {
      if (line.find(kBannerRule) != std::string::npos) ++rules;
      continue;
    }
    if (IsBlank(line) || line.find(kProgressLine) != std::string::npos) continue;
    // Only leading spaces are cut, so "   PILE TOO SHORT" becomes "PILE TOO SHORT". Notes are
    // joined by single line breaks with none at the end.
    const auto first = line.find_first_not_of(' ');
    notes += (notes.empty() ? "" : "\n") + line.substr(first);
  }
  return notes;
}

bool WrittenSince(const std::filesystem::path& file, std::filesystem::file_time_type callStart) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(file, error);
  if (error) return false;
  using std::chrono::floor;
  using std::chrono::seconds;
  // A file's time comes from the kernel's coarse clock, which lags the clock
  // the call's start was read from by up to a tick: a file written just after
  // a call that started on a second's first milliseconds may carry the second
  // before.
  constexpr auto kFileClockLag = std::chrono::milliseconds(20);
  // Example: the call starts at 10.005 s and the file is stamped 9.998 s. Subtracting 20 ms gives
  // 9.985 s, both values floor to second 9, and the file counts as written since.
  return floor<seconds>(written) >= floor<seconds>(callStart - kFileClockLag);
}

TEngineOutcome CallEngine(TEngineEntry entry, const std::filesystem::path& folder) {
  TEngineOutcome outcome;
  std::istringstream noInput;
  std::ostringstream console;
  try {
    // The guard lives inside the try, so it is destroyed, and its flush lands in console, before
    // console.str() is read below. A folder that cannot be entered ends up as the failure text.
    TConsoleGuard guard(noInput, console, folder);
    outcome.status = entry(kRunAnalysis);
    outcome.returned = true;
  } catch (const std::exception& e) {
    outcome.failure = e.what();
  } catch (...) {
    outcome.failure = "an unknown error";
  }
  // The console text is kept on both ways out, so the notes can be read even after an exception.
  outcome.console = console.str();
  return outcome;
}

} // namespace korva
