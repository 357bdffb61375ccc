// Whole analyses with the Unified CPT-based method: its example (sand, clay
// and dense sand, with a cone data file, the method driving the load
// transfer), the same pile in sand alone, in clay alone and in tension, and
// the switches that leave the method out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/method_numbers.h"
#include "support/project_text.h"
#include "support/report_tables.h"
#include "support/run_project.h"

namespace korva {
namespace {

using test::joinLines;

const std::string kExample = std::string(KORVA_SOURCE_DIR) + "/examples/unified-offshore-si/unified-offshore-si";
constexpr const char* kTitle = "*  UNIFIED CPT-BASED METHOD (2020/2022)  *";
constexpr const char* kUwaTitle = "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *";

// Line indexes of the example: options, loading, Unified record; the two
// lines (A, B) of the top and bottom rows of each of its three layers.
constexpr size_t kOptions = 6, kLoading = 22, kUnifiedRecord = 28;
constexpr size_t kLayerRows[3] = {9, 13, 17}; // top row's line A; B, bottom A and bottom B follow

std::vector<std::string> exampleLines() { return test::projectRecords(test::readFile(kExample + ".kv6d")); }

// Layer k (0..2) made sand or clay from its top depth to its bottom depth.
void makeLayer(std::vector<std::string>& lines, size_t layer, bool sand, const std::string& top,
               const std::string& bottom) {
  const size_t a = kLayerRows[layer];
  const std::string lineA = sand ? " 1 0.8 9.5 33 25" : " 2 0.0 8 0.0 0.0";
  const std::string lineB = sand ? "0 0 0.0 20 0.0 0.0 0 0 0 1 1" : "0 0 80 30 2 30 0 0 0 1 1";
  lines[a] = top + lineA;
  lines[a + 1] = lineB;
  lines[a + 2] = bottom + lineA;
  lines[a + 3] = lineB;
}

test::RunOutput runLines(const std::vector<std::string>& lines, const std::string& cone) {
  return test::runProjectText(joinLines(lines), cone);
}

// The numbers of the plot data file's capacity records: nc curves of np
// records of five numbers after the four of the header.
std::vector<double> plotNumbers(const std::string& plot) {
  std::istringstream in(plot);
  std::vector<double> numbers;
  for (double v; in >> v;) numbers.push_back(v);
  return numbers;
}

TEST(UnifiedRuns, TheExampleProject) {
  const test::RunOutput out = test::runProjectText(test::readFile(kExample + ".kv6d"), test::readFile(kExample + ".cpt"));
  ASSERT_EQ(out.status, 0) << out.console;
  EXPECT_EQ(out.console.find("Warning"), std::string::npos);
  // 45 m in 0.5 m steps, every fourth row printed: 0, 2, ..., 44 m and the tip row at 45 m.
  const auto rows = test::tableRows(out.report, kTitle);
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_DOUBLE_EQ(rows.back().depth, 45);
  EXPECT_GT(rows.back().capacity, rows[15].capacity) << "the dense sand at the tip";
  // The table follows UWA's, before the load-transfer section.
  const size_t at = out.report.find(kTitle);
  EXPECT_LT(out.report.find(kUwaTitle), at);
  EXPECT_LT(at, out.report.find("COMPUTE LOAD-DISTRIBUTION"));

  // Header: API, the four offshore methods and the Unified one, 24 points,
  // SI, load transfer by the Unified method; its curve is the last and
  // holds the table's rows.
  const std::vector<double> numbers = plotNumbers(out.plot);
  ASSERT_GT(numbers.size(), 4 + 6 * 24 * 5u);
  EXPECT_EQ(std::vector<double>(numbers.begin(), numbers.begin() + 4), (std::vector<double>{6, 24, 2, 10}));
  for (size_t i = 0; i < rows.size(); ++i) {
    const size_t record = 4 + (5 * 24 + i) * 5;
    EXPECT_EQ(numbers[record], rows[i].depth) << i;
    EXPECT_EQ(numbers[record + 1], rows[i].skinFriction) << i;
    EXPECT_EQ(numbers[record + 2], rows[i].tip) << i;
    EXPECT_EQ(numbers[record + 3], rows[i].capacity) << i;
  }
  ASSERT_EQ(out.result.methods.size(), 6u);
  EXPECT_EQ(out.result.methods.back().code, kCodeUnified);
  const LoadTransferResult& transfer = out.result.loadTransfer;
  EXPECT_EQ(transfer.method, kCodeUnified);
  ASSERT_FALSE(transfer.profile.empty());
  EXPECT_NEAR(transfer.profile.back().skinFriction, rows.back().skinFriction, 0.05);
  EXPECT_NEAR(transfer.profile.back().endBearing, rows.back().tip, 0.05);
}

TEST(UnifiedRuns, SandClayLayeredAndTensionRunToTheEnd) {
  const std::string cone = test::readFile(kExample + ".cpt");
  struct Variant {
    const char* what;
    std::vector<std::string> lines;
    std::string cone;
    bool tension;
  };
  std::vector<Variant> variants;
  variants.push_back({"layered, as given", exampleLines(), cone, false});
  auto sand = exampleLines();
  makeLayer(sand, 1, true, "10", "28");
  variants.push_back({"sand", sand, cone, false});
  auto clay = exampleLines();
  makeLayer(clay, 0, false, "0.0", "10");
  makeLayer(clay, 2, false, "28", "52");
  variants.push_back({"clay", clay, " 2 2\r\n  0.00E+00  3.00E+02\r\n  5.20E+01  2.50E+03\r\n", false});
  auto tension = exampleLines();
  tension[kLoading] = "1 1";
  variants.push_back({"layered, tension", tension, cone, true});
  auto closed = exampleLines();
  closed[4] = "0  0 1524 0 200000000 45 0";
  variants.push_back({"layered, closed-ended, no cone data", closed, "", false});
  for (const Variant& v : variants) {
    const test::RunOutput out = runLines(v.lines, v.cone);
    ASSERT_EQ(out.status, 0) << v.what << "\n" << out.console;
    const auto rows = test::tableRows(out.report, kTitle);
    ASSERT_EQ(rows.size(), 24u) << v.what;
    EXPECT_GT(rows.back().skinFriction, 0) << v.what;
    EXPECT_GT(rows.back().capacity, rows[10].capacity) << v.what;
    const std::string heading = out.report.substr(out.report.find(kTitle), 400);
    EXPECT_EQ(heading.find("SELF") != std::string::npos, v.tension) << v.what;
    EXPECT_FALSE(test::showsNonNumber(out.report)) << v.what;
    EXPECT_FALSE(test::showsNonNumber(out.plot)) << v.what;
    EXPECT_EQ(out.plot.find('*'), std::string::npos) << v.what << ": a field of asterisks in the plot data file";
  }
}

// With its flag off, or with the offshore switch off, the method leaves no
// trace: the run equals the one of the same project without record 19.
TEST(UnifiedRuns, LeftOutWhenItsFlagOrTheOffshoreSwitchIsOff) {
  const std::string cone = test::readFile(kExample + ".cpt");
  struct Case {
    const char* what;
    const char* options;
    const char* unified;
    bool sameReport; // the input echo lists a selected method whatever the switch
  };
  const Case cases[] = {{"flag 0, other parameters", "0 0.5 1 0 7 1 0", "0 35 0.5", true},
                        {"offshore switch 0", "0 0.5 1 0 4 0 0", "1 29 1", false}};
  for (const Case& c : cases) {
    auto with = exampleLines();
    with[kOptions] = c.options;
    with[kUnifiedRecord] = c.unified;
    auto without = with;
    without.pop_back();
    const test::RunOutput a = runLines(with, cone), b = runLines(without, cone);
    ASSERT_EQ(a.status, 0) << c.what << "\n" << a.console;
    EXPECT_EQ(a.report.find(kTitle), std::string::npos) << c.what;
    EXPECT_EQ(a.plot, b.plot) << c.what;
    if (c.sameReport) {
      EXPECT_EQ(test::withoutFolderLine(a.report), test::withoutFolderLine(b.report)) << c.what;
    }
  }
}

} // namespace
} // namespace korva
