// The USACE method: the adhesion and interface-angle rules, the routine in
// one sand and one clay layer worked by hand, the critical depth at
// 3,500 psf, and the sand end bearing held below the critical depths.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/methods/onshore_fixture.h"
#include "methods/onshore_methods.h"
#include "methods/usace_method.h"

namespace korva {
namespace {

using namespace korva::onshore_testing;

TEST(UsaceRules, AdhesionSteppedByStrength) {
  const struct { bool english; real su, alpha; } cases[] = {
      {true, 0.3, 1.0},  {true, 0.5, 1.0},  {true, 1.0, 0.75}, // 1 - (1.0 - 0.5) * 0.5
      {true, 1.5, 0.5},  {true, 3.0, 0.5},  {false, 24, 1.0},
      {false, 48, 0.75}, // 1 - ((48 - 24)/48) * 0.5
      {false, 72, 0.5},  {false, 150, 0.5},
  };
  for (const auto& c : cases) EXPECT_NEAR(usaceClayAlpha(c.su, c.english), c.alpha, 1e-12) << c.su;
}

TEST(UsaceRules, InterfaceAngleByPileType) {
  const struct { int pileType; real phi, delta; } cases[] = {
      {kSteelPipePile, 36, 27},   // 0.75 phi
      {kHPile, 36, 31.5},         // 0.875 phi, the mean of 0.75 phi and phi
      {kTimberPile, 30, 27},      // 0.9 phi
      {kConcretePile, 30, 28.5},  // 0.95 phi
      {kStepTaperPile, 40, 30},   // steel
      {kTaperedMonotubePile, 40, 30},
      {9, 36, 27},                // above the table: as the step-taper pile
      {0, 36, 31},                // below the table: phi - 5
  };
  for (const auto& c : cases) EXPECT_NEAR(usaceInterfaceAngle(c.pileType, c.phi), c.delta, 1e-12) << c.pileType;
}

using UsaceMethod = OnshoreFixture;

// A closed-ended 12-in steel pipe, 30 ft long, in sand of 100 pcf, phi 36
// and K 1. The critical depth by density is 20 diameters, 20 ft, below
// which sigma'v stays 2.0 ksf. f = K sigma'v tan(27 deg) = 0.5095254 sigma'v.
TEST_F(UsaceMethod, SandFrictionHeldBelowTheCriticalDepth) {
  prepare(withPile(uniformLayer(kEnglish, 1, 35, sand(100, 36)), kSteelPipePile, 12, 0, 30));
  usaceMethod(s);
  const real tanDelta = std::tan(27 * std::numbers::pi / 180);
  EXPECT_NEAR(s.work.rowFriction[row(10)], 1.0 * tanDelta, 1e-12);
  EXPECT_NEAR(s.work.rowFriction[row(25)], 2.0 * tanDelta, 1e-12);
  // 3.14159 * (0.5095254 * 0.1 * 20^2 / 2 + 0.5095254 * 2.0 * 10) = 64.02880 kips.
  EXPECT_NEAR(s.work.skinFriction[row(30)], 64.02880, 1e-4);
}

TEST_F(UsaceMethod, ClayFrictionAndItsLimit) {
  // su 1.0 ksf: alpha 0.75, f = 0.75 ksf everywhere; a limit of 0.5 ksf caps the
  // row friction itself. Skin friction at 20 ft: 3.14159 * f * 20.
  const struct { real fMax, f; } cases[] = {{kNoLimit, 0.75}, {0.5, 0.5}};
  for (const auto& c : cases) {
    SoilPoint soil = clay(50, 1.0);
    soil.suRemolded = 0.4;
    soil.fMax = c.fMax;
    prepare(withPile(uniformLayer(kEnglish, 1, 25, soil), kSteelPipePile, 12, 0, 20));
    usaceMethod(s);
    EXPECT_NEAR(s.work.unitFriction[9], 0.75, 1e-12);
    EXPECT_NEAR(s.work.innerFriction[kUsace][9], 0.75 * 0.4, 1e-12);
    EXPECT_NEAR(s.work.rowFriction[row(10)], c.f, 1e-12);
    EXPECT_NEAR(s.work.skinFriction[row(20)], 3.14159 * c.f * 20, 1e-9);
  }
}

struct StressDepthCase {
  const char* profile;
  ProjectInput input;
  bool found;
  real depth;
};

TEST_F(UsaceMethod, CriticalDepthAtThreeAndAHalfKsfInSand) {
  const SoilPoint sand120 = sand(120, 32), clay120 = clay(120, 2.0);
  const StressDepthCase cases[] = {
      // 0.12 ksf per ft: 3.48 at 29 ft, 3.6 at 30 ft.
      {"sand", uniformLayer(kEnglish, 1, 40, sand120), true, 30},
      // The clay above passes 3.5 ksf at 30 ft; the first sand segment, 35-36 ft, holds 4.32.
      {"clay over sand", projectOf(kEnglish, 1, {at(0, clay120), at(35, clay120), at(35, sand120), at(50, sand120)}),
       true, 36},
      {"sand over clay", projectOf(kEnglish, 1, {at(0, sand120), at(20, sand120), at(20, clay120), at(50, clay120)}),
       false, 0},
      // 16.78 kN/m3: 167.8 kPa at 10 m is above the profile's 167.58 but not
      // above the 168 kPa of this method; 184.58 at 11 m.
      {"SI sand", uniformLayer(kSi, 1, 20, sand(16.78, 32)), true, 11},
  };
  for (const StressDepthCase& c : cases) {
    ProjectInput input = withPile(c.input, kSteelPipePile, 12, 0, 10);
    input.criticalDepthOption = 1;
    prepare(input);
    usaceMethod(s);
    EXPECT_EQ(s.chain.usaceHasCriticalDepth, c.found) << c.profile;
    if (c.found) {
      EXPECT_EQ(s.chain.usaceCriticalDepth, c.depth) << c.profile;
    }
  }
}

struct HeldBearingCase {
  real phi;
  int option; // critical-depth option, 2 with 10 ft
  real nq;
  int firstHeld; // the first segment that holds the stress
  real held;     // ksf
  real od = 12;  // in
  real increment = 1; // ft
};

TEST_F(UsaceMethod, SandEndBearingHeldFromTheCriticalDepth) {
  // A closed pipe in sand of 100 pcf (sigma'v 0.1 z ksf), 30 ft long.
  const HeldBearingCase cases[] = {
      // Dense (phi 38, Nq 68): held from the first segment whose top reaches
      // 20 OD + 1 = 21 ft, 21-22 ft, at its bottom's limited stress: the profile
      // holds sigma'v at 20 OD = 20 ft, 2.0 ksf.
      {38, 0, 68, 22, 2.0},
      // Loose (phi 30, Nq 23): from 10 OD + 1 = 11 ft, at the stress limited at 10 ft.
      {30, 0, 23, 12, 1.0},
      // Medium (phi 34, Nq 30 + 26 * 2/4 = 43): from 15 OD + 1 = 16 ft, segment
      // 16-17 ft, at the stress the profile limits at 15 OD = 15 ft, 1.5 ksf.
      {34, 0, 43, 17, 1.5},
      // The user's depth of 10 ft replaces the depths by density.
      {38, 2, 68, 11, 1.0},
      // Critical depths on a segment top that the summed segment lengths fall
      // a last bit short of: 10 OD + 1 = 16 ft is the top of segment 81 at
      // 0.2 ft (80 x 0.2 sums to 15.999999999999975), 21 ft the top of segment
      // 31 at 0.7 ft; the profile limits the stress at 10 OD, 15 and 20 ft.
      {30, 0, 23, 81, 1.5, 18, 0.2},
      {30, 0, 23, 31, 2.0, 24, 0.7},
      // The user's 10 ft is the top of segment 101 at 0.1 ft.
      {38, 2, 68, 101, 1.0, 12, 0.1},
  };
  for (const HeldBearingCase& c : cases) {
    ProjectInput input = withPile(uniformLayer(kEnglish, c.increment, 35, sand(100, c.phi)), kSteelPipePile, c.od, 0, 30);
    input.criticalDepthOption = c.option;
    input.criticalDepthUser = 10;
    prepare(input);
    computeUnitEndBearing(s, kUsace);
    const NodeArray& q = s.chain.unitEndBearing;
    const int above = c.firstHeld - 1;
    EXPECT_NEAR(q[2 * above], 0.1 * above * c.increment * c.nq, 1e-9) << c.phi; // plain sigma'v Nq above
    for (int k = c.firstHeld; k <= c.firstHeld + 5; ++k) {
      EXPECT_NEAR(q[2 * k - 1], c.held * c.nq, 1e-9) << c.phi << " segment " << k;
      EXPECT_NEAR(q[2 * k], c.held * c.nq, 1e-9) << c.phi << " segment " << k;
    }
  }
}

} // namespace
} // namespace korva
