// Runs the command-line program in a folder, for tests of its commands.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_project.h"

namespace korva::test {

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;
};

// `arguments` is shell text; the program runs in `folder`.
inline ProgramRun runProgram(const std::filesystem::path& folder, const std::string& arguments) {
  const std::string command = "cd '" + folder.string() + "' && '" KORVA_CLI_PATH "' " + arguments +
                              " >.stdout 2>.stderr";
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readFile(folder / ".stdout");
  run.err = readFile(folder / ".stderr");
  std::filesystem::remove(folder / ".stdout");
  std::filesystem::remove(folder / ".stderr");
  return run;
}

// A fresh folder holding a copy of the example projects' files.
inline std::filesystem::path copyOfExamples() {
  const std::filesystem::path dir = freshFolder();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KORVA_SOURCE_DIR "/examples"))
    if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
  return dir;
}

// The cells of a CSV text, a row per line.
inline std::vector<std::vector<std::string>> csvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    auto& row = rows.emplace_back();
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) row.push_back(cell);
  }
  return rows;
}

} // namespace korva::test
