// The legend of a graph and the colours its curves are drawn in.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graph_plot.h"

namespace korva::plot {

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Used by legend position modulo 17.
inline constexpr std::array<Rgb, 17> PlotColors{{
    {0, 0, 0},     {0, 0, 255},     {255, 0, 0},     {0, 128, 0},     {128, 0, 128},   {128, 0, 0},
    {0, 0, 128},   {255, 0, 255},   {128, 128, 0},   {0, 128, 128},   {128, 128, 128}, {0, 255, 0},
    {128, 128, 128}, {192, 192, 192}, {192, 192, 192}, {255, 255, 0}, {0, 255, 255},
}};

inline const Rgb& PlotColor(int position) { return PlotColors[static_cast<size_t>(position) % PlotColors.size()]; }

struct LegendEntry {
  int curve = 0;       // index in the main list
  int position = 0;    // among the listed curves: the colour
  std::string text;    // legend name through onGetCaption
  bool active = true;
  int markerKind = 1;  // the curve's own marker
};

// One entry per listed curve, in main-list order.
std::vector<LegendEntry> LegendEntries(const TGraphPlot& plot);

} // namespace korva::plot
