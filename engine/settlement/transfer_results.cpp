/*
 * Turns the t-z and Q-w curves, the settlement solution and the element springs into result data.
 * Depths go back to feet or metres and forces to kips or kN by dividing by the working-unit
 * factors, while movements and unit transfer stay in working units. tipMovementCases relies on the
 * solver's layout of element records: one equal block per tip movement, in order.
 */
#include "settlement/transfer_results.h"

namespace korva {

std::vector<CurveResult> tzCurveResults(const std::vector<TzCurve>& curves, const WorkingUnits& units) {
  std::vector<CurveResult> out;
  out.reserve(curves.size());
  for (const TzCurve& curve : curves) {
    CurveResult& r = out.emplace_back();
    r.depth = curve.depth / units.perInputLength();
    r.points.reserve(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) r.points.emplace_back(curve.curve.x[i], curve.curve.y[i]);
  }
  return out;
}

CurveResult qwCurveResult(const TransferCurve& tipCurve, const WorkingUnits& units) {
  CurveResult r;
  r.points.reserve(kCurvePoints);
  for (int i = 0; i < kCurvePoints; ++i) r.points.emplace_back(tipCurve.x[i], tipCurve.y[i] / units.perInputForce());
  return r;
}

std::vector<TipMovementCase> tipMovementCases(const SettlementResult& solution, const WorkingUnits& units) {
  std::vector<TipMovementCase> cases;
  cases.reserve(kTipMovementCount);
  // Each tip movement contributes the same number of records, so the total divided by nine gives
  // each block; with 90 records, case k reads records 10k to 10k+9.
  const size_t perCase = solution.elements.size() / kTipMovementCount;
  const real perForce = units.perInputForce();
  for (size_t k = 0; k < kTipMovementCount; ++k) {
    const LoadSettlementRow& row = solution.rows[k];
    TipMovementCase& c = cases.emplace_back();
    c.elements.reserve(perCase);
    c.tipMovement = row.tipMovement;
    c.tipLoad = row.tipLoad / perForce;
    c.headMovement = row.topMovement;
    c.headLoad = row.topLoad / perForce;
    for (size_t e = k * perCase; e < (k + 1) * perCase; ++e) {
      const ElementRecord& record = solution.elements[e];
      c.elements.push_back({record.depth / units.perInputLength(), record.load / perForce, record.movement});
    }
  }
  return cases;
}

std::vector<Spring> elementSprings(const std::vector<TzCurve>& curves, const std::vector<PileElement>& elements,
                                   real od) {
  std::vector<Spring> springs;
  springs.reserve(elements.size());
  for (const PileElement& element : elements) {
    Spring& spring = springs.emplace_back();
    spring.top = element.depth - element.length / 2;
    spring.bottom = element.depth + element.length / 2;
    // Force is unit transfer times the perimeter (kPi4 times od) times the element length, taken
    // only at the movements where t changes slope.
    for (real z : transferMovements(curves, element.depth))
      spring.points.emplace_back(z, unitLoadTransfer(curves, element.depth, z) * kPi4 * od * element.length);
  }
  return springs;
}

Spring tipSpring(const TransferCurve& tipCurve, real tipDepth) {
  // Top and bottom are both the tip depth, as the tip spring acts at a point; unlike
  // qwCurveResult, its loads stay in working force units.
  Spring spring{tipDepth, tipDepth, {}};
  for (int i = 0; i < kCurvePoints; ++i) spring.points.emplace_back(tipCurve.x[i], tipCurve.y[i]);
  return spring;
}

} // namespace korva
