/*
 * Zoom arithmetic on data ranges: pixels pass through the current PlotMapping to data values, and
 * each axis is then zoomed on its own within its full range.
 */
#include "plot_zoom.h"

#include <algorithm>

namespace korva::plot {

AxisRange ZoomOutAxis(const AxisRange& current, const AxisRange& full, real clicked) {
  // The half-width h is the current width, capped at half the full width. For example, current
  // 10..20, full 0..100 and a click at 95 give h 10; c clamps to 90, so the range is 80..100.
  const real h = std::min(current.max - current.min, (full.max - full.min) / 2);
  const real c = std::clamp(clicked, full.min + h, full.max - h);
  return {c - h, c + h};
}

AxisRange ZoomInAxis(const AxisRange& full, real a, real b) {
  AxisRange r{std::min(a, b), std::max(a, b)};
  const real width = (full.max - full.min) / MaxZoom;
  if (r.max - r.min >= width) return r;
  const real middle = (r.min + r.max) / 2;
  r = {middle - width / 2, middle + width / 2};
  // A widened band that crosses an end of the full range is moved flush to that end. For example,
  // full 0..100 gives width 5; a band 1..2 becomes -1..4 and then 0..5.
  if (r.min < full.min) r = {full.min, full.min + width};
  else if (r.max > full.max) r = {full.max - width, full.max};
  return r;
}

PixelPoint LimitToArea(const PixelRect& area, PixelPoint p) {
  return {std::clamp(p.x, area.left, std::max(area.left, area.right)),
          std::clamp(p.y, area.top, std::max(area.top, area.bottom))};
}

AxisRanges ZoomOut(const PlotMapping& current, const AxisRanges& full, PixelPoint p) {
  const TFloatPoint at = current.unmap(p.x, p.y);
  return {ZoomOutAxis(current.ranges().x, full.x, at.X), ZoomOutAxis(current.ranges().y, full.y, at.Y)};
}

std::optional<AxisRanges> ZoomToBand(const PlotMapping& current, const AxisRanges& full, PixelPoint anchor,
                                     PixelPoint corner) {
  if (corner.x == anchor.x || corner.y == anchor.y) return std::nullopt;
  const PixelPoint c = LimitToArea(current.area(), corner);
  const TFloatPoint a = current.unmap(anchor.x, anchor.y), b = current.unmap(c.x, c.y);
  return AxisRanges{ZoomInAxis(full.x, a.X, b.X), ZoomInAxis(full.y, a.Y, b.Y)};
}

} // namespace korva::plot
