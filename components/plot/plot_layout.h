// Where a graph goes on its target: the region it may use, the plot area
// that holds the curves and the layer strip beside a depth graph. All in
// device pixels; integer divisions truncate.
#pragma once

#include "graph_plot.h"

namespace korva::plot {

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const PixelRect&) const = default;
};

// The screen shows the window; the printer the page less its margins; a
// picture (PNG, SVG, PDF) a whole image. Printer and picture carry a legend box.
enum class RenderTarget { Screen, Printer, Picture };

struct RenderFrame {
  RenderTarget target = RenderTarget::Screen;
  PixelRect region;
  int dx = 96, dy = 96; // dots per inch across and down
};

struct PlotLayout {
  PixelRect area;  // the curves
  PixelRect strip; // the layer strip; empty without ShowLayers
};

// Height of the text base: 14 pixels at 96 pixels per inch, scaled to dy.
int TextBase(int dy);
// H, the text height the layout reserves: the base times SizeFont tenths.
int TextHeight(const TGraphPlot& plot, int dy);

PlotLayout MakeLayout(const TGraphPlot& plot, const RenderFrame& frame);

// The printed region from the page setup: margins in thousandths of an inch,
// each raised to at least the unprintable offset on its axis; the page's
// printable size and offsets in device pixels.
struct PageGeometry {
  int marginLeft = 1000, marginTop = 1000, marginRight = 1000, marginBottom = 1000;
  int offsetX = 0, offsetY = 0;           // unprintable border
  int printableWidth = 0, printableHeight = 0;
  int dx = 600, dy = 600;
};
PixelRect PrinterRegion(const PageGeometry& page);

} // namespace korva::plot
