// Whole analyses of small projects whose capacity tables can be worked out by hand.
#include <algorithm>
#include <memory>
#include <string_view>
#include <sstream>

#include <gtest/gtest.h>

#include "driver/analysis.h"
#include "driver/project_reader.h"
#include "methods/profile.h"
#include "support/project_text.h"
#include "support/report_tables.h"
#include "support/run_project.h"

namespace korva {
namespace {

using test::joinLines;
using test::tableRows;

constexpr const char* kApiTitle = "*  API RP-2A (1994)  *";

// A closed-ended 24-in steel pipe, 10 ft long, in clay of su 1000 psf and
// effective unit weight 50 pcf; API selected.
std::vector<std::string> uniformClay() {
  return {"Uniform clay", "T", "T-2", "1 1 2", "0  0 24 0 29000000 10 0", "0 0", "0 1 1 0 4 0 0",
          "0 0 0 1 0 0 0 0 0 ", "20 0",
          "0.0 2 0.0 50 0.0 0.0", "0 0 1000 500 1 20 0 0 0 1 1",
          "20 2 0.0 50 0.0 0.0", "0 0 1000 500 1 20 0 0 0 1 1",
          "0", "0 1", "0 0", "2 0", "0 0", "10 0", "0 0"};
}
constexpr int kControl = 3, kSection = 4, kOptions = 6, kFlags = 7, kLayerTopB = 10, kLayerBottomB = 12,
              kLoading = 14, kPlug = 15;

TEST(ApiMethod, UniformClayByHand) {
  // Segment k: sigma'v at its bottom 0.05 k ksf, psi = su/sigma'v = 20/k,
  // alpha = 0.5 (k/20)^0.25: 0.23644, 0.28117, 0.31117 ... ksf of friction.
  // Perimeter 3.14159 x 2 ft; the first increment is 0.23644 x 6.28318 = 1.486.
  // Summing the trapezoids gives 9.162 kips at 5 ft and 21.406 kips at 10 ft.
  // End bearing 9 su = 9 ksf on 0.785398 x 2^2 ft2, averaged over 3 ft above
  // and below the tip: 14.137 at the surface (half the window), 18.850 at
  // 1 ft (4 of 6 ft), 28.274 once the window lies in the soil.
  auto rows = tableRows(test::runProjectText(joinLines(uniformClay())).report, kApiTitle);
  ASSERT_EQ(rows.size(), 11u);
  const struct { int row; double skin, tip, capacity; } expected[] = {
      {0, 0.0, 14.1, 14.1}, {1, 1.5, 18.8, 20.3}, {5, 9.2, 28.3, 37.4}, {10, 21.4, 28.3, 49.7}};
  for (const auto& e : expected) {
    EXPECT_DOUBLE_EQ(rows[e.row].depth, e.row);
    EXPECT_DOUBLE_EQ(rows[e.row].skinFriction, e.skin) << rows[e.row].text;
    EXPECT_DOUBLE_EQ(rows[e.row].tip, e.tip) << rows[e.row].text;
    EXPECT_DOUBLE_EQ(rows[e.row].capacity, e.capacity) << rows[e.row].text;
    EXPECT_FALSE(rows[e.row].marked) << "a closed-ended pile has no plug mark";
  }
}

TEST(ApiMethod, TensionPrintsTheSelfWeight) {
  // Steel 0.49 kcf, buoyant (0.49 - 0.0624) below 0.1 ft, on 3.1416 ft2:
  // at 10 ft 3.141592 (0.049 + 0.4276 x 9.9) = 13.45 kips. Friction x 0.7.
  auto lines = uniformClay();
  lines[kLoading] = "1 0.7";
  lines[kFlags] = "1 0 0 1 0 0 0 0 0 ";
  auto report = test::runProjectText(joinLines(lines)).report;
  auto rows = tableRows(report, kApiTitle);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_DOUBLE_EQ(rows[10].tip, 13.5);
  EXPECT_DOUBLE_EQ(rows[10].skinFriction, 15.0); // 21.406 x 0.7 = 14.98
  EXPECT_NE(report.find("   PILE       TOTAL SKIN       SELF      ULTIMATE"), std::string::npos);
  // The FHWA table keeps the compression heading.
  size_t fhwa = report.find("*  FED. HWY. METHOD  *");
  ASSERT_NE(fhwa, std::string::npos);
  EXPECT_EQ(report.find("   PILE       TOTAL SKIN       END       ULTIMATE", fhwa) < report.find(kApiTitle), true);
}

TEST(ApiMethod, ResistanceFactorsReduceTheTable) {
  // Side factor 0.8 and bearing factor 0.5 throughout: skin 0.8 x 21.406,
  // bearing 0.5 x 28.274.
  auto lines = uniformClay();
  lines[kLayerTopB] = "0 0 1000 500 1 20 0 0 0 0.8 0.5";
  lines[kLayerBottomB] = "0 0 1000 500 1 20 0 0 0 0.8 0.5";
  auto rows = tableRows(test::runProjectText(joinLines(lines)).report, kApiTitle);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_DOUBLE_EQ(rows[10].skinFriction, 17.1);
  EXPECT_DOUBLE_EQ(rows[10].tip, 14.1);
  EXPECT_DOUBLE_EQ(rows[10].capacity, 31.3); // 17.125 + 14.137 = 31.26
}

TEST(CapacityTable, PrintIncrementAndTipRow) {
  // 10 ft in 1-ft increments: 11 rows. Print increment 5: 0, 5, 10 and no
  // extra tip row; 4: 0, 4, 8, then the tip at 10.
  for (const auto& [increment, depths] : std::vector<std::pair<int, std::vector<double>>>{
           {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {5, {0, 5, 10}}, {4, {0, 4, 8, 10}}}) {
    auto lines = uniformClay();
    lines[kControl] = "1 " + std::to_string(increment) + " 2";
    auto out = test::runProjectText(joinLines(lines));
    auto rows = tableRows(out.report, kApiTitle);
    ASSERT_EQ(rows.size(), depths.size()) << increment;
    for (size_t i = 0; i < depths.size(); ++i) EXPECT_DOUBLE_EQ(rows[i].depth, depths[i]);
    // The plot header counts the same rows: one curve of that many points.
    EXPECT_EQ(out.plot.substr(0, out.plot.find('\n')), " 1 " + std::to_string(depths.size()) + " 1 4");
  }
}

TEST(CapacityTable, RowLayout) {
  auto out = test::runProjectText(joinLines(uniformClay()));
  auto rows = tableRows(out.report, kApiTitle);
  ASSERT_GE(rows.size(), 11u);
  EXPECT_EQ(rows[10].text, "             10.00          21.4          28.3         49.7");
  // The plot record: depth, skin friction, tip, capacity and the unit skin
  // friction at the row (0.5 (10/20)^0.25 = 0.420 ksf).
  EXPECT_NE(out.plot.find("    10.00      21.4      28.3       49.7      0.420\n"), std::string::npos);
}

TEST(Chain, PlugOptionsOnAnOpenPipe) {
  // An open pipe 24 x 22.5 in: forced unplugged, every row carries the mark;
  // forced plugged, none does.
  for (const auto& [plug, marked] : std::vector<std::pair<std::string, bool>>{{"0 2", true}, {"0 1", false}}) {
    auto lines = uniformClay();
    lines[kSection] = "0  0 24 22.5 29000000 10 0";
    lines[kPlug] = plug;
    auto rows = tableRows(test::runProjectText(joinLines(lines)).report, kApiTitle);
    ASSERT_EQ(rows.size(), 11u);
    for (const auto& r : rows) EXPECT_EQ(r.marked, marked) << plug << ": " << r.text;
  }
}

TEST(GeneralMethod, UserValuesByHand) {
  // OD 12 in, fUser 1000 psf, qUser 20000 psf: each 1-ft row adds
  // 3.14159 x 1 ft x 1 ksf = 3.142 kips; bearing 0.785398 ft2 x 20 ksf = 15.708.
  // Below the first segment a side factor of 0.8 applies: 3.142 + 9 x 2.513 = 25.76 at 10 ft.
  auto lines = uniformClay();
  lines[kSection] = "0  0 12 0 29000000 10 0";
  lines[kOptions] = "0 1 1 0 5 0 0";
  lines[kFlags] = "0 0 0 0 1 0 0 0 0 ";
  lines[kLayerTopB] = "0 0 1000 500 1 20 0 1000 20000 0.8 0.5";
  lines[kLayerBottomB] = "0 0 1000 500 1 20 0 1000 20000 0.8 0.5";
  auto rows = tableRows(test::runProjectText(joinLines(lines)).report, "* GENERAL METHOD *");
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_DOUBLE_EQ(rows[0].skinFriction, 0.0);
  EXPECT_DOUBLE_EQ(rows[1].skinFriction, 3.1);
  EXPECT_DOUBLE_EQ(rows[10].skinFriction, 25.8);
  EXPECT_DOUBLE_EQ(rows[10].tip, 15.7); // no bearing factor in the general method
  EXPECT_DOUBLE_EQ(rows[10].capacity, 41.5);
}

TEST(GeneralMethod, DoesNotRunWithoutUserValues) {
  auto lines = uniformClay();
  lines[kFlags] = "0 0 0 1 1 0 0 0 0 ";
  auto out = test::runProjectText(joinLines(lines));
  EXPECT_EQ(out.report.find("* GENERAL METHOD *"), std::string::npos);
  EXPECT_EQ(out.plot.substr(0, 3), " 1 "); // only the API curve is counted
}

// The capacity profile handed to the load-transfer curves.
struct Analysed {
  std::ostringstream console, report, plot;
  std::unique_ptr<RunState> state = std::make_unique<RunState>(console, report, plot);
};

std::unique_ptr<Analysed> analyse(const std::vector<std::string>& lines) {
  auto a = std::make_unique<Analysed>();
  std::istringstream in(joinLines(lines));
  a->state->input = readProjectFile(in, "pile.kv6d");
  a->state->labels = SetUnitLabels(a->state->input.unitSystem);
  EXPECT_EQ(buildProfile(a->state->input, a->state->profile, a->console), 0);
  EXPECT_EQ(runCapacityAndSettlement(*a->state), 0);
  return a;
}

TEST(HandOver, ReducedFactorsSwitch) {
  // Side factor 0.8, bearing factor 0.5: the table shows 0.8 x 21.406 and
  // 0.5 x 28.274; the curves get the unfactored friction unless the switch
  // is 1, and always the bearing before its factor.
  for (int reduced : {0, 1}) {
    auto lines = uniformClay();
    lines[kOptions] = "0 1 1 0 4 0 " + std::to_string(reduced);
    lines[kLayerTopB] = "0 0 1000 500 1 20 0 0 0 0.8 0.5";
    lines[kLayerBottomB] = "0 0 1000 500 1 20 0 0 0 0.8 0.5";
    auto a = analyse(lines);
    CapacityProfile c = handOver(*a->state);
    ASSERT_EQ(c.rows, 11);
    EXPECT_NEAR(c.skinFriction[11], reduced ? 0.8 * 21.40625 : 21.40625, 1e-3);
    EXPECT_NEAR(c.tipResistance[11], 28.274328, 1e-5);
    EXPECT_NEAR(a->state->capacity[kCodeApi].skinFriction[11], 0.8 * 21.40625, 1e-3);
  }
}

} // namespace
} // namespace korva

namespace korva {
namespace {

TEST(CapacityTable, TablesFollowTheFlags) {
  // Every onshore method runs whatever the flags say; only the selected
  // tables are printed, and the load-transfer sections always follow.
  const struct { const char* flags; std::vector<const char*> titles; } cases[] = {
      {"1 0 0 0 0 0 0 0 0 ", {"*  FED. HWY. METHOD  *"}},
      {"0 1 1 1 0 0 0 0 0 ", {"* ARMY CORPS METHOD  *", "*  LAMBDA 2 METHOD   *", kApiTitle}},
      {"0 0 0 0 0 0 0 0 0 ", {}},
  };
  const char* allTitles[] = {"*  FED. HWY. METHOD  *", "* ARMY CORPS METHOD  *", "*  LAMBDA 2 METHOD   *", kApiTitle};
  for (const auto& c : cases) {
    auto lines = uniformClay();
    lines[kFlags] = c.flags;
    auto out = test::runProjectText(joinLines(lines));
    ASSERT_EQ(out.status, kRunCompleted) << c.flags;
    size_t previous = out.report.find("* COMPUTATION RESULT *");
    for (const char* title : allTitles) {
      bool expected = std::find(c.titles.begin(), c.titles.end(), std::string_view(title)) != c.titles.end();
      EXPECT_EQ(out.report.find(title) != std::string::npos, expected) << c.flags << title;
    }
    for (const char* title : c.titles) { // in the order of the passes
      size_t at = out.report.find(title);
      EXPECT_GT(at, previous) << title;
      previous = at;
    }
    EXPECT_GT(out.report.find("* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *"), previous);
    EXPECT_EQ(out.plot.substr(0, 3), " " + std::to_string(c.titles.size()) + " ");
  }
}

} // namespace
} // namespace korva
