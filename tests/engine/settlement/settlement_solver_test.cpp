#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/settlement/settlement_fixtures.h"
#include "settlement/axial_stiffness.h"
#include "settlement/curve_placement.h"
#include "settlement/pile_elements.h"
#include "settlement/qw_curve.h"
#include "settlement/settlement_solver.h"
#include "settlement/tz_curves.h"

namespace korva {
namespace {

// Everything the solver needs for one pile, built as the section builds it.
struct PileModel {
  TransferPile pile;
  CurveSet curves;
  TransferCurve tip;
  ElementSet elements;

  SettlementResult solve() const {
    return SettlementSolver(curves.curves, tip, elements.elements, pile.od, prescribedTipMovements(pile.units));
  }
};

PileModel modelOf(const ProjectInput& input, const Profile& profile, const CapacityProfile& capacity,
                  int elementCount) {
  PileModel m;
  m.pile = makeTransferPile(input);
  m.curves = buildSettlementCurves(m.pile, profile, capacity);
  const real qp = capacity.tipResistance[capacity.rows] * m.pile.units.perInputForce();
  m.tip = QwCurve(m.pile.family, qp, m.pile.od, tipSoilKind(profile, input.totalLength),
                  m.curves.curves.back().phi_deg, m.pile.units);
  m.elements = buildElements(m.pile.length, elementCount, buildStiffnessTable(input, m.pile).points);
  return m;
}

PileModel handModel() { return modelOf(test::handPile(), test::uniformClay(), test::handCapacity(), 2); }

TEST(SettlementSolver, HandWorkedUniformClayAtOneInch) {
  // tmax = 2 kip/ft * 1000 / (12 * 12 * 3.1416) = 4.420960 psi at all three curves.
  // At w >= 0.02 * 12 = 0.24 in the clay curve carries 0.9 tmax = 3.978864 psi, so
  // each 60 in element adds 3.978864 * 3.1416 * 12 * 60 = 9000 lb (1.8 kip/ft * 5 ft).
  // Tip: w / OD = 1 / 12 = 0.083333 between 0.073 (0.9) and 0.1 (1.0):
  // Q = 50000 * (0.9 + 0.010333 / 0.027 * 0.1) = 50000 * 0.9382716 = 46913.580 lb.
  // Element 1 (tip): P1 = 55913.580, Pavg = 51413.580,
  //   W1 = 1 + 51413.580 * 60 / 3e9 = 1.00102827,
  //   wmid = 1 + (51413.580 + 46913.580) / 2 * 30 / 3e9 = 1.00049164.
  // Element 2: P2 = 64913.580, Pavg = 60413.580,
  //   W2 = 1.00102827 + 60413.580 * 60 / 3e9 = 1.00223654,
  //   wmid = 1.00102827 + (60413.580 + 55913.580) / 2 * 30 / 3e9 = 1.00160991.
  const SettlementResult result = handModel().solve();
  const LoadSettlementRow& row = result.rows[7];
  EXPECT_DOUBLE_EQ(row.tipMovement, 1.0);
  EXPECT_NEAR(row.tipLoad, 46913.580, 1e-3);
  EXPECT_NEAR(row.topLoad, 64913.580, 1e-3);
  EXPECT_NEAR(row.topMovement, 1.00223654, 1e-8);

  const struct { real depth, load, movement; } elements[] = {
      {90, 51413.580, 1.00049164}, // midpoint 120 - 0.5 * 60 in
      {30, 60413.580, 1.00160991},
  };
  for (int e = 0; e < 2; ++e) {
    const ElementRecord& r = result.elements[7 * 2 + e];
    EXPECT_DOUBLE_EQ(r.depth, elements[e].depth) << e;
    EXPECT_NEAR(r.load, elements[e].load, 1e-3) << e;
    EXPECT_NEAR(r.movement, elements[e].movement, 1e-8) << e;
    EXPECT_NEAR(r.transfer, 3.978864, 1e-6) << e;
  }
  EXPECT_TRUE(result.notes.empty());
}

TEST(SettlementSolver, NineRowsInIncreasingTipMovement) {
  const real inches[] = {0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0};
  for (bool english : {true, false}) {
    const TipMovements movements = prescribedTipMovements(WorkingUnits{english});
    for (int k = 0; k < kTipMovementCount; ++k)
      EXPECT_DOUBLE_EQ(movements[k], english ? inches[k] : inches[k] / 39.37) << k;
  }
  const SettlementResult result = handModel().solve();
  EXPECT_EQ(result.elements.size(), 9u * 2u);
  for (int k = 1; k < kTipMovementCount; ++k) EXPECT_GT(result.rows[k].tipMovement, result.rows[k - 1].tipMovement);
}

TEST(SettlementSolver, ShaftWithoutFrictionOnlyShortensUnderTheTipLoad) {
  // All t = 0: P stays Q, so W(N) - wt = Q * L / AE = Q * 120 / 3e9; at 2 in, Q = Qp = 50000 lb
  // (2 / 12 = 0.167 OD is past 0.1 OD), shortening 0.002 in.
  const PileModel m =
      modelOf(test::handPile(), test::uniformClay(), test::capacityProfile(11, 1, [](real) { return 0.0; }, 50),
              2);
  const SettlementResult result = m.solve();
  for (const LoadSettlementRow& row : result.rows) {
    EXPECT_DOUBLE_EQ(row.topLoad, row.tipLoad);
    EXPECT_NEAR(row.topMovement - row.tipMovement, row.tipLoad * 120 / 3e9, 1e-12);
  }
  EXPECT_DOUBLE_EQ(result.rows[8].tipLoad, 50000);
  EXPECT_NEAR(result.rows[8].topMovement, 2.002, 1e-12);
}

// A 40 ft pile, 18 in, through 15 ft of clay into sand, friction growing
// with depth, eleven elements; both curve families.
PileModel layeredModel(int method, real modulus) {
  ProjectInput input = test::handPile();
  input.loadTransferMethod = method;
  input.outsideDiameter = 18;
  input.totalLength = 40;
  input.constantArea = 50;
  input.elasticModulus = modulus;
  const Profile profile = test::soilProfile({{0, 2, 0}, {15, 2, 0}, {15.05, 1, 30}, {50, 1, 36}});
  const CapacityProfile capacity =
      test::capacityProfile(41, 1, [](real d) { return 0.5 * d + 0.04 * d * d; }, 300);
  return modelOf(input, profile, capacity, 11);
}

// The steepest rise or fall of any t-z curve, psi per inch.
real steepestSlope(const std::vector<TzCurve>& curves) {
  real steepest = 0;
  for (const TzCurve& c : curves)
    for (int i = 1; i < kCurvePoints; ++i)
      steepest = std::max(steepest, std::fabs((c.curve.y[i] - c.curve.y[i - 1]) / (c.curve.x[i] - c.curve.x[i - 1])));
  return steepest;
}

TEST(SettlementSolver, InvariantsOfACompressedPile) {
  for (int method : {4, 2}) {
    const PileModel m = layeredModel(method, 30e6);
    const SettlementResult result = m.solve();
    const size_t n = m.elements.elements.size();
    // Each element takes t at a movement within the tolerance of its reported
    // midpoint movement, so the friction read back there may differ by at
    // most the steepest slope times the tolerance over the shaft area.
    const real allowance = steepestSlope(m.curves.curves) * kMovementTolerance * kPi4 * m.pile.od * m.pile.length;
    for (int k = 0; k < kTipMovementCount; ++k) {
      const LoadSettlementRow& row = result.rows[k];
      real friction = 0;
      real below = row.tipLoad;
      for (size_t e = 0; e < n; ++e) {
        const ElementRecord& r = result.elements[k * n + e];
        const PileElement& element = m.elements.elements[e];
        friction += unitLoadTransfer(m.curves.curves, r.depth, r.movement) * kPi4 * m.pile.od * element.length;
        EXPECT_GE(r.load, below) << method << " " << k << " " << e; // no more load deeper down
        below = r.load;
      }
      EXPECT_NEAR(row.topLoad, row.tipLoad + friction, allowance) << method << " " << k;
      EXPECT_GE(row.topLoad, below);
      EXPECT_GT(row.topMovement, row.tipMovement);
    }
    EXPECT_TRUE(result.notes.empty());
  }
}

TEST(SettlementSolver, RigidPileMovesAsOneBody) {
  for (int method : {4, 2}) {
    const SettlementResult result = layeredModel(method, 1e15).solve();
    for (const LoadSettlementRow& row : result.rows)
      EXPECT_NEAR(row.topMovement, row.tipMovement, kMovementTolerance) << method;
  }
}

TEST(SettlementSolver, AnElementThatNeverSettlesStopsAtTheCapWithANote) {
  // t = 1 up to w = 0.5 and 0 from 0.5001 on. With OD = 1 / 3.1416, dz = 1,
  // AE = 0.25 and no tip load, wmid = 0.3 + ((t + 0) / 2 + 0) / 2 * 0.5 / 0.25 = 0.3 + 0.5 t:
  // from w = 0.3 it jumps to 0.8 (t = 1), back to 0.3 (t = 0), and so on.
  TzCurve curve;
  curve.curve = makeCurve({0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.5001, 1, 2, 3}, {0, 1, 1, 1, 1, 1, 0, 0, 0, 0});
  const TransferCurve noTip = makeCurve({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  TipMovements movements;
  movements.fill(0.3);
  const SettlementResult result = SettlementSolver({curve}, noTip, {{0.5, 1, 0.25}}, 1 / kPi4, movements);
  ASSERT_EQ(result.notes.size(), 9u);
  EXPECT_EQ(result.notes[0].rfind("Element 1 ", 0), 0u);
  // The last of the 10,000 passes starts from 0.8 (t = 0) and ends at 0.3.
  EXPECT_DOUBLE_EQ(result.elements[0].movement, 0.3);
  EXPECT_DOUBLE_EQ(result.rows[0].topLoad, 0);
}

TEST(SettlementSolver, ElementMovementsInTheOrderOfTheirFormulas) {
  // One element (depth 15 in, dz = 30 in, AE = 9e8 lb) on a 24 in pile, t = 2.7 psi
  // from the smallest movement on, a tip load of 40,000 lb, tip movement 0.0001 in.
  // dQ = 2.7 * 3.1416 * 24 * 30 = 6107.2704 lb; P1 = 46107.2704; Pavg = 43053.6352;
  // W1 = 0.0001 + 43053.6352 * 30 / 9e8 = 0.0015351212;
  // wmid = 0.0001 + ((46107.2704 + 40000) / 2 + 40000) / 2 * (30 / 2) / 9e8 = 0.00079211363.
  // t does not change with the movement, so the second pass repeats the first.
  // In these numbers the last digit of W1 and wmid depends on the order of the
  // operations: they are compared exactly with the formulas as written.
  TzCurve curve;
  curve.curve = makeCurve({0, 1e-5, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 2.7, 2.7, 2.7, 2.7, 2.7, 2.7, 2.7, 2.7, 2.7});
  const TransferCurve tip =
      makeCurve({0, 1e-5, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000});
  TipMovements movements;
  movements.fill(0.0001);
  const SettlementResult result = SettlementSolver({curve}, tip, {{15, 30, 9e8}}, 24, movements);
  const real added = 2.7 * kPi4 * 24 * 30;
  const real p0 = 40000, p1 = p0 + added, pAverage = p0 + added / 2;
  EXPECT_NEAR(result.rows[0].topLoad, 46107.2704, 1e-9);
  EXPECT_NEAR(result.rows[0].topMovement, 0.0015351212, 1e-10);
  EXPECT_NEAR(result.elements[0].movement, 0.00079211363, 1e-11);
  EXPECT_EQ(result.rows[0].topMovement, 0.0001 + pAverage * 30 / 9e8);
  EXPECT_EQ(result.elements[0].movement, 0.0001 + ((p1 + p0) / 2 + p0) / 2 * (30.0 / 2) / 9e8);
  EXPECT_EQ(result.elements[0].load, pAverage);
  EXPECT_TRUE(result.notes.empty());
}

TEST(UnitLoadTransfer, LinearInDepthBetweenCurves) {
  // Two API clay curves at 0 and 100 in (tmax 2 and 6 psi); at w = 1 in both are
  // on their 0.9 tmax plateau: 1.8 and 5.4 psi.
  const WorkingUnits english{true};
  TzCurve upper{1, 0, SoilKind::Clay, 0, 2, ClayTzCurve(TransferFamily::ApiRp2a, 2, 12, english)};
  TzCurve lower{2, 100, SoilKind::Clay, 0, 6, ClayTzCurve(TransferFamily::ApiRp2a, 6, 12, english)};
  const std::vector<TzCurve> curves = {upper, lower};
  EXPECT_DOUBLE_EQ(unitLoadTransfer(curves, 0, 1), 1.8);
  EXPECT_NEAR(unitLoadTransfer(curves, 25, 1), 2.7, 1e-12); // 1.8 + 0.25 * 3.6
  // 1.8 + (45 - 0) * (5.4 - 1.8) / (100 - 0) = 3.42, in this order: the last digit
  // depends on it.
  const real t1 = loadAt(upper.curve, 1), t2 = loadAt(lower.curve, 1);
  EXPECT_NEAR(unitLoadTransfer(curves, 45, 1), 3.42, 1e-12);
  EXPECT_EQ(unitLoadTransfer(curves, 45, 1), t1 + (45 - 0.0) * (t2 - t1) / (100 - 0.0));
  EXPECT_DOUBLE_EQ(unitLoadTransfer(curves, 100, 1), 5.4);
  EXPECT_DOUBLE_EQ(unitLoadTransfer(curves, 150, 1), 5.4); // below the last curve
  EXPECT_DOUBLE_EQ(unitLoadTransfer(curves, -5, 1), 1.8);  // above the first
  EXPECT_EQ(unitLoadTransfer({}, 50, 1), 0.0);
}

} // namespace
} // namespace korva
