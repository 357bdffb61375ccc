/*
 * Paints the elevation picture with one routine shared by screen, print and image. The area is
 * filled, the world rectangle is fitted to the frame's aspect, and every point goes through
 * ToPixel, offset by the frame's corner. The style sets only colours, pen width and the hatch
 * strokes, so screen and paper differ in their marks alone.
 */
#include "app/dialogs/elevation_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

namespace korva {

TElevationStyle ScreenStyle(QColor background, QColor ink) {
  TElevationStyle style;
  style.background = background;
  style.ink = ink;
  return style;
}

TElevationStyle PrintStyle() {
  TElevationStyle style;
  style.hatchCount = 10;
  style.hatchStart = 0;
  style.hatchSpacing = 50;
  style.hatchWidth = 50;
  style.hatchHeight = 70;
  style.penWidth = 12;
  return style;
}

void PaintElevation(QPainter& painter, const QRect& area, const QRect& frame, const TElevationPicture& picture,
                    const TElevationStyle& style) {
  painter.save();
  painter.fillRect(area, style.background);
  // A frame without area has no mapping, so only the background is painted; the restore still
  // balances the save.
  if (frame.width() <= 0 || frame.height() <= 0) {
    painter.restore();
    return;
  }
  const TWorldRect display = FitToWindow(picture.world, frame.width(), frame.height());
  const auto at = [&](long double x, long double y) {
    const TWorldPoint p = ToPixel(display, frame.width(), frame.height(), {x, y});
    return QPointF(frame.left() + static_cast<double>(p.x), frame.top() + static_cast<double>(p.y));
  };
  const auto depthLine = [&](long double depth) {
    const double y = at(0, depth).y();
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.left() + frame.width(), y));
    return y;
  };
  painter.setPen(QPen(style.ink, style.penWidth));
  painter.setBrush(Qt::NoBrush);
  const int textHeight = QFontMetrics(painter.font(), painter.device()).height();

  // The ground and its hatch are drawn even without layers: the view is never blank.
  const double ground = depthLine(0);
  for (int j = 1; j <= style.hatchCount; ++j) {
    // Strokes start one spacing past hatchStart. With the default style, the first stroke runs
    // from 120 to 135 px right of the frame's left and drops 5 px.
    const double x = frame.left() + style.hatchStart + style.hatchSpacing * j;
    painter.drawLine(QPointF(x, ground), QPointF(x + style.hatchWidth, ground + style.hatchHeight));
  }
  for (const TLayerBand& layer : picture.layers) {
    depthLine(layer.bottom);
    const double top = at(0, layer.top).y();
    // The label sits one text height below the layer's top line, inside its own band.
    painter.drawText(QPointF(frame.left(), top + textHeight), QString::fromStdString(layer.label));
  }

  QPolygonF pile;
  for (const TWorldPoint& corner : picture.outline) pile << at(corner.x, corner.y);
  painter.setPen(Qt::NoPen);
  painter.setBrush(style.ink);
  painter.drawPolygon(pile);
  painter.restore();
}

QImage ElevationImage(const TElevationPicture& picture, QSize size, const TElevationStyle& style) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintElevation(painter, image.rect(), image.rect(), picture, style);
  return image;
}

} // namespace korva
