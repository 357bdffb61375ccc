// Runs the command-line program in a folder, for tests of its commands.
#pragma once

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "door.h"
#include "support/run_project.h"

namespace korva::test {

// A project command run in this process: its exit status and what it wrote.
struct DoorRun {
  int status;
  std::string out, err;
};

inline DoorRun runDoor(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunDoorCommand(args, out, err);
  return {status, out.str(), err.str()};
}

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;
};

// `arguments` is shell text; the program runs in `folder`, after the shell
// commands `before` (a limit, say).
inline ProgramRun runProgram(const std::filesystem::path& folder, const std::string& arguments,
                             const std::string& before = "") {
  const std::string command = "cd '" + folder.string() + "' && " + before + "'" KORVA_CLI_PATH "' " + arguments +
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

// A command line that the program refuses: its exit status and a part of
// the message it gives on standard error.
struct Refusal {
  std::string arguments;
  int exitCode;
  std::string message;
};

inline void expectRefusal(const std::filesystem::path& folder, const Refusal& r) {
  const ProgramRun run = runProgram(folder, r.arguments);
  EXPECT_EQ(run.exitCode, r.exitCode) << r.arguments;
  EXPECT_NE(run.err.find(r.message), std::string::npos) << r.arguments << "\n" << run.err;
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
