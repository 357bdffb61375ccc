#include "plot_layout.h"

#include <algorithm>
#include <cmath>

namespace korva::plot {

int TextBase(int dy) { return static_cast<int>(std::lround(14.0 * dy / 96.0)); }

int TextHeight(const TGraphPlot& plot, int dy) { return TextBase(dy) * plot.SizeFont / 10; }

PlotLayout MakeLayout(const TGraphPlot& plot, const RenderFrame& frame) {
  const PixelRect& r = frame.region;
  const int dx = frame.dx, dy = frame.dy;
  const int H = TextHeight(plot, dy);
  // A caption and its tick labels. The printer's rule takes dx for both axes.
  const int captionBand = 2 * H + dx / 8 + H / 8;
  const int captionBandDown = 2 * H + dy / 8 + H / 8;
  const bool titled = !plot.Title.empty();
  const bool titleOnTop = plot.TitleAt == TitlePlace::Top;
  PlotLayout out;
  PixelRect& a = out.area;
  if (frame.target == RenderTarget::Printer) {
    a.left = r.left + captionBand;
    a.right = r.right;
    a.top = plot.XOnTop ? r.top + captionBand : r.top;
    a.bottom = plot.XOnTop ? r.bottom : r.bottom - captionBand;
    if (titled) {
      if (titleOnTop) a.top += dy / 4;
      else a.bottom -= dy / 2;
    }
  } else {
    // The screen's rule; a picture makes room for a title the same way.
    a.left = r.left + captionBand;
    a.right = r.right - dx / 4 - H / 2;
    if (plot.XOnTop) {
      a.top = r.top + captionBandDown;
      a.bottom = r.bottom - dy / 4 - H / 2;
    } else {
      a.top = r.top + H / 2 + dy / 4;
      a.bottom = r.bottom - captionBandDown;
    }
    if (titled) {
      if (titleOnTop) a.top += H / 8 + H;
      else a.bottom -= H;
    }
  }
  if (plot.ShowLayers) {
    // An inch on every target: at half an inch a picture's strip is too
    // narrow for its labels.
    const int oldRight = a.right;
    a.right -= dx;
    out.strip = {a.right + dx / 5, a.top, oldRight, a.bottom};
  }
  return out;
}

PixelRect PrinterRegion(const PageGeometry& page) {
  const auto pixels = [](int thousandths, int resolution, int offset) {
    return std::max(static_cast<int>(std::lround(thousandths * static_cast<double>(resolution) / 1000)), offset);
  };
  const int left = pixels(page.marginLeft, page.dx, page.offsetX);
  const int top = pixels(page.marginTop, page.dy, page.offsetY);
  const int right = pixels(page.marginRight, page.dx, page.offsetX);
  const int bottom = pixels(page.marginBottom, page.dy, page.offsetY);
  return {left - page.offsetX, top - page.offsetY, page.printableWidth + page.offsetX - right,
          page.printableHeight + page.offsetY - bottom};
}

} // namespace korva::plot
