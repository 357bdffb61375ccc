// A run never reports a number it did not compute: a value of the results
// that is not a finite number stops the run before the table that would
// hold it, naming the method, the table and the depth; the report ends with
// the message and holds no field of asterisks for it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include "driver/analysis.h"
#include "driver/project_reader.h"
#include "methods/profile.h"
#include "model/finite_results.h"
#include "support/project_text.h"

namespace korva {
namespace {

constexpr real kNaN = std::numeric_limits<real>::quiet_NaN();

struct Outcome {
  int status;
  std::string report, console;
};

// The clay pipe of the test project, API selected, with `spoil` applied to
// the built profile before the methods run.
Outcome runSpoiled(const std::function<void(RunState&)>& spoil) {
  std::istringstream in(test::joinLines(test::englishClayProject()));
  std::ostringstream console, report, plot;
  auto s = std::make_unique<RunState>(console, report, plot);
  s->input = readProjectFile(in, "pile.kv6d");
  s->labels = SetUnitLabels(s->input.unitSystem);
  EXPECT_EQ(buildProfile(s->input, s->profile, console), 0);
  spoil(*s);
  const int status = runCapacityAndSettlement(*s);
  return {status, report.str(), console.str()};
}

TEST(NonFiniteResults, ACapacityTableStopsTheRunBeforeItIsWritten) {
  // The undrained strength of segment 11 (10 to 11 ft) is not a number. The
  // API end bearing of a row averages the unit bearing over three diameters
  // (6 ft) around its depth: the row of 8 ft, from 5 to 11 ft, is the first
  // to reach into the segment.
  const Outcome out = runSpoiled([](RunState& s) { s.profile.seg[11].su = kNaN; });
  EXPECT_EQ(out.status, 1);
  const std::string message =
      "The run stops: a value of the API RP-2A capacity table at the depth 8.00 FT. is not a finite number.\n";
  EXPECT_NE(out.console.find(message), std::string::npos) << out.console;
  EXPECT_TRUE(out.report.ends_with("\n\n" + message)) << out.report;
  EXPECT_EQ(out.report.find("API RP-2A (1994)"), std::string::npos);
  EXPECT_EQ(out.report.find('*'), std::string::npos);
}

TEST(NonFiniteResults, TheLoadTransferSectionsStopTheRunBeforeTheyAreWritten) {
  // The stick-up places the curves along the pile and no capacity method reads it.
  const Outcome out = runSpoiled([](RunState& s) { s.input.stickupLength = kNaN; });
  EXPECT_EQ(out.status, 1);
  const std::string message = "The run stops: a value of the API RP-2A t-z curves is not a finite number.\n";
  EXPECT_NE(out.console.find(message), std::string::npos) << out.console;
  EXPECT_TRUE(out.report.ends_with("\n\n" + message));
  EXPECT_NE(out.report.find("API RP-2A (1994)"), std::string::npos); // its table is finite
  EXPECT_EQ(out.report.find("LOAD-DISTRIBUTION"), std::string::npos);
}

TEST(NonFiniteResults, TheScanNamesTheTableAndTheDepth) {
  MethodResult method{4, {{0, 0, 0, 0, 0, PlugState::none}, {1.5, 2, kNaN, 0, 0, PlugState::none}}};
  const auto bad = firstNonFinite(method);
  ASSERT_TRUE(bad);
  EXPECT_STREQ(bad->table, "capacity table");
  EXPECT_EQ(bad->depth, 1.5);
  method.rows[1].skinFriction = 3;
  EXPECT_FALSE(firstNonFinite(method));

  LoadTransferResult transfer;
  transfer.tz.push_back({12, {{0, 0}, {0.1, std::numeric_limits<real>::infinity()}}});
  const auto curve = firstNonFinite(transfer);
  ASSERT_TRUE(curve);
  EXPECT_STREQ(curve->table, "t-z curves");
  EXPECT_EQ(curve->depth, 12);
}

} // namespace
} // namespace korva
