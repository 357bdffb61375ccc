#include <gtest/gtest.h>

#include "methods/chart.h"

namespace korva {
namespace {

struct ChartCase {
  real x;
  real expected;
};

// Rises from (0, 0) to (10, 100), falls to (20, 50).
constexpr auto kPeak = makeCurve({0, 10, 20}, {0, 100, 50});

TEST(ChartInterpolation, LinearBetweenPointsAndHeldBeyondThem) {
  const ChartCase cases[] = {
      {-5, 0},  // before the first point: the first value
      {0, 0},   //
      {5, 50},  // 0 + (100 - 0)/10 * 5
      {10, 100},
      {15, 75}, // 100 + (50 - 100)/10 * 5
      {20, 50},
      {25, 50}, // beyond the last point: the last value
  };
  for (const ChartCase& c : cases) {
    EXPECT_DOUBLE_EQ(interpolate(kPeak, c.x), c.expected) << "x = " << c.x;
  }
}

// Two points at x = 5 make a step from 1 to 2.
constexpr auto kStep = makeCurve({0, 5, 5, 10}, {0, 1, 2, 3});

TEST(ChartInterpolation, RepeatedAbscissaIsAStep) {
  const ChartCase cases[] = {
      {4, 0.8},  // 0 + (1 - 0)/5 * 4, on the branch before the step
      {5, 2},    // at the step: the branch after it
      {7.5, 2.5}, // 2 + (3 - 2)/5 * 2.5
  };
  for (const ChartCase& c : cases) {
    EXPECT_DOUBLE_EQ(interpolate(kStep, c.x), c.expected) << "x = " << c.x;
  }
}

TEST(ChartInterpolation, SinglePointCurveIsConstant) {
  constexpr auto single = makeCurve({3}, {7});
  EXPECT_EQ(interpolate(single, -1), 7);
  EXPECT_EQ(interpolate(single, 9), 7);
}

} // namespace
} // namespace korva
