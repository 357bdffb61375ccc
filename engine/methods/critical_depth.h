// The critical depth for sand, below which the effective vertical stress
// that the sand rules use stops growing, and the stresses limited at it.
#pragma once

#include "methods/profile.h"

namespace korva {

// Sets the profile's critical depth by the run's option (0 by the density of
// each sand segment, 1 where the effective stress first exceeds 3,500 psf,
// 2 the user's depth; any other code reads as 0) and fills sigmaVc from
// sigmaV. Needs the effective stresses and the derived friction angles.
void limitStressesAtCriticalDepth(const ProjectInput& input, Profile& profile);

} // namespace korva
