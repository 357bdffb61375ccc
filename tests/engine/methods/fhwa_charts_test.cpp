// The FHWA design charts read at hand-picked points: Tomlinson's adhesion,
// Nordlund's delta/phi, CF and K_delta, and the sand end bearing
// alpha_t N'q sigma'v limited by qL.
#include <gtest/gtest.h>

#include "engine/methods/onshore_fixture.h"
#include "methods/end_bearing_rules.h"
#include "methods/nordlund.h"
#include "methods/tomlinson.h"

namespace korva {
namespace {

using namespace korva::onshore_testing;

struct AlphaCase {
  TomlinsonCase situation;
  real penetrationRatio, suKsf, alpha;
};

TEST(TomlinsonAdhesion, ReadsTheCurveOfTheSituationAndPenetrationRatio) {
  const AlphaCase cases[] = {
      {TomlinsonCase::sandOverStiffClay, 8, 3.0, 1.0},     // D/b <= 10: 1 throughout
      {TomlinsonCase::sandOverStiffClay, 20, 3.0, 0.75},   // the D/b 20 curve
      {TomlinsonCase::sandOverStiffClay, 15, 2.0, 0.975},  // (1 + 0.95) / 2 between D/b 10 and 20
      {TomlinsonCase::sandOverStiffClay, 30, 2.5, 0.6875}, // (0.875 + 0.5) / 2 between D/b 20 and 40
      {TomlinsonCase::softOverStiffClay, 15, 1.0, 0.572},  // (0.398 + 0.746) / 2
      {TomlinsonCase::softOverStiffClay, 50, 0.0, 0.97},   // D/b >= 20 curve
      // su 2.25: D/b 10 (0.688 + 0.443)/2 = 0.5655, D/b 40 (0.9 + 0.701)/2 = 0.8005;
      // D/b 25 is half way: (0.5655 + 0.8005) / 2 = 0.683.
      {TomlinsonCase::stiffClay, 25, 2.25, 0.683},
      {TomlinsonCase::stiffClay, 20, 1.5, 0.886}, // 0.829 + (1 - 0.829) * 10/30
      {TomlinsonCase::stiffClay, 40, 6.0, 0.299}, // su beyond 4.5 ksf keeps the last value
  };
  for (const AlphaCase& c : cases) {
    EXPECT_NEAR(tomlinsonAlpha(c.situation, c.penetrationRatio, c.suKsf), c.alpha, 1e-12)
        << static_cast<int>(c.situation) << " D/b " << c.penetrationRatio << " su " << c.suKsf;
  }
}

TEST(TomlinsonAdhesion, SituationFromTheSoilAbove) {
  EXPECT_EQ(tomlinsonCaseBelow(kSand, 0), TomlinsonCase::sandOverStiffClay);
  EXPECT_EQ(tomlinsonCaseBelow(kClay, 0.79), TomlinsonCase::softOverStiffClay);
  EXPECT_EQ(tomlinsonCaseBelow(kClay, 0.8), TomlinsonCase::stiffClay);
}

TEST(NordlundCharts, DeltaOverPhiByPileTypeAndVolume) {
  // Steel pipe, V = 0.785398 between 0.6 (0.516) and 0.8 (0.593):
  // 0.516 + 0.077 * 0.185398/0.2 = 0.587378.
  EXPECT_NEAR(nordlundDeltaOverPhi(kSteelPipePile, 0.785398), 0.5873782, 1e-7);
  EXPECT_NEAR(nordlundDeltaOverPhi(kHPile, 0.15), 0.787, 1e-12); // H-pile: (0.747 + 0.827) / 2
  EXPECT_NEAR(nordlundDeltaOverPhi(kHPile, 0.05), 0.727, 1e-12); // below the chart: its first value
  EXPECT_NEAR(nordlundDeltaOverPhi(kTimberPile, 2.5), 0.825, 1e-12);  // above the chart: its last value
}

TEST(NordlundCharts, CorrectionFactor) {
  // delta/phi 0.587378, phi 32: the 0.4 curve (0.69 + 0.63)/2 = 0.66, the 0.6
  // curve (0.82 + 0.77)/2 = 0.795; 0.66 + 0.135 * 0.187378/0.2 = 0.786480.
  EXPECT_NEAR(nordlundCorrectionFactor(0.5873782, 32), 0.7864803, 1e-7);
  EXPECT_NEAR(nordlundCorrectionFactor(0.1, 30), 0.58, 1e-12); // below 0.2: the 0.2 curve
  EXPECT_NEAR(nordlundCorrectionFactor(1.5, 45), 1.16, 1e-12); // above 1.4: the 1.4 curve
}

struct KDeltaCase {
  real phi, taper, volume, kDelta;
};

TEST(NordlundCharts, KDeltaByFrictionAngleTaperAndVolume) {
  const KDeltaCase cases[] = {
      // V = 0.785398 lies 0.685398/0.9 = 0.761553 of the way from 0.1 to 1:
      // 30 degrees 0.85 + 0.3 * 0.761553 = 1.078466, 35 degrees 1.15 + 0.6 * 0.761553
      // = 1.606932; phi 32: 1.078466 + 0.4 * 0.528466 = 1.289852.
      {32, 0, 0.785398, 1.2898524},
      {20, 0, 1.0, 0.85},                // below 25 degrees: the 25-degree chart
      {45, 0.3, 5, 13.6},                // above 40 degrees: the 40-degree chart
      {27.5, 0.5, 1.0, (1.353 + 2.928) / 2}, // half way between the 25 and 30 charts
      {35, 0.25, 0.1, 2.32},             // on the 35-degree chart and its own taper point
      {25, 0, 5.5, 0.925},               // linear in V between 1 and 10: 0.85 + 0.15 * 4.5/9
  };
  for (const KDeltaCase& c : cases) {
    EXPECT_NEAR(nordlundKDelta(c.phi, c.taper, c.volume), c.kDelta, 1e-7) << c.phi << " " << c.taper << " " << c.volume;
  }
}

TEST(NordlundCharts, UnitFrictionTiltsWithTheTaper) {
  // 2 * 0.8 * 1.5 * sin(20.5 / 57.2958) / cos(0.5 / 57.2958) = 2.4 * 0.350207 / 0.999962
  EXPECT_NEAR(nordlundUnitFriction(2, 0.8, 1.5, 20, 0.5), 0.8405294, 1e-6);
  EXPECT_NEAR(nordlundUnitFriction(2, 0.8, 1.5, 20, 0), 2.4 * 0.3420197, 1e-6);
}

struct EndBearingCase {
  int unitSystem;
  real od, tl, phi, qMax;
  real top, bottom; // unit end bearing at the nodes of segment 20
};

using FhwaSandEndBearing = OnshoreFixture;

// Segment 20 spans 19-20 ft (m) in sand of 100 pcf (10 kN/m3): sigma'v 1.9
// and 2.0 ksf (190 and 200 kPa).
TEST_F(FhwaSandEndBearing, AlphaTNqSigmaLimitedByQl) {
  const EndBearingCase cases[] = {
      // D/b 20, phi 32: alpha_t 0.58 + 0.057 * 0.8 = 0.6256, N'q 30 + 13 * 0.8 = 40.4,
      // 25.274 sigma'v = 48.0 and 50.5 ksf; t = 11.25 + 8.75 * 0.6 = 16.5, qL = 33 ksf.
      {kEnglish, 12, 20, 32, kNoLimit, 33, 33},
      // phi 36: alpha_t 0.68 + 0.02/1.5 = 0.693333, N'q 64 + 34/2.5 = 77.6, product
      // 53.80267; t = 53.8 + 27.5/1.25 = 75.8, qL = 151.6 ksf does not govern.
      {kEnglish, 12, 20, 36, kNoLimit, 1.9 * 53.80267, 2.0 * 53.80267},
      // D/b 25: alpha_t half way between 0.693333 and (D/b 30) 0.67 + 0.03/1.5 = 0.69.
      {kEnglish, 12, 25, 36, kNoLimit, 1.9 * 0.6916667 * 77.6, 2.0 * 0.6916667 * 77.6},
      // A smaller qMax takes the place of qL.
      {kEnglish, 12, 20, 36, 100, 100, 100},
      // phi 28 is below the qL chart: t = 6.66, qL = 13.32 ksf; 25.274... above it.
      {kEnglish, 12, 20, 28, kNoLimit, 13.32, 13.32},
      // phi 45 above the chart: t = 368.8, qL = 737.6; alpha_t N'q = 0.8 * 475 = 380.
      {kEnglish, 12, 20, 45, kNoLimit, 1.9 * 380, 737.6},
      // SI, D/b = 20 m * 1000 / 1000 mm = 20, phi 32: qL = 2 * 47.88 * 16.5 = 1580.04 kPa.
      {kSi, 1000, 20, 32, kNoLimit, 1580.04, 1580.04},
  };
  for (const EndBearingCase& c : cases) {
    SoilPoint soil = sand(c.unitSystem == kEnglish ? 100 : 10, c.phi);
    soil.qMax = c.qMax;
    prepare(withPile(uniformLayer(c.unitSystem, 1, c.tl + 5, soil), kSteelPipePile, c.od, 0, c.tl));
    const NodePair q = fhwaSandEndBearing(s, 20);
    EXPECT_NEAR(q.top, c.top, 1e-4) << c.phi << " " << c.tl;
    EXPECT_NEAR(q.bottom, c.bottom, 1e-4) << c.phi << " " << c.tl;
  }
}

} // namespace
} // namespace korva
