// The load-transfer curves and the load-settlement solution as result data,
// in the units the report prints them.
#pragma once

#include <vector>

#include "model/run_result.h"
#include "settlement/settlement_solver.h"
#include "settlement/transfer_curve.h"
#include "settlement/transfer_pile.h"

namespace korva {

std::vector<CurveResult> tzCurveResults(const std::vector<TzCurve>& curves, const WorkingUnits& units);

CurveResult qwCurveResult(const TransferCurve& tipCurve, const WorkingUnits& units);

std::vector<TipMovementCase> tipMovementCases(const SettlementResult& solution, const WorkingUnits& units);

} // namespace korva
