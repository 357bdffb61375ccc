#include "settlement/settlement_solver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "methods/chart.h"

namespace korva {
namespace {

// The nine tip movements, in inches.
constexpr TipMovements kTipMovements_in{0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0};

// Passes per element before the last one is accepted unsettled: a curve that
// softens steeply can make the midpoint movement oscillate for ever, while
// ordinary elements settle within a few passes.
constexpr int kMaxElementPasses = 10000;

// The curves that the unit load transfer at a depth reads: the curve above
// and the first curve below; one curve alone (upper == lower) above the
// first or below the last. curves is not empty.
struct CurvesAround {
  size_t upper, lower;
};

CurvesAround curvesAround(const std::vector<TzCurve>& curves, real depth) {
  size_t below = 0;
  while (below < curves.size() && !(depth < curves[below].depth)) ++below;
  if (below == curves.size()) return {below - 1, below - 1};
  if (below == 0) return {0, 0};
  return {below - 1, below};
}

// t at a depth between the curves around it.
real transferBetween(const std::vector<TzCurve>& curves, CurvesAround around, real depth, real movement) {
  if (around.upper == around.lower) return loadAt(curves[around.upper].curve, movement);
  // Every curve before the lower one lies at or above the depth, so the
  // bracket has a positive height.
  const TzCurve& upper = curves[around.upper];
  const TzCurve& lower = curves[around.lower];
  const real t1 = loadAt(upper.curve, movement);
  const real t2 = loadAt(lower.curve, movement);
  return t1 + (depth - upper.depth) * (t2 - t1) / (lower.depth - upper.depth);
}

struct ElementOutcome {
  ElementRecord record;
  real topLoad;     // P at the element's top
  real topMovement; // W at the element's top
  bool settled;
};

// The shortening of an element under load x length (lb in / kN m), divided
// by its AE; none for a rigid element.
real shortening(real loadTimesLength, const PileElement& element) {
  return element.stiffness > 0 ? loadTimesLength / element.stiffness : 0.0;
}

// One element above the boundary load p and movement w: t at the midpoint
// movement, the load it adds, the shortening under the average load, until
// the midpoint movement repeats. Every pass reads the same curves, found once.
ElementOutcome solveElement(const std::vector<TzCurve>& curves, const PileElement& element, real od, real p,
                            real w) {
  const real dz = element.length;
  const CurvesAround around = curves.empty() ? CurvesAround{} : curvesAround(curves, element.depth);
  real trial = w;
  for (int pass = 1;; ++pass) {
    const real t = curves.empty() ? 0.0 : transferBetween(curves, around, element.depth, trial);
    const real added = t * kPi4 * od * dz;
    const real pTop = p + added;
    const real pAverage = p + added / 2;
    const real wTop = w + shortening(pAverage * dz, element);
    // The lower half carries the mean of the bottom load and the mean of the
    // bottom and top loads; evaluated in this order, as the rounding of the
    // last digit depends on it.
    const real wMiddle = w + shortening(((pTop + p) / 2 + p) / 2 * (dz / 2), element);
    const bool settled = std::fabs(wMiddle - trial) <= kMovementTolerance;
    if (settled || pass == kMaxElementPasses)
      return {{element.depth, pAverage, wMiddle, t}, pTop, wTop, settled};
    trial = wMiddle;
  }
}

} // namespace

TipMovements prescribedTipMovements(const WorkingUnits& units) {
  TipMovements movements{};
  for (int k = 0; k < kTipMovementCount; ++k) movements[k] = units.fromInches(kTipMovements_in[k]);
  return movements;
}

real unitLoadTransfer(const std::vector<TzCurve>& curves, real depth, real movement) {
  if (curves.empty()) return 0.0;
  return transferBetween(curves, curvesAround(curves, depth), depth, movement);
}

std::vector<real> transferMovements(const std::vector<TzCurve>& curves, real depth) {
  std::vector<real> movements;
  if (curves.empty()) return movements;
  const CurvesAround around = curvesAround(curves, depth);
  for (size_t c : {around.upper, around.lower})
    movements.insert(movements.end(), curves[c].curve.x.begin(), curves[c].curve.x.end());
  std::sort(movements.begin(), movements.end());
  movements.erase(std::unique(movements.begin(), movements.end()), movements.end());
  return movements;
}

SettlementResult SettlementSolver(const std::vector<TzCurve>& curves, const TransferCurve& tipCurve,
                                  const std::vector<PileElement>& elements, real od,
                                  const TipMovements& tipMovements) {
  SettlementResult result;
  result.elements.reserve(kTipMovementCount * elements.size());
  for (int k = 0; k < kTipMovementCount; ++k) {
    const real wTip = tipMovements[k];
    const real qTip = loadAt(tipCurve, wTip);
    real p = qTip;
    real w = wTip;
    for (size_t e = 0; e < elements.size(); ++e) {
      const ElementOutcome outcome = solveElement(curves, elements[e], od, p, w);
      if (!outcome.settled)
        result.notes.push_back("Element " + std::to_string(e + 1) + " (counted from the tip) did not settle "
                               "within the tolerance in " + std::to_string(kMaxElementPasses) +
                               " passes at tip movement " + std::to_string(k + 1) + "; its last pass is kept.");
      result.elements.push_back(outcome.record);
      p = outcome.topLoad;
      w = outcome.topMovement;
    }
    result.rows[k] = {p, w, qTip, wTip};
  }
  return result;
}

} // namespace korva
