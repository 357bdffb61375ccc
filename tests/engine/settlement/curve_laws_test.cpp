#include <gtest/gtest.h>

#include <cmath>

#include "engine/settlement/settlement_fixtures.h"
#include "settlement/qw_curve.h"
#include "settlement/tz_curves.h"

namespace korva {
namespace {

const WorkingUnits kEnglish{true};
const WorkingUnits kSi{false};
constexpr TransferFamily kApi = TransferFamily::ApiRp2a;
constexpr TransferFamily kReese = TransferFamily::ReeseSkemptonMosher;

// A curve point as (movement, load), 0-based index.
struct PointCase {
  const char* name;
  TransferCurve curve;
  int index;
  real movement, load;
};

TEST(TzCurves, PointsScaleTheirShape) {
  const PointCase cases[] = {
      // API sand: tmax at 0.1 inch, 0.9 tmax at 0.09 inch.
      {"api sand in", SandTzCurve(kApi, 2.0, 30, kEnglish), 7, 0.1, 2.0},
      {"api sand in 0.09", SandTzCurve(kApi, 2.0, 30, kEnglish), 6, 0.09, 1.8},
      // SI: the same inches over 39.37.
      {"api sand m", SandTzCurve(kApi, 50, 30, kSi), 7, 0.1 / 39.37, 50},
      {"api sand m last", SandTzCurve(kApi, 50, 30, kSi), 9, 2.0 / 39.37, 50},
      // API clay with OD 24 in: peak at 0.01 * 24 = 0.24 in, 0.9 * 5 = 4.5 psi at 0.02 * 24 = 0.48 in.
      {"api clay peak", ClayTzCurve(kApi, 5, 24, kEnglish), 5, 0.24, 5},
      {"api clay residual", ClayTzCurve(kApi, 5, 24, kEnglish), 6, 0.48, 4.5},
      // OD 0.6 m: 0.0016 * 0.6 = 0.00096 m at 0.3 * 40 = 12 kPa.
      {"api clay m", ClayTzCurve(kApi, 40, 0.6, kSi), 1, 0.00096, 12},
      // Reese clay, fixed inches: 0.18 * 10 = 1.8 psi at 0.01 in; 0.93 * 10 at 10 in.
      {"reese clay first", ClayTzCurve(kReese, 10, 24, kEnglish), 1, 0.01, 1.8},
      {"reese clay peak m", ClayTzCurve(kReese, 50, 0.6, kSi), 5, 0.08 / 39.37, 50},
      {"reese clay last", ClayTzCurve(kReese, 10, 24, kEnglish), 9, 10.0, 9.3},
      // Mosher, tmax 1 psi = 144 psf, phi 30 so K = 8666.6:
      // t = 0.01 / (0.01/144 + 1/8666.6) = 0.01 / 1.8483e-4 = 54.1038 psf = 0.375721 psi.
      {"mosher in", SandTzCurve(kReese, 1, 30, kEnglish), 1, 0.01, 0.375721},
      // tmax 10 kPa = 208.9 psf: t = 0.5 / (0.5/208.9 + 1/8666.6) = 199.2925 psf = 9.54009 kPa at 0.5/39.37 m.
      {"mosher m", SandTzCurve(kReese, 10, 30, kSi), 8, 0.5 / 39.37, 9.54009},
      {"mosher no strength", SandTzCurve(kReese, 0, 30, kEnglish), 9, 10.0, 0},
  };
  for (const PointCase& c : cases) {
    EXPECT_DOUBLE_EQ(c.curve.x[c.index], c.movement) << c.name;
    EXPECT_NEAR(c.curve.y[c.index], c.load, 1e-5) << c.name;
  }
}

TEST(TzCurves, EveryCurveStartsAtTheOriginAndRises) {
  const TransferCurve curves[] = {
      SandTzCurve(kApi, 3, 30, kEnglish), ClayTzCurve(kApi, 3, 12, kEnglish),
      SandTzCurve(kReese, 3, 36, kSi),    ClayTzCurve(kReese, 3, 0.3, kSi),
  };
  for (const TransferCurve& curve : curves) {
    EXPECT_EQ(curve.x[0], 0.0);
    EXPECT_EQ(curve.y[0], 0.0);
    for (int i = 1; i < kCurvePoints; ++i) EXPECT_GT(curve.x[i], curve.x[i - 1]);
  }
}

TEST(TzCurves, MosherStiffnessFollowsTheFrictionAngle) {
  const struct { real phi, k; } cases[] = {
      {20, 6000},      {28, 6000},
      {30, 8666.6},    // 6000 + 1333.3 * 2
      {31, 9999.9},    {31.5, 10000},   {32, 10000},
      {33, 11333.3},   // 10000 + 1333.3 * 1
      {34, 12666.6},   // 10000 + 1333.3 * 2
      {34.5, 14000},   // the step at 34 degrees
      {35, 14000},
      {36, 15333.3},   {38, 17999.9},
      {40, 18000},
  };
  for (const auto& c : cases) EXPECT_NEAR(mosherStiffness(c.phi), c.k, 1e-9) << c.phi;
}

TEST(QwCurves, ApiCurveScalesWithTheDiameter) {
  // OD 6 in, Qp 100,000 lb: Qp from 0.1 * 6 = 0.6 in; the curve ends at 0.2 * 6 = 1.2 in.
  const TransferCurve curve = QwCurve(kApi, 100000, 6, SoilKind::Clay, 0, kEnglish);
  EXPECT_DOUBLE_EQ(curve.x[9], 1.2);
  EXPECT_DOUBLE_EQ(loadAt(curve, 2.0), 100000);
  // 0.013 * 6 = 0.078 in carries 0.5 Qp; halfway to 0.042 * 6 = 0.252 in, (0.5 + 0.75) / 2.
  EXPECT_DOUBLE_EQ(loadAt(curve, 0.078), 50000);
  EXPECT_NEAR(loadAt(curve, 0.165), 62500, 1e-6);
}

TEST(QwCurves, ReeseSandIsAPowerOfTheMovement) {
  // OD 5 in: wc = 0.25 in, so the tabulated w = 1.0 in is 4 wc.
  const struct { real phi, ratio; } cases[] = {
      {30, 2.0},         // 4^0.5
      {31, 2.0},         // 4^0.5: 31 still belongs to the loosest band
      {31.5, 1.5866677}, // 4^0.333
      {35, 1.5866677},   // 4^0.333
      {38, 1.5866677},   // 4^0.333: 38 still belongs to the middle band
      {40, 1.4142136},   // 4^0.25
  };
  for (const auto& c : cases) {
    const TransferCurve curve = QwCurve(kReese, 1000, 5, SoilKind::Sand, c.phi, kEnglish);
    EXPECT_DOUBLE_EQ(curve.x[8], 1.0);
    EXPECT_NEAR(curve.y[8], 1000 * c.ratio, 1e-4) << c.phi;
  }
}

TEST(QwCurves, ReeseClayReachesQpAtFourHundredthsOfTheDiameter) {
  // OD 12.5 in: 0.04 * 12.5 = 0.5 in, the eighth point; at 0.2 in
  // Q = 0.5 Qp sqrt(0.2 / 0.125) = 0.632456 Qp.
  const TransferCurve curve = QwCurve(kReese, 1000, 12.5, SoilKind::Clay, 0, kEnglish);
  EXPECT_NEAR(curve.y[6], 632.4555, 1e-4);
  for (int i = 7; i < kCurvePoints; ++i) EXPECT_DOUBLE_EQ(curve.y[i], 1000) << i;
  // SI: OD 0.3175 m, w = 0.5 / 39.37 m.
  const TransferCurve si = QwCurve(kReese, 800, 0.3175, SoilKind::Clay, 0, kSi);
  EXPECT_DOUBLE_EQ(si.x[7], 0.5 / 39.37);
  EXPECT_DOUBLE_EQ(si.y[7], 800);
}

TEST(QwCurves, ReeseClayHoldsANegativeQpWithoutOvershoot) {
  // The buoyant self weight of a timber pile below water in tension: the
  // factor 0.5 sqrt(w / (0.01 od)) is held at 1, so the curve falls to Qp
  // and stays there.
  const TransferCurve curve = QwCurve(kReese, -40, 12.5, SoilKind::Clay, 0, kEnglish);
  EXPECT_NEAR(curve.y[6], -0.6324555 * 40, 1e-5);
  for (int i = 0; i < kCurvePoints; ++i) EXPECT_GE(curve.y[i], -40) << i;
  for (int i = 7; i < kCurvePoints; ++i) EXPECT_DOUBLE_EQ(curve.y[i], -40) << i;
}

TEST(QwCurves, WithoutADiameterTheTipTakesQpAtOnce) {
  for (SoilKind soil : {SoilKind::Sand, SoilKind::Clay}) {
    const TransferCurve curve = QwCurve(kReese, 500, 0, soil, 30, kEnglish);
    EXPECT_EQ(curve.y[0], 0.0);
    EXPECT_EQ(loadAt(curve, 0.0001), 500);
    EXPECT_TRUE(std::isfinite(curve.y[9]));
  }
  EXPECT_EQ(loadAt(QwCurve(kApi, 500, 0, SoilKind::Clay, 0, kEnglish), 0.0001), 500);
}

TEST(QwCurves, TipSoilIsThatOfTheFirstPointAtTheTip) {
  const Profile profile = test::soilProfile({{0, 2, 0}, {10, 1, 32}, {20, 1, 34}});
  EXPECT_EQ(tipSoilKind(profile, 0), SoilKind::Clay);
  EXPECT_EQ(tipSoilKind(profile, 9.5), SoilKind::Sand);
  EXPECT_EQ(tipSoilKind(profile, 10), SoilKind::Sand);
  EXPECT_EQ(tipSoilKind(profile, 25), SoilKind::Sand); // below the last point
  EXPECT_EQ(tipSoilKind(Profile{}, 10), SoilKind::Clay);
}

TEST(TransferCurve, LoadIsLinearBetweenPointsAndLastBeyond) {
  // API sand, tmax 2: 0.05 in lies halfway between 0.04 (0.8) and 0.06 (1.2).
  const TransferCurve curve = SandTzCurve(kApi, 2.0, 0, kEnglish);
  EXPECT_NEAR(loadAt(curve, 0.05), 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(loadAt(curve, 0.04), 0.8);
  EXPECT_DOUBLE_EQ(loadAt(curve, 5.0), 2.0);
}

} // namespace
} // namespace korva
