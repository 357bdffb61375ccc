// Curve markers: ten outline shapes that repeat from the eleventh curve on.
#pragma once

#include <vector>

#include "plot_mapping.h"

namespace korva::plot {

inline constexpr int MarkerKinds = 10;

// Kind of the marker of curve i (0-based): i + 1, wrapped to 1..10.
int MarkerKind(int curveIndex);

// The outline of a marker of kind 1 to 10 at (sx, sy), its vertices in
// drawing order, the last one closing the shape. Its radius is 1/32 inch.
// 1: triangle with a vertex straight below; 2: square with level sides;
// k = 3 to 10: regular k-sided outline with a vertex straight above.
std::vector<PixelPoint> MarkerOutline(int kind, PixelPoint at, int dx, int dy);

} // namespace korva::plot
