// The plot window's title while the pointer moves: the graph's caption and
// the data values under the pointer, limited to the plot area.
#pragma once

#include <string>

#include "plot_mapping.h"

namespace korva::plot {

// Caption + " X: " + X + " Y: " + Y, five significant digits each.
std::string PointerReadout(const std::string& caption, const PlotMapping& mapping, PixelPoint pointer);

} // namespace korva::plot
