/*
 * Chooses curve marker kinds and computes marker outlines as closed vertex lists around a centre,
 * scaled by dx and dy.
 */
#include "markers.h"

#include <cmath>
#include <numbers>

namespace korva::plot {

int MarkerKind(int curveIndex) {
  const int k = curveIndex + 1;
  // Curve index 10 gives k 11, which wraps to kind 1; index 9 keeps kind 10.
  return k > MarkerKinds ? (k - 1) % MarkerKinds + 1 : k;
}

std::vector<PixelPoint> MarkerOutline(int kind, PixelPoint at, int dx, int dy) {
  constexpr double pi = std::numbers::pi;
  // The default is a regular k-gon starting at theta 0, where sin is 0 and cos is 1, so the first
  // vertex is straight above. Kind 1 starts at pi, which puts a vertex straight below.
  double start = 0, turn = 2 * pi / kind;
  if (kind == 1) {
    start = pi;
    turn = 2 * pi / 3;
  } else if (kind == 2) {
    start = pi / 4;
    turn = pi / 2;
  }
  const int sides = kind == 1 ? 3 : kind == 2 ? 4 : kind;
  std::vector<PixelPoint> outline;
  outline.reserve(static_cast<size_t>(sides) + 1);
  // Builds sides + 1 vertices; the last one repeats the first and closes the outline.
  for (int n = 0; n <= sides; ++n) {
    const double theta = start + n * turn;
    // The offsets are dx/32 and dy/32 scaled by sin and cos, rounded to whole pixels; y is
    // subtracted so positive cos points up.
    outline.push_back({at.x + static_cast<int>(std::lround(std::sin(theta) * dx / 32)),
                       at.y - static_cast<int>(std::lround(std::cos(theta) * dy / 32))});
  }
  return outline;
}

} // namespace korva::plot
