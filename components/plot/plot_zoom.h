// Zooming a plot window: a band dragged with the left button zooms in, a
// right click zooms out around the click. Ranges stay within the full ones.
#pragma once

#include <optional>

#include "plot_mapping.h"

namespace korva::plot {

// A band zooms in no further than a twentieth of the full range.
inline constexpr int MaxZoom = 20;

// One axis zoomed out around a clicked value: twice as wide, at most the
// full range, and kept inside it.
AxisRange ZoomOutAxis(const AxisRange& current, const AxisRange& full, real clicked);

// One axis zoomed in to the values under a band's two edges, widened to a
// twentieth of the full range when narrower, around the band's middle and
// shifted inside the full range.
AxisRange ZoomInAxis(const AxisRange& full, real a, real b);

// The pixel limited to the plot area.
PixelPoint LimitToArea(const PixelRect& area, PixelPoint p);

// Right click at pixel p: both axes zoomed out.
AxisRanges ZoomOut(const PlotMapping& current, const AxisRanges& full, PixelPoint p);

// A band from anchor to corner (pixels): none when it has no width or no
// height, else the ranges under it.
std::optional<AxisRanges> ZoomToBand(const PlotMapping& current, const AxisRanges& full, PixelPoint anchor,
                                     PixelPoint corner);

} // namespace korva::plot
