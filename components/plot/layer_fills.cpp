/*
 * Paints the square black-on-white tiles for the layer fills. LayerFillTile makes a white image,
 * sets an antialiased black pen that grows with the tile size and hands the fill to its drawing
 * routine. Each routine draws in tile coordinates from 0 to size. Hatching runs past the edges so
 * lines continue into the next tile. The scattered fills take their positions from a fresh
 * Scatter, which always starts from the same state, so a tile looks the same each time it is made.
 */
#include "layer_fills.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>

namespace korva::plot {
namespace {

// Positions that look scattered yet are the same on every run.
class Scatter {
 public:
  double next() {
    // One step of a 64-bit linear congruential generator; unsigned arithmetic wraps.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits are scaled to a double in [0, 1).
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
  }

 private:
  std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

// Eight lines across a tile, drawn over a margin so that they meet across
// tile edges; slanted by dxPerDy unless horizontal.
void hatch(QPainter& p, int size, double dxPerDy, bool horizontal) {
  constexpr int perTile = 8;
  const double gap = static_cast<double>(size) / perTile;
  // Lines from -8 to 16 gaps span from -size to 2*size, so lines slanted by ±1 still cross the
  // whole tile. Positions repeat every size because size is eight gaps: for size 80, lines sit at
  // 5, 15, and so on, and match across tile edges.
  for (int n = -perTile; n <= 2 * perTile; ++n) {
    const double at = n * gap + gap / 2;
    if (horizontal) p.drawLine(QPointF(0, at), QPointF(size, at));
    else p.drawLine(QPointF(at, 0), QPointF(at + dxPerDy * size, size));
  }
}

void drawSand(QPainter& p, int size) {
  Scatter s;
  // Dot radius is 1/80 of the tile; 90 filled dots follow.
  const double r = size / 80.0;
  p.setBrush(Qt::black);
  for (int n = 0; n < 90; ++n) p.drawEllipse(QPointF(s.next() * size, s.next() * size), r, r);
}

void drawClay(QPainter& p, int size) {
  // Short horizontal dashes in staggered rows.
  const int rows = 8, dash = size / 5;
  for (int row = 0; row < rows; ++row) {
    const double y = (row + 0.5) * size / rows;
    // Odd rows shift by a quarter tile. Dashes start one tile to the left so shifted rows still
    // reach the left edge: for size 80, even rows start at -80, -40, 0 and 40, odd rows at -60,
    // -20, 20 and 60.
    const int offset = (row % 2) * size / 4;
    for (int x = offset - size; x < size; x += size / 2)
      p.drawLine(QPointF(x, y), QPointF(x + dash, y));
  }
}

void drawGravel(QPainter& p, int size) {
  Scatter s;
  p.setBrush(Qt::NoBrush);
  for (int n = 0; n < 14; ++n) {
    // Radius is 3% to 6% of the tile, and each stone is 0.8 as tall as it is wide.
    const double r = size * (0.03 + 0.03 * s.next());
    p.drawEllipse(QPointF(s.next() * size, s.next() * size), r, r * 0.8);
  }
}

void drawSilt(QPainter& p, int size) {
  // Silt is the clay dashes plus 30 small filled dots.
  drawClay(p, size);
  Scatter s;
  p.setBrush(Qt::black);
  for (int n = 0; n < 30; ++n) p.drawEllipse(QPointF(s.next() * size, s.next() * size), size / 90.0, size / 90.0);
}

void drawPeat(QPainter& p, int size) {
  // Tufts of grass.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      // A 4 by 4 grid of tufts; odd rows shift half a column. Each tuft has three strokes rising
      // from its base.
      const double x = (col + 0.5 + (row % 2) * 0.5) * size / 4, y = (row + 0.7) * size / 4;
      p.drawLine(QPointF(x, y), QPointF(x - size / 24.0, y - size / 12.0));
      p.drawLine(QPointF(x, y), QPointF(x, y - size / 10.0));
      p.drawLine(QPointF(x, y), QPointF(x + size / 24.0, y - size / 12.0));
    }
}

void drawRock(QPainter& p, int size) {
  // Courses of blocks.
  const int courses = 4;
  for (int c = 0; c < courses; ++c) {
    const double top = c * size / courses;
    p.drawLine(QPointF(0, top), QPointF(size, top));
    // Joints come every half tile and shift a quarter tile on odd courses, as in a brick bond.
    const double shift = (c % 2) * size / 4.0;
    for (double x = shift; x < size; x += size / 2.0) p.drawLine(QPointF(x, top), QPointF(x, top + size / courses));
  }
}

void drawFill(QPainter& p, int size) {
  // Scattered crosses of made ground.
  Scatter s;
  // Each cross has arms of size/30 in each direction; there are 16 crosses.
  const double a = size / 30.0;
  for (int n = 0; n < 16; ++n) {
    const QPointF c(s.next() * size, s.next() * size);
    p.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
    p.drawLine(c + QPointF(-a, a), c + QPointF(a, -a));
  }
}

} // namespace

QImage LayerFillTile(LayerFill fill, int size) {
  // No tile for None or for a size below 1.
  if (fill == LayerFill::None || size < 1) return {};
  QImage tile(size, size, QImage::Format_RGB32);
  // If the image could not be allocated, the null image is returned.
  if (tile.isNull()) return tile;
  tile.fill(Qt::white);
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  // Pen width is size/80, but at least one pixel.
  p.setPen(QPen(Qt::black, std::max(1.0, size / 80.0)));
  switch (fill) {
    case LayerFill::None: break;
    case LayerFill::Clay: drawClay(p, size); break;
    case LayerFill::Sand: drawSand(p, size); break;
    // dxPerDy 0 without horizontal gives vertical lines, so Cross is vertical plus horizontal
    // hatching.
    case LayerFill::ForwardDiagonal: hatch(p, size, 1, false); break;
    case LayerFill::Cross:
      hatch(p, size, 0, false);
      hatch(p, size, 0, true);
      break;
    case LayerFill::DiagonalCross:
      hatch(p, size, 1, false);
      hatch(p, size, -1, false);
      break;
    case LayerFill::Horizontal: hatch(p, size, 0, true); break;
    case LayerFill::Vertical: hatch(p, size, 0, false); break;
    case LayerFill::Gravel: drawGravel(p, size); break;
    case LayerFill::Silt: drawSilt(p, size); break;
    case LayerFill::Peat: drawPeat(p, size); break;
    case LayerFill::Rock: drawRock(p, size); break;
    case LayerFill::Fill: drawFill(p, size); break;
  }
  return tile;
}

} // namespace korva::plot
