/*
 * Tests the plot's axis scaling. AxisStep picks a step from a value range, FullAxisRange widens a
 * range outward to whole steps, FullRanges does this for both axes over every curve point, and
 * ChooseTicks divides a range into major and minor ticks for a number of label slots. Non-finite,
 * zero-width or slotless input gives NaN, no range or no ticks, and those cases are checked next
 * to the numeric ones. Ticks are described by a minor step and integer indices kmin to kmax, and
 * isMajor picks the indices that carry labels.
 */
#include "axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "label_format.h"

namespace korva::plot {
namespace {

// Relative tolerance, scaled by each expected step before comparing.
constexpr real Tight = 1e-12L;

TEST(AxisStep, DecadeOrATenthOfItBelowLeadingThree) {
  // The step is the power of ten at or below the range, divided by ten when the leading digit is
  // below 3. So 350 keeps 100 while 299 drops to 10, and 3000 keeps 1000 while 1000 drops to 100.
  const struct {
    real range, step;
  } cases[] = {
      {137, 10}, {350, 100}, {37, 10}, {300, 100}, {299, 10}, {1000, 100}, {3000, 1000},
      {0.02L, 0.001L}, {0.07L, 0.01L}, {10000, 1000}, {1, 0.1L}, {5.5L, 1},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(static_cast<double>(AxisStep(c.range)), static_cast<double>(c.step),
                static_cast<double>(c.step * Tight))
        << static_cast<double>(c.range);
  // A range that is zero, negative or infinite has no step.
  EXPECT_TRUE(std::isnan(AxisStep(0)));
  EXPECT_TRUE(std::isnan(AxisStep(-1)));
  EXPECT_TRUE(std::isnan(AxisStep(std::numeric_limits<real>::infinity())));
}

TEST(FullAxisRange, WidensOutwardToWholeSteps) {
  // Bounds go out to the nearest multiples of the step for the width. 60.7 wide gives step 10, so
  // -12.5 and 48.2 become -20 and 50. A bound already on a multiple stays put.
  const struct {
    real min, max, full_min, full_max;
  } cases[] = {
      {0, 137, 0, 140},
      {0, 350, 0, 400},
      {-37, 0, -40, 0},
      {0, 0, -0.01L, 0.01L},       // one value: 0.01 each way, step 0.001
      {0, 0.07L, 0, 0.07L},        // 7 steps of 0.01 exactly, not pushed to 0.08
      {-0.07L, 0, -0.07L, 0},
      {0, 10000, 0, 10000},        // 10,000 kN
      {-12.5L, 48.2L, -20, 50},
  };
  for (const auto& c : cases) {
    const auto r = FullAxisRange(c.min, c.max);
    ASSERT_TRUE(r) << static_cast<double>(c.max);
    EXPECT_NEAR(static_cast<double>(r->min), static_cast<double>(c.full_min), 1e-12) << static_cast<double>(c.max);
    EXPECT_NEAR(static_cast<double>(r->max), static_cast<double>(c.full_max), 1e-12) << static_cast<double>(c.max);
  }
  // An infinite or NaN bound gives no range at all.
  EXPECT_FALSE(FullAxisRange(0, std::numeric_limits<real>::infinity()));
  EXPECT_FALSE(FullAxisRange(std::numeric_limits<real>::quiet_NaN(), 1));
}

TEST(FullRanges, EveryPointOfEveryCurveAndZero) {
  TGraphPlot plot;
  plot.SetCurveCount(2);
  plot.Curve(0).Points = {{10, 5}, {137, 20}};
  plot.Curve(1).Points = {{-37, 35}};
  plot.Curve(1).Listed = false; // unlisted curves count too
  // Zero is joined to the data, so y starts at 0 although its smallest value is 5.
  const auto r = FullRanges(plot);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->x, (AxisRange{-40, 140}));  // 174 wide: step 10
  EXPECT_EQ(r->y, (AxisRange{0, 40}));     // 35 wide: step 10, 0 held
}

TEST(FullRanges, AllZeroGivesAHundredthEachWay) {
  TGraphPlot plot;
  plot.SetCurveCount(1);
  // Three points per curve, all at the origin, since new points are zero.
  plot.SetPointCount(3);
  const auto r = FullRanges(plot);
  ASSERT_TRUE(r);
  EXPECT_NEAR(static_cast<double>(r->x.min), -0.01, 1e-15);
  EXPECT_NEAR(static_cast<double>(r->x.max), 0.01, 1e-15);
  EXPECT_NEAR(static_cast<double>(r->y.min), -0.01, 1e-15);
  EXPECT_NEAR(static_cast<double>(r->y.max), 0.01, 1e-15);
}

TEST(FullRanges, NonFiniteDataOnEitherAxisOpensNoWindow) {
  for (const TFloatPoint bad : {TFloatPoint{std::numeric_limits<real>::quiet_NaN(), 1},
                                TFloatPoint{1, std::numeric_limits<real>::infinity()},
                                TFloatPoint{-std::numeric_limits<real>::infinity(), 1}}) {
    TGraphPlot plot;
    plot.SetCurveCount(1);
    plot.Curve(0).Points = {{1, 1}, bad, {2, 2}};
    EXPECT_FALSE(FullRanges(plot));
  }
  // Both bounds are finite, but their difference overflows and is refused like an infinite bound.
  TGraphPlot huge; // a width beyond the reals
  huge.SetCurveCount(1);
  huge.Curve(0).Points = {{-1e4932L, 0}, {1e4932L, 1}};
  EXPECT_FALSE(FullRanges(huge));
}

struct TickCase {
  AxisRange range;
  int slots;
  real major, minor;
  long long kmin, kmax;
  std::vector<std::string> labels; // at the major ticks, kmin to kmax; not checked when empty
};

// Each major tick's value is its index times the minor step, formatted with the tick-label digits.
std::vector<std::string> majorLabels(const AxisTicks& t) {
  std::vector<std::string> labels;
  for (long long k = t.kmin; k <= t.kmax; ++k)
    if (AxisTicks::isMajor(k)) labels.push_back(FormatGeneral(k * t.minor, TickLabelDigits));
  return labels;
}

TEST(ChooseTicks, StepsAndIndicesFromTheSlots) {
  // Every major step is five minor steps, so every fifth index is labelled: 0 to 140 with minor 4
  // gives indices 0 to 35. The index range is stretched to reach 0. The major step comes from the
  // range per slot, whose leading digit h picks 1, 2, 5 or 10 times its power of ten: 133 gives
  // 100, 300 gives 200, 60 gives 50 and 90 gives 100.
  const TickCase cases[] = {
      // 600 pixels at H = 14: 7 slots.
      {{0, 140}, 7, 20, 4, 0, 35, {"0", "20", "40", "60", "80", "100", "120", "140"}},
      {{0, 0.07L}, 7, 0.01L, 0.002L, 0, 35, {"0", "0.01", "0.02", "0.03", "0.04", "0.05", "0.06", "0.07"}},
      {{-40, 0}, 4, 10, 2, -20, 0, {"-40", "-30", "-20", "-10", "0"}},
      {{-0.01L, 0.01L}, 4, 0.005L, 0.001L, -10, 10, {"-0.01", "-0.005", "0", "0.005", "0.01"}},
      {{0, 10000}, 5, 2000, 400, 0, 25, {"0", "2000", "4000", "6000", "8000", "10000"}},
      // Plain up to 999,999, then in exponent notation.
      {{0, 1000000}, 5, 200000, 40000, 0, 25, {"0", "200000", "400000", "600000", "800000", "1E06"}},
      {{0, 400}, 3, 100, 20, 0, 20, {"0", "100", "200", "300", "400"}},      // raw 133: h = 1
      {{0, 300}, 1, 200, 40, 0, 7, {"0", "200"}},                           // raw 300: h = 3, 2p
      {{0, 60}, 1, 50, 10, 0, 6, {"0", "50"}},                              // raw 60: h = 6, 5p
      {{0, 90}, 1, 100, 20, 0, 4, {"0"}},                                   // raw 90: h = 9, 10p
      {{100, 101}, 2, 0.5L, 0.1L, 0, 1010, {}},                             // a zoom away from 0
      {{-3, -1}, 4, 0.5L, 0.1L, -30, 0, {"-3", "-2.5", "-2", "-1.5", "-1", "-0.5", "0"}}, // kmax is 0
  };
  for (const TickCase& c : cases) {
    const AxisTicks t = ChooseTicks(c.range, c.slots);
    const std::string at = std::to_string(static_cast<double>(c.range.min)) + ".." +
                           std::to_string(static_cast<double>(c.range.max)) + " in " + std::to_string(c.slots);
    EXPECT_NEAR(static_cast<double>(t.major), static_cast<double>(c.major), static_cast<double>(c.major * Tight)) << at;
    EXPECT_NEAR(static_cast<double>(t.minor), static_cast<double>(c.minor), static_cast<double>(c.minor * Tight)) << at;
    EXPECT_EQ(t.kmin, c.kmin) << at;
    EXPECT_EQ(t.kmax, c.kmax) << at;
    if (!c.labels.empty()) {
      EXPECT_EQ(majorLabels(t), c.labels) << at;
    }
  }
}

// No ticks for zero or negative slots, a zero-width range, or a non-finite bound.
TEST(ChooseTicks, NothingWithoutSlotsOrWidth) {
  EXPECT_TRUE(ChooseTicks({0, 140}, 0).empty());
  EXPECT_TRUE(ChooseTicks({0, 140}, -2).empty());
  EXPECT_TRUE(ChooseTicks({5, 5}, 3).empty());
  EXPECT_TRUE(ChooseTicks({0, std::numeric_limits<real>::infinity()}, 3).empty());
  EXPECT_TRUE(ChooseTicks({std::numeric_limits<real>::quiet_NaN(), 1}, 3).empty());
}

} // namespace
} // namespace korva::plot
