// The soil-layer strip beside a depth graph: one band per layer from the
// previous layer's bottom to its own, filled by its layer code.
#pragma once

#include <string>
#include <vector>

#include "plot_mapping.h"

namespace korva::plot {

// Fills by layer code. The system's layers use clay (1) and sand (7).
enum class LayerFill {
  None,
  Clay,
  Sand,
  ForwardDiagonal,
  Cross,
  DiagonalCross,
  Horizontal,
  Vertical,
  Gravel,
  Silt,
  Peat,
  Rock,
  Fill,
};
LayerFill LayerFillOf(real code);

struct LayerBand {
  PixelRect rect;     // the band, clipped to the strip's bottom
  LayerFill fill = LayerFill::None;
  std::string label;  // the layer's legend name
  int labelCentreY = 0; // middle of the visible part of the band
  bool labelShown = false; // some of the band lies inside the strip
};

// Bands of the plot's layers in order; none without layers or when layer 0
// has no point. Bands are not clipped above; the label centre is.
std::vector<LayerBand> LayerBands(const TGraphPlot& plot, const PlotMapping& mapping, const PixelRect& strip);

} // namespace korva::plot
