#include "figure_painter.h"

#include <QBuffer>
#include <QSvgGenerator>

#include "app/dialogs/elevation_painter.h"
#include "axis_scale.h"
#include "paint_plot.h"

namespace korva::doc {
namespace {

// Room around the elevation view's picture inside its figure, and the size of its labels.
constexpr int kElevationMargin = 6;
constexpr int kElevationTextPixels = 11;

// The elevation view's screen marks, black on white, with as many hatch
// strokes as the figure's width holds.
TElevationStyle elevationStyle(int width) {
  TElevationStyle style = ScreenStyle(Qt::white, Qt::black);
  style.hatchCount = std::max(1, (width - style.hatchStart - style.hatchWidth) / style.hatchSpacing);
  return style;
}

void paintGraph(QPainter& painter, const plot::TGraphPlot& graph, const QRect& area) {
  const std::optional<plot::AxisRanges> ranges = plot::FullRanges(graph);
  if (!ranges) {
    // No usable range, as a plot window would not open: the box says so.
    painter.fillRect(area, Qt::white);
    painter.drawText(area, Qt::AlignCenter, "No values to draw");
    return;
  }
  const plot::RenderFrame frame{plot::RenderTarget::Picture, {area.left(), area.top(), area.right() + 1, area.bottom() + 1},
                                kFigurePixelsPerInch, kFigurePixelsPerInch};
  plot::PaintPlot(painter, graph, frame, *ranges);
}

} // namespace

void PaintFigure(QPainter& painter, const Figure& figure, QPoint at) {
  painter.save();
  painter.translate(at);
  const QRect area(0, 0, figure.width, figure.height);
  painter.setClipRect(area);
  if (figure.graph) paintGraph(painter, *figure.graph, area);
  if (figure.elevation) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kElevationTextPixels);
    painter.setFont(font);
    PaintElevation(painter, area, area.adjusted(kElevationMargin, kElevationMargin, -kElevationMargin, -kElevationMargin),
                   *figure.elevation, elevationStyle(figure.width));
  }
  painter.restore();
}

QByteArray FigureSvg(const Figure& figure) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(figure.width, figure.height));
  svg.setViewBox(QRect(0, 0, figure.width, figure.height));
  svg.setResolution(kFigurePixelsPerInch);
  svg.setTitle(QString::fromStdString(figure.caption));
  QPainter painter(&svg);
  PaintFigure(painter, figure, QPoint(0, 0));
  painter.end();
  return bytes;
}

} // namespace korva::doc
