// Renders a graph with QPainter: the one routine behind the window, the
// printer and the pictures (PNG, SVG, PDF).
#pragma once

#include <QPainter>

#include "axis_scale.h"
#include "plot_layout.h"

namespace korva::plot {

// Paints the graph of `plot` at `ranges` into the frame's region and returns
// the layout it used (the window maps the pointer through its area). Text
// is Times New Roman (Liberation Serif where that is missing), 14 pixels at
// 96 pixels per inch scaled to the frame's resolution.
PlotLayout PaintPlot(QPainter& painter, const TGraphPlot& plot, const RenderFrame& frame, const AxisRanges& ranges);

} // namespace korva::plot
