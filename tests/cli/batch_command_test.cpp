// korva batch: many projects side by side, one summary.
#include <filesystem>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "cli/program.h"
#include "support/report_tables.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// The five examples used by both batch tests. Each name ends in ".kv6d", which the tests cut off
// with size() - 5.
const char* kProjects =
    "clay-pipe-english.kv6d fhwa-hpile-english.kv6d offshore-pipe-si.kv6d sand-pipe-si.kv6d unified-offshore-si.kv6d";

// The report without its date line, which differs between runs.
std::string undated(const std::string& report) {
  // Keeps every line except those containing "Date:".
  std::istringstream in(report);
  std::string out;
  for (std::string line; std::getline(in, line);)
    if (line.find("Date:") == std::string::npos) out += line + '\n';
  return out;
}

// Maps the summary's method column to the title of that method's table in the report. Any other
// value falls back to the general method's title.
const char* tableTitle(const std::string& method) {
  if (method == "fhwa") return "*  FED. HWY. METHOD  *";
  if (method == "usace") return "* ARMY CORPS METHOD  *";
  if (method == "lambda") return "*  LAMBDA 2 METHOD   *";
  if (method == "api") return "*  API RP-2A (1994)  *";
  if (method == "ngi") return "(NGI) METHOD";
  if (method == "icp") return "(MTD) METHOD";
  if (method == "fugro") return "(FUGRO) METHOD";
  if (method == "uwa") return "(UWA) METHOD";
  if (method == "unified") return "*  UNIFIED CPT-BASED METHOD (2020/2022)  *";
  return "* GENERAL METHOD *";
}

// The arguments are the broken project, the five examples, then a missing file. Any stopped
// project makes the exit code 1.
TEST(BatchCommand, SummaryRowsAreTheReportsTipRowsAndABrokenProjectStops) {
  const fs::path dir = test::copyOfExamples();
  test::writeFile(dir / "broken.kv6d", "a title and nothing more\n");
  const auto run = test::runProgram(dir, std::string("batch --jobs 2 --summary summary.csv broken.kv6d ") + kProjects +
                                             " missing.kv6d");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const std::string summary = test::readFile(dir / "summary.csv");
  // The first two lines of the summary, up to and including the second newline, are the header and
  // the broken project's row.
  EXPECT_EQ(summary.substr(0, summary.find('\n', summary.find('\n') + 1) + 1),
            "project,status,method,tip_depth,skin_friction,end_bearing,capacity,units,message\n"
            "broken.kv6d,stopped,,,,,,,\"broken.kv6d, record 2: the file ends before the designer line\"\n");
  // rows[0] is the header and rows[1] the broken project. The rows from index 2 up to the last are
  // completed methods; the last row is the missing file.
  const auto rows = test::csvRows(summary);
  ASSERT_GT(rows.size(), 3u);
  EXPECT_EQ(rows.back()[1], "stopped");
  EXPECT_EQ(rows.back()[8], "Cannot open the project data file 'missing.kv6d'.");
  int methods = 0;
  for (size_t i = 2; i + 1 < rows.size(); ++i) {
    const auto& row = rows[i];
    ASSERT_EQ(row[1], "completed");
    const std::string project = row[0].substr(0, row[0].size() - 5);
    // Each summary row must match the last, tip row of its method's table in that project's
    // report.
    const auto table = test::tableRows(test::readFile(dir / (project + ".kv6o")), tableTitle(row[2]));
    ASSERT_FALSE(table.empty()) << row[0] << " " << row[2];
    const test::TableRow& tip = table.back();
    EXPECT_NEAR(std::stod(row[3]), tip.depth, 0.005) << row[0] << " " << row[2];
    // 0.05 plus a little slack, so a value rounded to one decimal still matches.
    EXPECT_NEAR(std::stod(row[4]), tip.skinFriction, 0.05 + 1e-9) << row[0] << " " << row[2];
    EXPECT_NEAR(std::stod(row[5]), tip.tip, 0.05 + 1e-9) << row[0] << " " << row[2];
    EXPECT_NEAR(std::stod(row[6]), tip.capacity, 0.05 + 1e-9) << row[0] << " " << row[2];
    EXPECT_EQ(row[7], project.find("english") != std::string::npos ? "ft/kip" : "m/kN");
    ++methods;
  }
  // 23 method rows in all across the five projects.
  EXPECT_EQ(methods, 4 + 4 + 5 + 4 + 6);
  fs::remove_all(dir);
}

// Each project is first run alone and its report and plot kept. A batch with two jobs must then
// reproduce them exactly, apart from the Date lines.
TEST(BatchCommand, ParallelReportsEqualRunsOneAfterAnother) {
  const fs::path dir = test::copyOfExamples();
  std::vector<std::string> names;
  std::istringstream list(kProjects);
  for (std::string name; list >> name;) names.push_back(name.substr(0, name.size() - 5));
  std::vector<std::string> reports, plots;
  for (const std::string& name : names) {
    ASSERT_EQ(test::runProgram(dir, "run " + name + ".kv6d").exitCode, 0);
    reports.push_back(undated(test::readFile(dir / (name + ".kv6o"))));
    plots.push_back(test::readFile(dir / (name + ".kv6p")));
  }
  const auto run = test::runProgram(dir, std::string("batch --jobs 2 ") + kProjects);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(undated(test::readFile(dir / (names[i] + ".kv6o"))), reports[i]) << names[i];
    EXPECT_EQ(test::readFile(dir / (names[i] + ".kv6p")), plots[i]) << names[i];
  }
  fs::remove_all(dir);
}

TEST(BatchCommand, UsageErrors) {
  const fs::path dir = test::freshFolder();
  // Each case gives the argument line, the expected exit code 2 and part of the refusal message.
  const test::Refusal cases[] = {
      {"batch", 2, "'batch' needs at least one project data file"},
      {"batch --jobs 0 a.kv6d", 2, "option '--jobs' needs a whole number from 1 to 1024, found '0'"},
      {"batch --jobs x a.kv6d", 2, "found 'x'"},
      {"batch --threads 2 a.kv6d", 2, "unknown option '--threads'"},
      {"batch a.kv6d --summary", 2, "option '--summary' needs a value"},
  };
  for (const test::Refusal& c : cases) test::expectRefusal(dir, c);
  fs::remove_all(dir);
}

} // namespace
} // namespace korva
