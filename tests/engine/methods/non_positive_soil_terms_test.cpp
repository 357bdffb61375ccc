// Soil quantities that a segment's interpolation carries to zero or below
// (a yield stress ratio past a steep gradient) or that are entered so (a
// negative unit weight): the offshore terms that raise them to a power take
// 0, the console says so once, and nothing that is not a number reaches a
// report or a plot data file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

#include "driver/analysis.h"
#include "driver/project_reader.h"
#include "methods/icp_clay.h"
#include "methods/profile.h"
#include "methods/offshore_terms.h"
#include "support/run_project.h"

#ifndef KORVA_SOURCE_DIR
#define KORVA_SOURCE_DIR "."
#endif

namespace korva {
namespace {

const std::string kData = std::string(KORVA_SOURCE_DIR) + "/tests/engine/data/";

size_t countOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SoilTermPowers, NonPositiveBasesGiveZero) {
  const real tiny = std::numeric_limits<real>::denorm_min();
  const struct { real base, exponent, expected; } cases[] = {
      {4, 0.5, 2}, {8, 1.0 / 3, 2}, {-1, 0.42, 0}, {0, 0.42, 0}, {0, -0.2, 0}, {-0.49, 0.13, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(powerOfSoilTerm(c.base, c.exponent), c.expected, 1e-12) << c.base;
  EXPECT_TRUE(std::isfinite(powerOfSoilTerm(tiny, -0.9)));
}

TEST(SoilTermPowers, IcpClayCoefficientStaysFinite) {
  // Kc = (2 - 0.625 log10 St) YSR^0.42 (h/R*)^-0.2; St = 1, h/R* = 1:
  // 2 x 4^0.42 = 3.5801003.
  EXPECT_NEAR(icpClayCoefficient(50, 50, 4, 1), 3.5801003, 1e-6);
  const real tiny = std::numeric_limits<real>::min();
  for (real ysr : {-1.0, -0.49, 0.0, tiny}) {
    const real kc = icpClayCoefficient(50, 25, ysr, 8);
    EXPECT_TRUE(std::isfinite(kc)) << ysr;
    EXPECT_GE(kc, 0) << ysr;
    EXPECT_LT(kc, 1e-6) << ysr;
  }
  // Strengths of zero or below take a sensitivity of 1.
  for (real su : {-5.0, 0.0}) EXPECT_TRUE(std::isfinite(icpClayCoefficient(su, su, 2, 8))) << su;
}

// The run after the input echo: profile, both passes and the load-transfer
// sections, with every clay segment's negative yield stress ratio set to 0
// when `clamp` is set.
struct Outcome {
  std::string report, plot, console;
};
Outcome runTextAfterEcho(const std::string& text, bool clamp) {
  std::istringstream in(text);
  std::ostringstream console, report, plot;
  auto s = std::make_unique<RunState>(console, report, plot);
  s->input = readProjectFile(in, "case.kv6d");
  s->labels = SetUnitLabels(s->input.unitSystem);
  EXPECT_EQ(buildProfile(s->input, s->profile, console), 0);
  if (clamp) {
    for (int k = 1; k <= s->profile.nSegments; ++k) {
      Segment& seg = s->profile.seg[k];
      if (seg.soilType != 1 && seg.nSpt < 0) seg.nSpt = 0;
    }
  }
  EXPECT_EQ(runCapacityAndSettlement(*s), 0);
  return {report.str(), plot.str(), console.str()};
}
Outcome runAfterEcho(const std::string& file, bool clamp) { return runTextAfterEcho(test::readFile(file), clamp); }

// An open pipe whose clay from 20.8 to 24.1 ft has a YSR of 8.8 at its top
// and 1.5 at its bottom: segment 13 (24-26 ft) takes -0.49 at 25 ft.
TEST(SoilTermPowers, ExtrapolatedYieldStressRatioActsAsZero) {
  const std::string file = kData + "offshore-clay-negative-ysr.kv6d";
  const Outcome guarded = runAfterEcho(file, false);
  const Outcome clamped = runAfterEcho(file, true);
  EXPECT_EQ(guarded.report, clamped.report);
  EXPECT_EQ(guarded.plot, clamped.plot);
  EXPECT_FALSE(test::showsNonNumber(guarded.report + guarded.plot + guarded.console));
  EXPECT_EQ(countOf(guarded.console, "yield stress ratio of segment 13 (24.00 ft to 26.00 ft) is -0.491"), 1u);
  EXPECT_EQ(countOf(clamped.console, "yield stress ratio"), 0u);
  // The tables print numbers, not the asterisks of a value that is not one.
  EXPECT_EQ(countOf(guarded.plot, "*"), 0u);
}

// A negative unit weight is refused by the input check before a run; the
// analysis behind it still keeps its tables finite.
TEST(SoilTermPowers, NegativeUnitWeightGivesFiniteOffshoreTables) {
  std::string text = test::readFile(kData + "offshore-clay-negative-ysr.kv6d");
  for (const char* row : {"0.0 2 0.0 119 ", "5.5 2 0.0 119 "}) {
    const size_t at = text.find(row);
    ASSERT_NE(at, std::string::npos);
    text.replace(text.find("119", at), 3, "-119");
  }
  const test::RunOutput refused = test::runProjectText(text);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.console.find("pile.kv6d, record 10 (soil row 1), unit weight -119: Entry must be greater than 0 "
                                 "and at most 1000."),
            std::string::npos)
      << refused.console;
  const Outcome out = runTextAfterEcho(text, false);
  EXPECT_FALSE(test::showsNonNumber(out.report + out.plot + out.console));
  EXPECT_EQ(countOf(out.plot, "*"), 0u);
  EXPECT_EQ(countOf(out.console, "effective vertical stress of segment 1 (0.00 ft to 2.00 ft) is -0.238 ksf"), 1u);
}

// SI H-pile, USACE with the user's critical depth of 4.7 m at an increment
// of 0.1 m: the top of segment 48 sums to 4.699999999999999, yet the held
// stress starts there, so the end bearing at 4.50 m is 56.4 kN.
TEST(UsaceCriticalDepth, HeldFromTheSegmentWhoseTopIsTheUsersDepth) {
  const test::RunOutput out = test::runProjectText(test::readFile(kData + "usace-critical-depth-on-segment-top.kv6d"));
  ASSERT_EQ(out.status, 0);
  const size_t table = out.report.find("* ARMY CORPS METHOD  *");
  ASSERT_NE(table, std::string::npos);
  const std::string usace = out.report.substr(table, out.report.find("API RP-2A", table) - table);
  EXPECT_NE(usace.find("              4.50         102.5          56.4        158.9\n"), std::string::npos) << usace;
  EXPECT_NE(usace.find("              5.10         118.7          92.6        211.3\n"), std::string::npos) << usace;
}

} // namespace
} // namespace korva
