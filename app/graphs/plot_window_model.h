// What a plot window keeps beside its plot: the full and the current
// ranges, the legend (one entry per listed curve, in order) with its font,
// and what zooming, renaming and choosing curves do to them. The window
// draws what this holds; nothing here needs a display.
#pragma once

#include <string>
#include <vector>

#include "axis_scale.h"
#include "graph_plot.h"
#include "plot_mapping.h"

namespace korva {

struct TLegendItem {
  int curve = 0;    // index in the plot's main list
  std::string text; // the curve's legend name
};

class TPlotWindowModel {
 public:
  explicit TPlotWindowModel(plot::TGraphPlot& plot) : plot_(plot) {}

  plot::TGraphPlot& Plot() { return plot_; }
  const plot::TGraphPlot& Plot() const { return plot_; }

  // Full ranges, the first 20 curves listed and the rest not, the legend
  // from the listed curves and its font from the plot's size factor. On
  // data that give no usable step the plot has no ranges and draws nothing.
  void Build();
  bool HasRanges() const { return hasRanges_; }
  const plot::AxisRanges& FullRanges() const { return full_; }
  const plot::AxisRanges& Ranges() const { return current_; }

  // A right click at p on the area: both axes twice as wide around it,
  // within the full ranges.
  void ZoomOut(const plot::PixelRect& area, plot::PixelPoint p);
  // A band released: false (nothing changes) when it has no width or height.
  bool ZoomToBand(const plot::PixelRect& area, plot::PixelPoint anchor, plot::PixelPoint corner);
  // The window title while the pointer moves over the graph.
  std::string Readout(const plot::PixelRect& area, plot::PixelPoint pointer) const;
  plot::PlotMapping Mapping(const plot::PixelRect& area) const { return {area, current_, plot_.XOnTop}; }

  const std::vector<TLegendItem>& Legend() const { return legend_; }
  // Active of the curve behind legend entry `entry`.
  void ToggleActive(int entry);

  // Legend font in points and item height in pixels for the plot's size
  // factor; the legend is entries times items high, plus 3.
  int LegendFontSize() const { return plot_.SizeFont * plot_.LegendFont / 10; }
  int ItemHeight() const { return 3 * LegendFontSize() / 2; }
  int LegendHeight() const { return static_cast<int>(legend_.size()) * ItemHeight() + 3; }

  // The screen legend's place inside the plot area, kept as it goes when
  // the window is resized: fractions of the room the legend has to move in
  // (0 at the left or top, 1 at the right or bottom). At first and after a
  // font change, the bottom-right corner.
  void PlaceLegendBottomRight() { legendX_ = legendY_ = 1; }
  // The legend, `width` by `height`, was moved to `topLeft`: it keeps the
  // nearest place inside the area.
  void KeepLegendAt(const plot::PixelRect& area, plot::PixelPoint topLeft, int width, int height);
  plot::PixelPoint LegendTopLeft(const plot::PixelRect& area, int width, int height) const;

  // The legend names of every curve, listed or not, for the legend dialog.
  std::vector<std::string> Names() const;
  // The dialog's names become the curves' names and their entries' texts.
  void ApplyNames(const std::vector<std::string>& names);
  // " yes : " for each listed curve and " no  : " for the others.
  std::vector<std::string> States() const;
  // Each curve listed as its state says; the legend follows.
  void ApplyStates(const std::vector<std::string>& states);

 private:
  void BuildLegend();

  plot::TGraphPlot& plot_;
  bool hasRanges_ = false;
  plot::AxisRanges full_, current_;
  std::vector<TLegendItem> legend_;
  double legendX_ = 1, legendY_ = 1;
};

} // namespace korva
