// The load-transfer sections of the report and the plot data file: the
// load-distribution and load-settlement analysis, and the t-z curves at the
// depths the user lists for verification.
#pragma once

#include <ostream>

#include "model/profile.h"
#include "model/project_input.h"
#include "model/run_result.h"
#include "settlement/capacity_profile.h"

namespace korva {

// What the sections return besides 0: the results hold a value that is not
// a finite number (model/finite_results.h); nothing is written.
inline constexpr int kSectionNotFinite = 2;

// Writes the load-distribution and load-settlement section to the report and
// its records to the plot data file. Returns 0, 1 when the profile needs
// more than 90 t-z curves (the message then goes to the console and nothing
// is written), or kSectionNotFinite. Notes on data the analysis had to work
// around go to the console. The curves and the solution also go to
// `result`, and with `withSprings` the springs of the elements and the tip.
int LoadSettlementSection(const ProjectInput& input, const Profile& profile, const CapacityProfile& capacity,
                          std::ostream& report, std::ostream& plot, std::ostream& console,
                          LoadTransferResult& result, bool withSprings = false);

// The t-z curves at the user's extra depths, when there are any: its banner
// and t-z table to the report, the curves to the plot data file. Every
// listed depth gets its curve, so it returns 0. The curves also go to
// result.tzExtra.
int VerificationCurveSection(const ProjectInput& input, const Profile& profile, const CapacityProfile& capacity,
                             std::ostream& report, std::ostream& plot, std::ostream& console,
                             LoadTransferResult& result);

} // namespace korva
