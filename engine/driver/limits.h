// Fixed limits of one analysis and the scalar type of the engine.
//
// Engine arrays are indexed from 1, as the formulas of the methods number
// their points, segments, nodes and rows; element 0 is not used.
#pragma once

namespace korva {

// The one choice of floating-point precision for the whole engine.
using real = double;

inline constexpr int kMaxSoilPoints = 80;     // two rows per layer, so 40 layers
inline constexpr int kMaxExtraTzDepths = 100; // user depths for verification t-z curves
inline constexpr int kMaxSectionRows = 100;   // cross-section area table
inline constexpr int kMaxConePoints = 1000;   // cone penetration data points
inline constexpr int kMaxSegments = 500;      // computation segments along the profile
inline constexpr int kMaxNodes = 2 * kMaxSegments;
inline constexpr int kMaxRows = kMaxSegments + 1; // penetration rows
inline constexpr int kMethodFlags = 9;
inline constexpr int kMaxTzCurves = 90;

// Values that stand for "no limit" on unit friction and end bearing.
inline constexpr real kNoLimit = 9999999.0;
// Depth comparisons.
inline constexpr real kDepthTolerance = 1.0e-6;

} // namespace korva
