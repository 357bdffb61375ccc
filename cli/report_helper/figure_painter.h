// A figure of the calculation report painted: a result graph by the plot
// component's own routine, with the legend box of a picture, or the pile in
// the soil profile by the elevation view's painter. One routine serves the
// SVG of the HTML and the pages of the PDF.
#pragma once

#include <QByteArray>
#include <QPainter>

#include "document/document.h"

namespace korva::doc {

// The resolution figures are laid out at.
inline constexpr int kFigurePixelsPerInch = 96;

// Paints the figure with its top-left corner at `at`, in its own size.
void PaintFigure(QPainter& painter, const Figure& figure, QPoint at);

// The figure as an SVG file.
QByteArray FigureSvg(const Figure& figure);

} // namespace korva::doc
