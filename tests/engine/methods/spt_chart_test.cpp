#include <gtest/gtest.h>

#include "methods/profile.h"

namespace korva {
namespace {

struct SptCase {
  real blowCount;
  real sigmaPsi;
  real expectedPhi;
};

// phi0, phi20, phi40 below are read off the 0-, 20- and 40-psi curves.
TEST(FrictionAngleFromSpt, ReadsTheChartInEachStressBand) {
  const SptCase cases[] = {
      // Below 20 psi.
      {2, 0, 32},     // on the 0-psi curve
      {4, 10, 32},    // N < 6: phi0 = 34; 34 - (10/20)(34 - 30) = 32
      {8, 5, 35.5},   // phi0 = 36 + 2/4*2 = 37, phi20 = 30 + 2/4*2 = 31; 37 - (5/20)*6 = 35.5
      {30, 10, 42},   // N > 20: phi20 = 39; 39 + ((20 - 10)/20)(45 - 39) = 42
      {70, 10, 45},   // N > 55: both curves held at their end value 45
      // From 20 to 40 psi.
      {20, 20, 36},   // at 20 psi: phi20 = 36
      {5, 30, 30},    // N <= 6: 30
      {8, 30, 31},    // 6 < N < 10: 30 + 0.5*(8 - 6) = 31
      {20, 30, 35},   // phi20 = 36, phi40 = 34; 36 - ((30 - 20)/20)(36 - 34) = 35
      {12, 25, 32.45}, // phi20 = 32 + 2/5*2 = 32.8, phi40 = 31 + 1/5*2 = 31.4; 32.8 - (5/20)*1.4
      {70, 30, 43.5}, // phi20 held at 45, phi40 = 42; 45 - (10/20)(45 - 42) = 43.5
      // 40 psi and above.
      {10, 50, 30},   // N <= 10: 30
      {62, 40, 40.4}, // phi40 = 40 + 1/5*2 = 40.4
      {100, 60, 44},  // beyond N = 90 the 40-psi curve holds 44
  };
  for (const SptCase& c : cases) {
    EXPECT_NEAR(frictionAngleFromSpt(c.blowCount, c.sigmaPsi), c.expectedPhi, 1e-12)
        << "N = " << c.blowCount << ", sigma = " << c.sigmaPsi << " psi";
  }
}

} // namespace
} // namespace korva
