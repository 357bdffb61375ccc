// The printed tables of the load-transfer sections and their plot records.
// Values arrive in the working units (in, lb, psi / m, kN, kPa); depths are
// printed in ft / m and loads in kip / kN.
#pragma once

#include <array>
#include <ostream>
#include <vector>

#include "settlement/settlement_solver.h"
#include "settlement/transfer_curve.h"
#include "settlement/transfer_pile.h"

namespace korva {

// The t-z table to the report; the curve count and the same records to the
// plot data file.
void writeTzTable(const std::vector<TzCurve>& curves, const WorkingUnits& units, std::ostream& report,
                  std::ostream& plot);

// The Q-w table, report only.
void writeQwTable(const TransferCurve& tipCurve, const WorkingUnits& units, std::ostream& report);

// The load-distribution records, plot data file only.
void writeElementRecords(const std::vector<ElementRecord>& records, const WorkingUnits& units, std::ostream& plot);

// The load versus settlement table to the report, its nine rows also to the
// plot data file.
void writeLoadSettlementTable(const std::array<LoadSettlementRow, kTipMovementCount>& rows,
                              const WorkingUnits& units, std::ostream& report, std::ostream& plot);

} // namespace korva
