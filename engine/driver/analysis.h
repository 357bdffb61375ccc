// The analysis after the input echo: the capacity methods in two passes,
// their tables and plot records, and the load-transfer sections.
#pragma once

#include <string>

#include "model/run_state.h"
#include "settlement/capacity_profile.h"

namespace korva {

// Everything after the input has been read: the input check, the
// soil-depth check, the input echo, the profile, the capacity methods and
// the load-transfer sections. Returns the run status.
int analyseProject(RunState& s);

// Stops a run on a problem of its input or its results: the message goes to
// the console and, as its last lines, to the report.
void stopRun(RunState& s, const std::string& message);

// The capacity methods in two passes and the load-transfer sections, on a
// built profile. Returns the run status (0, or 1 when the load-transfer
// curves cannot be built or a result is not a finite number).
int runCapacityAndSettlement(RunState& s);

// The capacity profile of the project's load-transfer method, for the
// curves: every row's skin friction as handed over (unfactored, or factored
// with the reduced-factors switch) and its tip value before the end-bearing
// resistance factor.
CapacityProfile handOver(const RunState& s);

} // namespace korva
