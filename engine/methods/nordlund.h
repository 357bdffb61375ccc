// Nordlund's method for the skin friction of a driven pile in sand, with the
// FHWA design charts digitised: the friction angle ratio delta/phi by pile
// type and displaced volume, the correction factor CF on K_delta, and
// K_delta by friction angle, taper and displaced volume.
#pragma once

#include "model/limits.h"

namespace korva {

// delta/phi for the pile type (code 1..7; a code outside reads the nearest
// curve) and the displaced volume (ft3/ft).
real nordlundDeltaOverPhi(int pileType, real volume);

// Correction factor CF on K_delta for a delta/phi ratio and phi (degrees).
real nordlundCorrectionFactor(real deltaOverPhi, real phiDeg);

// K_delta for phi (degrees), the taper angle omega (degrees) and the
// displaced volume (ft3/ft).
real nordlundKDelta(real phiDeg, real taperDeg, real volume);

// Unit skin friction K_delta CF sigma'v sin(delta + omega) / cos(omega), in
// the unit of sigma'v.
real nordlundUnitFriction(real kDelta, real correctionFactor, real sigmaV, real deltaDeg, real taperDeg);

} // namespace korva
