// Data values to device pixels and back, for one plot area and the current
// ranges. With XOnTop the Y axis grows downward from the area's top.
#pragma once

#include "axis_scale.h"
#include "plot_layout.h"

namespace korva::plot {

struct PixelPoint {
  int x = 0, y = 0;
  bool operator==(const PixelPoint&) const = default;
};

class PlotMapping {
 public:
  PlotMapping(const PixelRect& area, const AxisRanges& ranges, bool xOnTop)
      : area_(area), ranges_(ranges), xOnTop_(xOnTop) {}

  int mapX(real x) const;
  int mapY(real y) const;
  PixelPoint map(const TFloatPoint& p) const { return {mapX(p.X), mapY(p.Y)}; }
  // The data values under a pixel, for the pointer read-out; (0, 0) left or
  // right of the area.
  TFloatPoint unmap(int px, int py) const;

  const PixelRect& area() const { return area_; }
  const AxisRanges& ranges() const { return ranges_; }

 private:
  PixelRect area_;
  AxisRanges ranges_;
  bool xOnTop_;
};

} // namespace korva::plot
