// The revised lambda method: the skin friction of a pile penetrating to L is
// lambda (mean sigma'v + 2 mean s) perimeter L, with lambda from a pile-soil
// stiffness ratio and the strength-to-stress ratio.
#pragma once

#include "model/run_state.h"

namespace korva {

// Stiffness ratio pi2 = pi OD L^2 s / (w E A), dimensionless, with the
// reference displacement w = 0.1 in (2.54 mm) and A the pile's section
// area; L in ft / m, the mean strength s in ksf / kPa.
real lambdaStiffnessRatio(const ProjectInput& in, real penetration, real meanStrength);

// lambda: 0 without stiffness ratio (no strength yet), otherwise
// 0.178 - 0.016 ln pi2 where the mean strength is below 0.4 of the mean
// stress, 0.232 - 0.032 ln pi2 from there on, and at least 0.14.
real lambdaCoefficient(real stiffnessRatio, real meanStrength, real meanStress);

} // namespace korva
