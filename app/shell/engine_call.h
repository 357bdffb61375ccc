// The window program's side of one engine call, without a display: the
// file-name list, the paths the engine can take, the console around the
// call, and which plot data file belongs to the run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace korva {

// The engine's entry: one 32-bit integer in (2 runs an analysis), the run status out.
using TEngineEntry = std::int32_t (*)(std::int32_t);
inline constexpr std::int32_t kRunAnalysis = 2;
inline constexpr char kEngineEntryName[] = "_IKORVA";
inline constexpr char kEngineFileName[] = "libkorva.so";
inline constexpr char kNamesFileName[] = "names.dat";

struct TRunPaths {
  std::string project, report, plot, cone;
};
// The report, plot data and cone data files beside the project.
TRunPaths RunPathsOf(const std::string& projectFile);

// The engine reads each path as one line of at most 255 characters: a longer
// path or one holding a line break gets a message naming it.
std::optional<std::string> UnreadablePathMessage(const TRunPaths& paths);

// The five lines of the file-name list: version, project, report, plot, cone.
std::string NamesFileText(const TRunPaths& paths);

// What the engine printed on its console that the user should read: every
// line after the banner except the progress line and empty lines.
std::string ConsoleNotes(const std::string& console);

// The plot data file belongs to this run when it was modified, to the
// second, no earlier than the call started.
bool WrittenSince(const std::filesystem::path& file, std::filesystem::file_time_type callStart);

struct TEngineOutcome {
  bool returned = false;   // the entry returned; false when an exception escaped
  std::int32_t status = 1; // the run status when it returned
  std::string console;     // everything the engine printed
  std::string failure;     // what escaped, when it did not return
};

// Calls the entry with 2 inside `folder` (the current folder during the call
// only), its console input empty and its output captured. The folder and
// the console streams are restored on every way out.
TEngineOutcome CallEngine(TEngineEntry entry, const std::filesystem::path& folder);

} // namespace korva
