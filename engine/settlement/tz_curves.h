// The t-z curve laws: a curve of ten points from the maximum unit side
// friction tmax (psi / kPa) of its depth. The family decides the shape.
#pragma once

#include "settlement/transfer_curve.h"
#include "settlement/transfer_pile.h"

namespace korva {

// Sand. API RP 2A: tmax reached at 0.1 inch. Reese/Skempton/Mosher: Mosher's
// hyperbola t = z / (z / tmax + 1 / K) in psf and inches, K by phi.
TransferCurve SandTzCurve(TransferFamily family, real tMax, real phi_deg, const WorkingUnits& units);

// Clay. API RP 2A: movements in proportion to the outside diameter od
// (in / m). Reese/Skempton/Mosher: movements fixed in inches.
TransferCurve ClayTzCurve(TransferFamily family, real tMax, real od, const WorkingUnits& units);

// Mosher's initial stiffness K (psf per inch) for a friction angle in degrees.
real mosherStiffness(real phi_deg);

} // namespace korva
