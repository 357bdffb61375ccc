// Fixed limits of one analysis and the scalar type of the engine; the limits
// of the files it reads are shared with the window program.
//
// Engine arrays are indexed from 1, as the formulas of the methods number
// their points, segments, nodes and rows; element 0 is not used.
#pragma once

#include "common/limits.h"

namespace korva {

// The one choice of floating-point precision for the whole engine.
using real = double;

// Values that stand for "no limit" on unit friction and end bearing.
inline constexpr real kNoLimit = 9999999.0;
// Depth comparisons.
inline constexpr real kDepthTolerance = 1.0e-6;

} // namespace korva
