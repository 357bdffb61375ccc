// The common chain that turns a method's unit values into end bearing,
// soil-plug friction and tip resistance (or self weight in tension) at every
// penetration row. It runs after each method routine, for that method's
// number, and reads and writes the run state.
#pragma once

#include "driver/run_state.h"

namespace korva {

void computeUnitEndBearing(RunState& s, int methodNo);
void computeEndBearingForce(RunState& s, int methodNo);
void computePlugFriction(RunState& s, int methodNo);
void combineTip(RunState& s);
void interpolateTipRows(RunState& s);
void assembleTipRows(RunState& s, int methodNo);

// The six steps in order.
void runChain(RunState& s, int methodNo);

// Self weight of the pile (kip / kN) with its tip at depth d, buoyant below 0.1 ft / m.
real pileSelfWeight(const ProjectInput& in, real d);

// Integral of a node array over [a, b] (the part inside the profile), linear
// along each segment.
real nodeIntegral(const Profile& p, const NodeArray& values, real a, real b);

} // namespace korva
