#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/methods/profile_fixture.h"
#include "methods/profile.h"

namespace korva {
namespace {

using namespace korva::profile_testing;

using ProfileStresses = ProfileFixture;

struct UniformStressCase {
  int unitSystem;
  real increment, bottom, gammaEff;
  real stressPerSegment; // ksf / kPa added by each segment
};

// Clay throughout: with the critical depth by density there is no sand to
// set one, so the limited stress equals the plain one.
TEST_F(ProfileStresses, UniformLayerAddsTheSameStressPerSegment) {
  const UniformStressCase cases[] = {
      {kEnglish, 1, 10, 120, 0.12}, // 1 ft * 120 pcf / 1000 = 0.12 ksf
      {kSi, 0.5, 5, 18, 9},         // 0.5 m * 18 kN/m3 = 9 kPa
  };
  for (const UniformStressCase& c : cases) {
    buildWithStresses(uniformLayer(c.unitSystem, c.increment, c.bottom, soilRow(0, kClay, c.gammaEff)));
    ASSERT_EQ(profile.nSegments, 10);
    EXPECT_EQ(profile.sigmaV[1], 0);
    for (int k = 1; k <= 10; ++k) {
      EXPECT_NEAR(profile.sigmaV[2 * k], k * c.stressPerSegment, 1e-12) << k;
      EXPECT_EQ(profile.sigmaV[2 * k + 1], profile.sigmaV[2 * k]) << k;
      EXPECT_EQ(profile.sigmaVc[2 * k], profile.sigmaV[2 * k]) << k;
    }
    EXPECT_FALSE(profile.hasCriticalDepth);
  }
}

TEST_F(ProfileStresses, FrictionAngleFromTheBlowCountWhereNoneWasGiven) {
  SoilPoint counted = soilRow(0, kSand, 120);
  counted.nSpt = 20;
  buildWithStresses(uniformLayer(kEnglish, 1, 10, counted));
  // Bottom of segment 1: 0.12 ksf = 0.12 * 1000/144 = 0.8333 psi, below 20 psi:
  // phi0(20) = 45, phi20(20) = 36; 45 - (0.8333/20)(45 - 36) = 45 - 0.375.
  EXPECT_NEAR(profile.seg[1].phi, 44.625, 1e-12);

  SoilPoint given = counted;
  given.phi = 35;
  buildWithStresses(uniformLayer(kEnglish, 1, 10, given));
  EXPECT_EQ(profile.seg[1].phi, 35);

  SoilPoint noCount = counted;
  noCount.nSpt = 0;
  buildWithStresses(uniformLayer(kEnglish, 1, 10, noCount));
  EXPECT_EQ(profile.seg[1].phi, 0);
}

struct ConeStrengthCase {
  int unitSystem;
  real su, qc;
  real expectedSu;
};

TEST_F(ProfileStresses, UndrainedStrengthFromTheConeWhereNoneWasGiven) {
  const ConeStrengthCase cases[] = {
      {kSi, 0, 1500, 100},         // 1500 kPa / 15
      {kEnglish, 0, 30000, 2},     // 30000 psf / 1000 / 15 ksf
      {kEnglish, 1.5, 30000, 1.5}, // given: kept
  };
  for (const ConeStrengthCase& c : cases) {
    SoilPoint clay = soilRow(0, kClay, 100);
    clay.su = c.su;
    clay.qc = c.qc;
    buildWithStresses(uniformLayer(c.unitSystem, 1, 10, clay));
    EXPECT_DOUBLE_EQ(profile.seg[4].su, c.expectedSu) << c.qc;
  }
}

struct CriticalDepthCase {
  const char* what;
  int unitSystem, option;
  real userDepth, phi, outsideDiameter, gammaEff, bottom;
  std::optional<real> expectedDepth;
};

// One uniform sand layer in 1 ft / 1 m segments: the limited stress at the
// bottom of segment k is the unit weight times the lesser of k and Zc.
TEST_F(ProfileStresses, CriticalDepthByEachOption) {
  const CriticalDepthCase cases[] = {
      // phi 34 is medium dense: 15 diameters of 24 in = 15 * 2 ft = 30 ft.
      {"by density", kEnglish, 0, 0, 34, 24, 120, 40, 30},
      // 20 kPa per metre: 160 kPa at 8 m, 180 > 167.58 at 9 m.
      {"at stress, SI", kSi, 1, 0, 30, 600, 20, 15, 9},
      // 0.125 ksf per foot: 3.5 at 28 ft does not exceed 3.5; 3.625 at 29 ft does.
      {"at stress, English", kEnglish, 1, 0, 30, 24, 125, 40, 29},
      // At most 0.1 * 20 = 2.0 ksf: never over 3.5, so no limit.
      {"at stress, never reached", kEnglish, 1, 0, 30, 24, 100, 20, std::nullopt},
      {"user depth", kEnglish, 2, 12.5, 30, 24, 100, 20, 12.5},
  };
  for (const CriticalDepthCase& c : cases) {
    SoilPoint sand = soilRow(0, kSand, c.gammaEff);
    sand.phi = c.phi;
    ProjectInput input = uniformLayer(c.unitSystem, 1, c.bottom, sand);
    input.criticalDepthOption = c.option;
    input.criticalDepthUser = c.userDepth;
    input.outsideDiameter = c.outsideDiameter;
    buildWithStresses(input);

    ASSERT_EQ(profile.hasCriticalDepth, c.expectedDepth.has_value()) << c.what;
    if (c.expectedDepth) {
      EXPECT_DOUBLE_EQ(profile.criticalDepth, *c.expectedDepth) << c.what;
    }
    const real perLength = c.unitSystem == kEnglish ? c.gammaEff / 1000 : c.gammaEff;
    const real zc = c.expectedDepth.value_or(c.bottom);
    for (int k = 1; k <= profile.nSegments; ++k) {
      const real expected = perLength * std::min(profile.seg[k].bottom, zc);
      EXPECT_NEAR(profile.sigmaVc[2 * k], expected, 1e-9) << c.what << ", segment " << k;
      EXPECT_EQ(profile.sigmaVc[2 * k + 1], profile.sigmaVc[2 * k]) << c.what;
    }
  }
}

// By density each sand segment sets Zc from there down; clay keeps it.
TEST_F(ProfileStresses, CriticalDepthByDensityFollowsTheSandLayers) {
  SoilPoint loose = soilRow(0, kSand, 100);
  loose.phi = 30; // 10 diameters of 12 in: Zc = 10 ft
  SoilPoint dense = soilRow(0, kSand, 100);
  dense.phi = 38; // 20 diameters: Zc = 20 ft
  const SoilPoint clay = soilRow(0, kClay, 120);

  // Loose sand to 15 ft over dense sand to 40 ft, 0.1 ksf per foot.
  ProjectInput input = projectOf(kEnglish, 1, {at(0, loose), at(15, loose), at(15, dense), at(40, dense)});
  input.outsideDiameter = 12;
  buildWithStresses(input);
  EXPECT_DOUBLE_EQ(profile.criticalDepth, 20); // that of the deepest sand
  for (int k = 1; k <= 40; ++k) {
    real expected = 0.1 * k;     // above Zc
    if (k >= 10 && k <= 15) {
      expected = 1.0;            // loose sand at and below 10 ft: 0.1 * 10
    } else if (k >= 20) {
      expected = 2.0;            // dense sand at and below 20 ft: 0.1 * 20
    }
    EXPECT_NEAR(profile.sigmaVc[2 * k], expected, 1e-9) << "segment " << k;
  }

  // Loose sand to 10 ft over clay: the clay keeps Zc = 10 ft, so its stress
  // stays at the 1.0 ksf of 10 ft while the plain stress grows 0.12 per foot.
  input = projectOf(kEnglish, 1, {at(0, loose), at(10, loose), at(10, clay), at(30, clay)});
  input.outsideDiameter = 12;
  buildWithStresses(input);
  EXPECT_NEAR(profile.sigmaV[60], 3.4, 1e-9); // 1.0 + 20 * 0.12
  for (int k = 10; k <= 30; ++k) EXPECT_NEAR(profile.sigmaVc[2 * k], 1.0, 1e-9) << "segment " << k;
}

} // namespace
} // namespace korva
