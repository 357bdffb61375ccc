// The load-settlement solution: for each prescribed tip movement, walk up
// the pile element by element, balancing the load the shaft takes through
// its t-z curves against the elastic shortening of each element, and arrive
// at the load and movement of the pile top.
#pragma once

#include <array>
#include <vector>

#include "settlement/console_notes.h"
#include "settlement/pile_elements.h"
#include "settlement/transfer_curve.h"
#include "settlement/transfer_pile.h"

namespace korva {

inline constexpr int kTipMovementCount = 9;

// An element is settled when its midpoint movement changes by no more than
// this (in / m) from one pass to the next.
inline constexpr real kMovementTolerance = 1e-4;
using TipMovements = std::array<real, kTipMovementCount>;

// 0.0001 to 2 inches, in the working length unit (in / m).
TipMovements prescribedTipMovements(const WorkingUnits& units);

// Unit load transfer t (psi / kPa) at a depth from the pile top (in / m)
// and a movement (in / m): linear in depth between the curve above and the
// first curve below the depth; the nearest curve above the first or below
// the last; 0 with no curves. curves are in creation order.
real unitLoadTransfer(const std::vector<TzCurve>& curves, real depth, real movement);

// The movements at which the unit load transfer at a depth changes slope:
// those of the curves it reads, sorted, each once.
std::vector<real> transferMovements(const std::vector<TzCurve>& curves, real depth);

struct LoadSettlementRow {
  real topLoad;     // lb / kN
  real topMovement; // in / m
  real tipLoad;     // lb / kN
  real tipMovement; // in / m
};

struct ElementRecord {
  real depth;    // of the element's midpoint from the pile top, in / m
  real load;     // average axial load in the element, lb / kN
  real movement; // of the element's midpoint, in / m
  real transfer; // unit load transfer t taken by the element, psi / kPa
};

struct SettlementResult {
  std::array<LoadSettlementRow, kTipMovementCount> rows{};
  // For each tip movement in order, one record per element from the tip up.
  std::vector<ElementRecord> elements;
  Notes notes;
};

// Solves every tip movement; od (in / m) gives the shaft perimeter.
SettlementResult SettlementSolver(const std::vector<TzCurve>& curves, const TransferCurve& tipCurve,
                                  const std::vector<PileElement>& elements, real od,
                                  const TipMovements& tipMovements);

} // namespace korva
