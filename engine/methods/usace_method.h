// The USACE method (EM 1110-2-2906): alpha stepped by the undrained shear
// strength in clay, K sigma'v tan(delta) in sand with delta by pile type and
// the stress held constant below the critical depth.
#pragma once

#include <optional>

#include "model/run_state.h"

namespace korva {

// Adhesion factor: 1 up to su = 0.5 ksf (24 kPa), falling linearly to 0.5
// at 1.5 ksf (72 kPa), 0.5 beyond.
real usaceClayAlpha(real su, bool english);

// Pile-soil friction angle delta (degrees) for the pile type and phi.
real usaceInterfaceAngle(int pileType, real phiDeg);

// The critical depth at 3,500 psf (168 kPa): the bottom of the first sand
// segment whose bottom stress exceeds it; none when no sand segment does.
std::optional<real> usaceCriticalDepthAtStress(const ProjectInput& in, const Profile& p);

} // namespace korva
