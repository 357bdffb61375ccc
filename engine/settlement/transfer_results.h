// The load-transfer curves and the load-settlement solution as result data,
// in the units the report prints them.
#pragma once

#include <vector>

#include "model/run_result.h"
#include "settlement/pile_elements.h"
#include "settlement/settlement_solver.h"
#include "settlement/transfer_curve.h"
#include "settlement/transfer_pile.h"

namespace korva {

std::vector<CurveResult> tzCurveResults(const std::vector<TzCurve>& curves, const WorkingUnits& units);

CurveResult qwCurveResult(const TransferCurve& tipCurve, const WorkingUnits& units);

std::vector<TipMovementCase> tipMovementCases(const SettlementResult& solution, const WorkingUnits& units);

// For each element, the force its shaft takes against its movement, as the
// solution reads it: t at the element's midpoint (between the two nearest
// curves) times the perimeter and the element's length, at every movement
// where t changes slope.
std::vector<Spring> elementSprings(const std::vector<TzCurve>& curves, const std::vector<PileElement>& elements,
                                   real od);

// The tip's Q-w curve as a spring at the tip depth (in / m from the pile top).
Spring tipSpring(const TransferCurve& tipCurve, real tipDepth);

} // namespace korva
