// Limits of the files that the window program writes and the engine reads:
// the engine's static tables are this large, so neither side goes beyond them.
#pragma once

namespace korva {

inline constexpr int kMaxSoilPoints = 80;     // two rows per layer, so 40 layers
inline constexpr int kMaxExtraTzDepths = 100; // user depths for verification t-z curves
inline constexpr int kMaxSectionRows = 100;   // cross-section area table
inline constexpr int kMaxConePoints = 1000;   // cone penetration data points
inline constexpr int kMaxSegments = 500;      // computation segments along the profile
inline constexpr int kMaxNodes = 2 * kMaxSegments;
inline constexpr int kMaxRows = kMaxSegments + 1; // penetration rows
inline constexpr int kMethodFlags = 9;            // capacity-method flags of record 8
// Capacity methods by method code 1..10: the nine of record 8 and the
// Unified CPT-based method, whose flag is in record 19.
inline constexpr int kCapacityMethods = 10;
inline constexpr int kMaxTzCurves = 90;           // load-transfer curves of one run

} // namespace korva
