// The elevation view's one painting routine, for the screen, a printout, a
// picture and the calculation report: the ground with its hatch, the layer
// lines with their labels and the pile, mapped from the view's geometry
// into a frame.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

#include "app/dialogs/elevation_view.h"

class QPainter;

namespace korva {

// The marks of a medium: where the ground's hatch strokes go and how thick the pen is.
struct TElevationStyle {
  int hatchCount = 20;
  int hatchStart = 100; // first stroke's left end from the frame's left, less one spacing
  int hatchSpacing = 20;
  int hatchWidth = 15;
  int hatchHeight = 5;
  int penWidth = 0; // 0: one device pixel
  QColor background = Qt::white;
  QColor ink = Qt::black;
};

// The screen's marks in the given colours.
TElevationStyle ScreenStyle(QColor background, QColor ink);
// Black on white, ten 70-unit strokes 50 units apart, a 12-unit pen.
TElevationStyle PrintStyle();

// Fills area with the background and draws the picture fitted into frame.
void PaintElevation(QPainter& painter, const QRect& area, const QRect& frame, const TElevationPicture& picture,
                    const TElevationStyle& style);

// The picture as the screen shows it, in an image of this size.
QImage ElevationImage(const TElevationPicture& picture, QSize size, const TElevationStyle& style);

} // namespace korva
