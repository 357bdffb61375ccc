/*
 * Turns the plot's soil layers into pixel bands for the strip beside a depth graph. The first
 * point of each layer carries its fill code in X and its bottom depth in Y. LayerFillOf maps the
 * code to a fill. LayerBands walks the layers in order, stacking each band from the previous
 * bottom (the strip top for the first) down to its own mapped depth.
 */
#include "layer_bands.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korva::plot {

LayerFill LayerFillOf(real code) {
  static constexpr std::array<LayerFill, 13> byCode{
      LayerFill::None,          LayerFill::Clay,       LayerFill::ForwardDiagonal, LayerFill::Cross,
      LayerFill::DiagonalCross, LayerFill::Horizontal, LayerFill::Vertical,        LayerFill::Sand,
      LayerFill::Gravel,        LayerFill::Silt,       LayerFill::Peat,            LayerFill::Rock,
      LayerFill::Fill};
  // Codes outside 0..12 or with a fraction give None; written as a negation, the test also sends
  // NaN to None. 7 gives Sand, 7.5 gives None.
  if (!(code >= 0 && code < byCode.size()) || code != std::floor(code)) return LayerFill::None;
  return byCode[static_cast<size_t>(code)];
}

std::vector<LayerBand> LayerBands(const TGraphPlot& plot, const PlotMapping& mapping, const PixelRect& strip) {
  std::vector<LayerBand> bands;
  if (plot.LayerCount() == 0 || plot.Layer(0).Points.empty()) return bands;
  const int bottom = strip.bottom;
  int prev = strip.top;
  for (int i = 0; i < plot.LayerCount(); ++i) {
    const TLine& layer = plot.Layer(i);
    // A layer without points gets no band and leaves prev alone, so the next band starts where the
    // last band ended.
    if (layer.Points.empty()) continue;
    const int sy = mapping.mapY(layer.Points.front().Y);
    const bool last = i + 1 == plot.LayerCount();
    LayerBand band;
    // Bottoms are exclusive, so each band but the last ends one row past sy and covers the row
    // where the next band begins; neighbouring outlines share that line.
    band.rect = {strip.left, prev, strip.right - 1, std::min(last ? sy : sy + 1, bottom)};
    band.fill = LayerFillOf(layer.Points.front().X);
    band.label = layer.LegendName();
    // Centre of the part inside the strip: prev 100, sy 300 and strip bottom 250 give 175.
    const int visibleTop = std::max(prev, strip.top), visibleBottom = std::min(sy, bottom);
    band.labelCentreY = (visibleTop + visibleBottom) / 2;
    band.labelShown = visibleBottom > visibleTop;
    bands.push_back(std::move(band));
    // prev takes the unclipped depth, so bands below the strip keep their true tops.
    prev = sy;
  }
  return bands;
}

} // namespace korva::plot
