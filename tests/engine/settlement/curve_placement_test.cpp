#include <gtest/gtest.h>

#include <vector>

#include "engine/settlement/settlement_fixtures.h"
#include "settlement/curve_placement.h"

namespace korva {
namespace {

// Rows every foot (metre) to 40 with S = d^2: on [m, m + 1) the central
// difference is ((m + 2)^2 - m^2) / 2 = 2m + 2, so the friction tells the
// depth it was read at.
CapacityProfile squareCapacity() { return test::capacityProfile(41, 1.0, [](real d) { return d * d; }, 0); }

// 12 in pile: psi = slope * 1000 / (12 * 12 * 3.1416) = slope * 2.2104801.
constexpr real kPsiPerKipFoot = 2.2104801;

TransferPile englishPile(real stickup_ft) {
  ProjectInput input = test::handPile();
  input.stickupLength = stickup_ft;
  return makeTransferPile(input);
}

// Clay 0 to 10 ft, a boundary interval 0.05 ft thick, sand 10.05 to 30 ft.
Profile twoLayers() { return test::soilProfile({{0, 2, 0}, {10, 2, 0}, {10.05, 1, 30}, {30, 1, 34}}); }

struct Expected {
  real depth; // in
  SoilKind soil;
  real phi;
  real tMax; // psi
};

void expectCurves(const CurveSet& set, const std::vector<Expected>& expected) {
  ASSERT_EQ(set.curves.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    const TzCurve& curve = set.curves[k];
    EXPECT_EQ(curve.number, static_cast<int>(k) + 1);
    EXPECT_NEAR(curve.depth, expected[k].depth, 1e-9) << k;
    EXPECT_EQ(curve.soil, expected[k].soil) << k;
    EXPECT_DOUBLE_EQ(curve.phi_deg, expected[k].phi) << k;
    EXPECT_NEAR(curve.tMax, expected[k].tMax, 1e-5) << k;
  }
}

TEST(SettlementCurves, ThreePerIntervalNoneInTheBoundaryInterval) {
  // Clay: top 0, bottom 120 - 0.5 = 119.5, middle (0 + 119.5 + 1.1) / 2 = 60.3 in.
  // Sand: top 120.6, bottom 360 - 0.5 = 359.5, middle (120.6 + 359.5 + 1.1) / 2 = 240.6 in.
  // Friction at 0 ft: forward difference S(3) - S(2) = 4 - 1 = 3; at 5.025 ft 2*5 + 2 = 12;
  // 9.958 ft 20; 10.05 ft 22; 20.05 ft 42; 29.958 ft 60.
  const CurveSet set = buildSettlementCurves(englishPile(0), twoLayers(), squareCapacity());
  expectCurves(set, {
                        {0, SoilKind::Clay, 0, 3 * kPsiPerKipFoot},
                        {60.3, SoilKind::Clay, 0, 12 * kPsiPerKipFoot},
                        {119.5, SoilKind::Clay, 0, 20 * kPsiPerKipFoot},
                        {120.6, SoilKind::Sand, 30, 22 * kPsiPerKipFoot},
                        {240.6, SoilKind::Sand, 32, 42 * kPsiPerKipFoot},
                        {359.5, SoilKind::Sand, 34, 60 * kPsiPerKipFoot},
                    });
  EXPECT_TRUE(set.notes.empty());
}

TEST(SettlementCurves, StickUpAddsThreeCurvesWithoutLoadAndShiftsTheRest) {
  // PSL 5 ft = 60 in: curves at 0, 30 and 59.9 in, then the soil curves 60 in
  // deeper, their friction still read at the depth below the ground.
  const CurveSet set = buildSettlementCurves(englishPile(5), twoLayers(), squareCapacity());
  expectCurves(set, {
                        {0, SoilKind::Clay, 0, 0},
                        {30, SoilKind::Clay, 0, 0},
                        {59.9, SoilKind::Clay, 0, 0},
                        {60, SoilKind::Clay, 0, 3 * kPsiPerKipFoot},
                        {120.3, SoilKind::Clay, 0, 12 * kPsiPerKipFoot},
                        {179.5, SoilKind::Clay, 0, 20 * kPsiPerKipFoot},
                        {180.6, SoilKind::Sand, 30, 22 * kPsiPerKipFoot},
                        {300.6, SoilKind::Sand, 32, 42 * kPsiPerKipFoot},
                        {419.5, SoilKind::Sand, 34, 60 * kPsiPerKipFoot},
                    });
  for (int k = 0; k < 3; ++k)
    for (real t : set.curves[k].curve.y) EXPECT_EQ(t, 0.0);
}

TEST(SettlementCurves, StickUpFrictionIsReadAtTheCurveDepthLessTheStickUp) {
  // PSL 0.9 ft = 10.8 in; clay 0 to 2 and 2 to 10 ft. The second interval's top curve
  // lies at 24 + 10.8 = 34.8 in, and 34.8 - 10.8 = 23.999999999999996 in, just above
  // the row at 2 ft: central difference about 2 ft, (S(3 ft) - S(1 ft)) / 2 = (9 - 1) / 2 = 4
  // (not the 6 about 3 ft that the row at 2 ft itself gives).
  // First interval: top 0 in: forward difference S(2) - S(1) = 3 (no friction above);
  // middle (0 + 23.5 + 1.1) / 2 = 12.3 in = 1.025 ft and bottom 23.5 in: central about 2 ft, 4.
  const CurveSet set = buildSettlementCurves(englishPile(0.9), test::soilProfile({{0, 2, 0}, {2, 2, 0}, {10, 2, 0}}),
                                             squareCapacity());
  ASSERT_EQ(set.curves.size(), 9u);
  const real expected[] = {0, 0, 0, 3, 4, 4, 4};
  for (size_t k = 0; k < std::size(expected); ++k)
    EXPECT_NEAR(set.curves[k].tMax, expected[k] * kPsiPerKipFoot, 1e-5) << k;
  EXPECT_DOUBLE_EQ(set.curves[6].depth, 34.8);
}

TEST(SettlementCurves, SandOverClayMakesClayCurves) {
  const CurveSet set =
      buildSettlementCurves(englishPile(0), test::soilProfile({{0, 1, 30}, {20, 2, 0}}), squareCapacity());
  ASSERT_EQ(set.curves.size(), 3u);
  for (const TzCurve& curve : set.curves) EXPECT_EQ(curve.soil, SoilKind::Clay);
  EXPECT_DOUBLE_EQ(set.curves[1].phi_deg, 15); // (30 + 0) / 2
}

TEST(SettlementCurves, SiDepthsInMetres) {
  // Top 5.05, bottom 12 - 0.1 = 11.9, middle (5.05 + 11.9 + 0.1) / 2 = 8.525, all + PSL 1.5;
  // stick-up curves at 0, 0.75 and 1.4.
  ProjectInput input = test::handPile();
  input.unitSystem = 2;
  input.outsideDiameter = 500;
  input.stickupLength = 1.5;
  const Profile profile = test::soilProfile({{0, 2, 0}, {5, 2, 0}, {5.05, 1, 32}, {12, 1, 36}});
  const CurveSet set = buildSettlementCurves(makeTransferPile(input), profile, squareCapacity());
  const real expected[] = {0, 0.75, 1.4, 1.5, 4.0, 6.4, 6.55, 10.025, 13.4};
  ASSERT_EQ(set.curves.size(), std::size(expected));
  for (size_t k = 0; k < std::size(expected); ++k) EXPECT_NEAR(set.curves[k].depth, expected[k], 1e-12) << k;
}

TEST(SettlementCurves, NoThickIntervalNoCurvesAndANote) {
  const CurveSet set = buildSettlementCurves(englishPile(0), test::soilProfile({{0, 2, 0}, {0.05, 2, 0}}),
                                             squareCapacity());
  EXPECT_TRUE(set.curves.empty());
  ASSERT_EQ(set.notes.size(), 1u);
  EXPECT_NE(set.notes[0].find("0.11 ft"), std::string::npos);
}

TEST(VerificationCurves, UserDepthsInSi) {
  // SI, OD 500 mm: kPa = slope / (0.5 * 3.1416). PSL 1.5 m.
  ProjectInput input = test::handPile();
  input.unitSystem = 2;
  input.outsideDiameter = 500;
  input.stickupLength = 1.5;
  const Profile profile = test::soilProfile({{0, 2, 0}, {5, 2, 0}, {5.05, 1, 30}, {12, 1, 36}});
  const real depths[] = {2.0, 8.5, 15.0};
  const CurveSet set = buildVerificationCurves(makeTransferPile(input), profile, squareCapacity(), depths);
  ASSERT_EQ(set.curves.size(), 3u);
  const struct {
    real depth; // u + PSL
    SoilKind soil;
    real phi, tMax;
  } expected[] = {
      // u = 2: clay; slope 2*2 + 2 = 6 -> 6 / 1.5708 = 3.8197097.
      {3.5, SoilKind::Clay, 0, 3.8197097},
      // u = 8.5: phi = 30 + (8.5 - 5.05) * 6 / 6.95 = 32.978417; slope 18 -> 11.4591291.
      {10.0, SoilKind::Sand, 32.978417, 11.4591291},
      // u = 15 below the deepest interval: its sand and bottom angle 36; slope 32 -> 20.3717851.
      {16.5, SoilKind::Sand, 36, 20.3717851},
  };
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(set.curves[k].depth, expected[k].depth) << k;
    EXPECT_EQ(set.curves[k].soil, expected[k].soil) << k;
    EXPECT_NEAR(set.curves[k].phi_deg, expected[k].phi, 1e-6) << k;
    EXPECT_NEAR(set.curves[k].tMax, expected[k].tMax, 1e-6) << k;
  }
  ASSERT_EQ(set.notes.size(), 1u);
  EXPECT_NE(set.notes[0].find("15.00 m"), std::string::npos);
}

} // namespace
} // namespace korva
