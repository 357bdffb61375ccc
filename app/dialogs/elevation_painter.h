// The elevation view's one painting routine, for the screen, a printout and
// a picture: the ground with its hatch, the layer lines with their labels
// and the pile, mapped from the view's geometry into a frame.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

#include "app/dialogs/elevation_view.h"

class QPainter;
class QPrinter;

namespace korva {

// What the view shows, in world units (ft or m, depth downward).
struct TElevationPicture {
  TPileOutline outline{};
  std::vector<TLayerBand> layers;
  TWorldRect world;
};

TElevationPicture BuildElevation(const TProgramData& project, const ProjectTables& tables);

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

// A landscape page with the job name "Soil-Pile Profile", the picture within
// 10 % to 90 % of the page; false when the printer cannot start.
bool PrintElevation(QPrinter& printer, const TElevationPicture& picture);

} // namespace korva
