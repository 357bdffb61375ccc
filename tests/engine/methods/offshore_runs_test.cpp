// Whole analyses with the offshore switch set: the example project and its
// variants run to the end, print the four offshore tables, and no report or
// plot data file holds a value that is not a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "support/project_text.h"
#include "support/report_tables.h"
#include "support/run_project.h"

#ifndef KORVA_SOURCE_DIR
#define KORVA_SOURCE_DIR "." // the build names the repository; by hand, run from its root
#endif

namespace korva {
namespace {

using test::joinLines;

const std::string kExample = std::string(KORVA_SOURCE_DIR) + "/examples/offshore-pipe-si/offshore-pipe-si";

constexpr const char* kTitles[] = {"*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *",
                                   "*  IMPERIAL COLLEGE (MTD) METHOD  *", "*    FUGRO 2004 (FUGRO) METHOD    *",
                                   "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *"};
constexpr const char* kNoPi = "ERROR - NO DATA FOUND FOR PLASTIC INDEX.";

// Record indexes of the example: pile section, loading, plug; line B of the
// first sand layer's two rows and of the clay layer's two rows.
constexpr size_t kSection = 4, kLoading = 22, kPlug = 23;
constexpr size_t kSandTopB = 10, kSandBottomB = 12, kClayTopB = 14, kClayBottomB = 16;

std::vector<std::string> exampleLines() { return test::projectRecords(test::readFile(kExample + ".kv6d")); }

size_t countOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

struct Variant {
  const char* what;
  std::vector<std::string> lines;
  std::string cone;
};

std::vector<Variant> variants() {
  const std::string cone = test::readFile(kExample + ".cpt");
  std::vector<Variant> v;
  auto add = [&](const char* what, auto change, std::string coneText) {
    std::vector<std::string> lines = exampleLines();
    change(lines);
    v.push_back({what, lines, coneText});
  };
  add("as given", [](auto&) {}, cone);
  add("closed-ended", [](auto& l) { l[kSection] = "0  0 914 0 200000000 40 2"; }, cone);
  add("tension", [](auto& l) { l[kLoading] = "1 0.8"; }, cone);
  add("unplugged, drained clay", [](auto& l) { l[kPlug] = "1 2"; }, cone);
  add("plugged", [](auto& l) { l[kPlug] = "0 1"; }, cone);
  // The upper sand keeps neither qc nor blow count; the lower one falls back on its blow count.
  add("no cone data, no qc", [](auto& l) { l[kSandTopB] = l[kSandBottomB] = "0 0 0.0 0 0.0 0.0 0 0 0 1 1"; }, "");
  add("one cone point", [](auto&) {}, " 2 1\r\n  3.50E+01  2.30E+04\r\n");
  add("clay without PI or remoulded strength",
      [](auto& l) {
        l[kClayTopB] = "0 0 60 0 2.5 -1 900 0 0 1 1";
        l[kClayBottomB] = "0 0 110 0 1.8 -1 1650 0 0 1 1";
      },
      cone);
  std::vector<std::string> english = test::englishClayProject();
  english[test::kOptionsLine] = "0 1 1 0 7 1 0";
  english[test::kFlagsLine] = "0 0 0 1 0 1 1 1 1 ";
  v.push_back({"English clay, no cone data", english, ""});
  return v;
}

TEST(OffshoreRuns, EveryVariantRunsToTheEndWithNumbersOnly) {
  for (const Variant& v : variants()) {
    const test::RunOutput out = test::runProjectText(joinLines(v.lines), v.cone);
    ASSERT_EQ(out.status, 0) << v.what << "\n" << out.console;
    for (const char* title : kTitles) {
      const auto rows = test::tableRows(out.report, title);
      EXPECT_FALSE(rows.empty()) << v.what << ": " << title;
      for (const auto& r : rows) EXPECT_EQ(r.text.find("**"), std::string::npos) << v.what << ": " << r.text;
    }
    EXPECT_FALSE(test::showsNonNumber(out.report)) << v.what;
    EXPECT_FALSE(test::showsNonNumber(out.plot)) << v.what;
    EXPECT_EQ(out.plot.find('*'), std::string::npos) << v.what << ": a field of asterisks in the plot data file";
  }
}

TEST(OffshoreRuns, TheExampleProject) {
  const test::RunOutput out = test::runProjectText(test::readFile(kExample + ".kv6d"), test::readFile(kExample + ".cpt"));
  ASSERT_EQ(out.status, 0) << out.console;
  // 40 m in 0.5 m steps, every fourth row printed: 0, 2, ..., 40 m.
  for (const char* title : kTitles) {
    const auto rows = test::tableRows(out.report, title);
    ASSERT_EQ(rows.size(), 21u) << title;
    EXPECT_DOUBLE_EQ(rows.back().depth, 40);
    EXPECT_GT(rows.back().capacity, rows[10].capacity) << title << ": the dense sand at the tip";
  }
  EXPECT_EQ(out.report.find(kNoPi), std::string::npos);
  EXPECT_EQ(out.console.find("Warning"), std::string::npos);
}

TEST(OffshoreRuns, MissingClayDataIsReportedWhereEachMethodComputes) {
  auto lines = exampleLines();
  lines[kClayTopB] = "0 0 60 0 2.5 -1 900 0 0 1 1";
  lines[kClayBottomB] = "0 0 110 0 1.8 -1 1650 0 0 1 1";
  const test::RunOutput out = test::runProjectText(joinLines(lines), test::readFile(kExample + ".cpt"));
  ASSERT_EQ(out.status, 0);
  // Clay from 12 to 30 m: 36 segments of 0.5 m, once for each under ICP/MTD,
  // Fugro and UWA (NGI has a clay rule of its own), each method's lines
  // between the table before it and its own.
  EXPECT_EQ(countOf(out.report, kNoPi), 3u * 36u);
  for (size_t m = 1; m < 4; ++m) {
    const size_t previous = out.report.find(kTitles[m - 1]), own = out.report.find(kTitles[m]);
    EXPECT_EQ(countOf(out.report.substr(previous, own - previous), kNoPi), 36u) << kTitles[m];
  }
  // One warning per method for the clay layer, on the console only.
  EXPECT_EQ(countOf(out.console, "the clay from 12.00 m to 30.00 m has no undrained or no remoulded shear strength"),
            3u);
  EXPECT_EQ(out.report.find("Warning"), std::string::npos);
}

} // namespace
} // namespace korva
