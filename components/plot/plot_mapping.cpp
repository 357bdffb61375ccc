#include "plot_mapping.h"

#include <algorithm>
#include <cmath>

namespace korva::plot {
namespace {

// Far beyond any target yet within int: a point far outside a zoomed range
// still lands off the area, without overflow.
constexpr real PixelLimit = 1e8L;

int roundPixels(real v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::llround(std::clamp(v, -PixelLimit, PixelLimit)));
}

real fraction(real v, const AxisRange& r) { return (v - r.min) / (r.max - r.min); }

} // namespace

int PlotMapping::mapX(real x) const {
  return roundPixels(fraction(x, ranges_.x) * area_.width()) + area_.left;
}

int PlotMapping::mapY(real y) const {
  const int c = roundPixels(fraction(y, ranges_.y) * area_.height());
  return xOnTop_ ? area_.top + c : area_.bottom - c;
}

TFloatPoint PlotMapping::unmap(int px, int py) const {
  if (px < area_.left || px > area_.right || area_.width() == 0 || area_.height() == 0) return {};
  const real fx = static_cast<real>(px - area_.left) / area_.width();
  const real fy = static_cast<real>(xOnTop_ ? py - area_.top : area_.bottom - py) / area_.height();
  return {ranges_.x.min + fx * (ranges_.x.max - ranges_.x.min), ranges_.y.min + fy * (ranges_.y.max - ranges_.y.min)};
}

} // namespace korva::plot
