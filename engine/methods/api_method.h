// API RP-2A (1994): unit skin friction by the total-stress alpha rule in
// clay and K sigma'v tan(phi - 5) in sand, limited in sand by the 1994
// table of limiting skin friction, integrated over the penetration rows.
#pragma once

#include "model/run_state.h"

namespace korva {

// Adhesion factor alpha = 0.5 psi^-0.5 (psi <= 1) or 0.5 psi^-0.25 (psi > 1),
// at most 1, with psi = su / sigma'v (both floored at 1E-10).
real apiClayAlpha(real su, real sigmaV);

// Limiting unit skin friction in sand by friction angle (ksf / kPa).
real apiSandFrictionLimit(real phiDeg, bool english);

// Limiting unit end bearing in sand by friction angle (ksf / kPa).
real apiSandEndBearingLimit(real phiDeg, bool english);

// Unit skin friction of sand K sigma'v tan(phi - 5 degrees).
real apiSandUnitFriction(real k, real sigmaV, real phiDeg);

// The method routine: fills s.work for method number 4.
void apiMethod(RunState& s);

} // namespace korva
