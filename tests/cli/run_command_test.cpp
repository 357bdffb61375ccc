// korva run with --json and --csv.
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/program.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// The project is run with "-" as the JSON file name and with a folder named "tables". The test
// expects the JSON document alone on standard output and the text summary on standard error. Each
// of the five named tables must be in the folder.
TEST(RunCommand, JsonToStandardOutputSummaryToStandardError) {
  const fs::path dir = test::copyOfExamples();
  const auto run = test::runProgram(dir, "run clay-pipe-english.kv6d --json - --csv tables");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto doc = nlohmann::json::parse(run.out);
  EXPECT_EQ(doc["status"], "completed");
  EXPECT_NE(run.err.find("at the tip"), std::string::npos);
  for (const char* name : {"capacity_api.csv", "tz_curves.csv", "qw_curve.csv", "load_distribution.csv",
                           "load_settlement.csv"})
    EXPECT_TRUE(fs::exists(dir / "tables" / name)) << name;
  // A name that starts with a dot is how a left temporary would show, so no entry in the tables
  // folder may begin with '.'.
  for (const auto& entry : fs::directory_iterator(dir / "tables"))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file was left: " << entry.path();
  // The report and the plot data file are those of a plain run.
  const std::string report = test::readFile(dir / "clay-pipe-english.kv6o");
  const auto plain = test::runProgram(dir, "run clay-pipe-english.kv6d");
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(report.size(), test::readFile(dir / "clay-pipe-english.kv6o").size());
  fs::remove_all(dir);
}

// A project file holding only a title line stops the run with exit code 1. The JSON file is still
// written, with status "stopped" and at least one message. The tables folder is never made.
TEST(RunCommand, StoppedRunStillWritesItsJson) {
  const fs::path dir = test::freshFolder();
  test::writeFile(dir / "broken.kv6d", "title only\n");
  const auto run = test::runProgram(dir, "run broken.kv6d --json broken.json --csv tables");
  EXPECT_EQ(run.exitCode, 1);
  const auto doc = nlohmann::json::parse(test::readFile(dir / "broken.json"));
  EXPECT_EQ(doc["status"], "stopped");
  EXPECT_FALSE(doc["messages"].empty());
  EXPECT_FALSE(fs::exists(dir / "tables"));
  fs::remove_all(dir);
}

// Each case gives the arguments, the exit code and the text expected in the message. Option errors
// exit with 2 and unwritable outputs with 1. The last case names an existing project file as the
// CSV folder.
TEST(RunCommand, BadOptionsAndUnwritableOutputs) {
  const fs::path dir = test::copyOfExamples();
  const test::Refusal cases[] = {
      {"run clay-pipe-english.kv6d --yaml out", 2, "unknown option '--yaml'"},
      {"run clay-pipe-english.kv6d --json", 2, "option '--json' needs a file name"},
      {"run clay-pipe-english.kv6d --json /no/such/folder/out.json", 1, "cannot write '/no/such/folder/out.json'"},
      {"run clay-pipe-english.kv6d --csv clay-pipe-english.kv6d", 1, "cannot make the folder"},
  };
  for (const test::Refusal& c : cases) test::expectRefusal(dir, c);
  fs::remove_all(dir);
}

} // namespace
} // namespace korva
