/*
 * Paints one graph into a QPainter for the screen, the printer or a picture. PaintPlot makes a
 * one-shot Painter, which derives the layout, the data-to-pixel mapping, text size and line width
 * from the plot and the frame. paint fills the region white; if the region is at least dx by dy it
 * draws captions, ticks, curves, the legend box (not on screen), the layer strip and finally the
 * frame. Where the paint engine cannot clip (SVG), curves and markers are cut to the plot area by
 * hand.
 */
#include "paint_plot.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "axis_unit_label.h"
#include "label_format.h"
#include "layer_bands.h"
#include "layer_fills.h"
#include "legend_entries.h"
#include "markers.h"
#include "plot_mapping.h"

namespace korva::plot {
namespace {

// The values are QFont's own weights, so graphFont can cast them directly.
enum class Weight { Normal = QFont::Normal, Bold = QFont::Bold };

QFont graphFont(int pixelSize, Weight weight) {
  QFont font;
  font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(std::max(1, pixelSize));
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

QColor toQColor(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

// The rectangle a Windows-style (left, top, right, bottom) outline covers:
// right and bottom exclusive.
QRect outlineRect(int left, int top, int right, int bottom) { return QRect(left, top, right - left - 1, bottom - top - 1); }

// PixelRect right and bottom are exclusive; a QRect's bottom-right corner is inclusive.
QRect toQRect(const PixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

QPointF toQPointF(const PixelPoint& p) { return QPointF(p.x, p.y); }

// SVG keeps no clipping: there what falls outside is left out by hand.
bool clipsItself(const QPainter& painter) {
  // A painter without an engine also counts as not clipping, so clipping is then done by hand.
  return painter.paintEngine() && painter.paintEngine()->type() != QPaintEngine::SVG;
}

// Part of segment a-b inside rect (Liang-Barsky); none when it misses.
std::optional<std::pair<QPointF, QPointF>> clipSegment(QPointF a, QPointF b, const QRectF& r) {
  // t runs from 0 at a to 1 at b. Each axis narrows [t0, t1] to where the segment lies between the
  // bounds. For a = (0,5), b = (20,5) and x in 0..10, t1 becomes 0.5, giving (0,5)-(10,5).
  double t0 = 0, t1 = 1;
  const double d[2] = {b.x() - a.x(), b.y() - a.y()};
  const double lo[2] = {r.left() - a.x(), r.top() - a.y()};
  const double hi[2] = {r.right() - a.x(), r.bottom() - a.y()};
  for (int axis = 0; axis < 2; ++axis) {
    // A segment parallel to this axis is either wholly inside its bounds or missed.
    if (d[axis] == 0) {
      if (lo[axis] > 0 || hi[axis] < 0) return std::nullopt;
      continue;
    }
    double ta = lo[axis] / d[axis], tb = hi[axis] / d[axis];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return std::nullopt;
  }
  return std::pair{a + t0 * (b - a), a + t1 * (b - a)};
}

// A polyline cut to the visible pieces inside rect, in order.
std::vector<QPolygonF> clipPolyline(const QPolygonF& line, const QRectF& rect) {
  std::vector<QPolygonF> pieces;
  for (qsizetype j = 1; j < line.size(); ++j) {
    const auto part = clipSegment(line[j - 1], line[j], rect);
    if (!part) continue;
    // A new piece starts when the clipped start is not the previous end, which happens when the
    // curve leaves the area and comes back.
    if (pieces.empty() || pieces.back().back() != part->first)
      pieces.push_back(QPolygonF{part->first});
    pieces.back() << part->second;
  }
  return pieces;
}

class Painter {
 public:
  // Line width is (round(dx/300) + 1) * WidthLine: dx 96 gives WidthLine, dx 600 gives 3 *
  // WidthLine. SizeFont 10 keeps TextBase unchanged.
  Painter(QPainter& p, const TGraphPlot& plot, const RenderFrame& frame, const AxisRanges& ranges)
      : p_(p), plot_(plot), frame_(frame), layout_(MakeLayout(plot, frame)),
        map_(layout_.area, ranges, plot.XOnTop), H_(TextHeight(plot, frame.dy)),
        textSize_(TextBase(frame.dy) * plot.SizeFont / 10),
        lineWidth_((static_cast<int>(std::lround(frame.dx / 300.0)) + 1) * plot.WidthLine),
        clips_(clipsItself(p)) {}

  PlotLayout paint() {
    const PixelRect& r = frame_.region;
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(Qt::white);
    p_.drawRect(toQRect(r));
    // A region smaller than dx by dy is only cleared.
    if (r.width() >= frame_.dx && r.height() >= frame_.dy) {
      captions();
      ticks();
      curves();
      if (frame_.target != RenderTarget::Screen) legendBox();
      if (plot_.ShowLayers) layerStrip();
      plotFrame();
    }
    p_.restore();
    return layout_;
  }

 private:
  // Text with its top-left corner at (x, top).
  void text(int x, int top, const QString& s) { p_.drawText(QPointF(x, top + p_.fontMetrics().ascent()), s); }

  // Text turned 90 degrees to read upward, starting at (x, y): its top faces left.
  void upwardText(int x, int y, const QString& s) {
    p_.save();
    p_.translate(x, y);
    // Translating first makes (x, y) the pivot; -90 degrees reads bottom to top.
    p_.rotate(-90);
    text(0, 0, s);
    p_.restore();
  }

  // A straight line as a path: in SVG only curves become polylines.
  void segment(int x1, int y1, int x2, int y2) {
    QPainterPath path(QPointF(x1, y1));
    path.lineTo(x2, y2);
    p_.drawPath(path);
  }

  int textWidth(const QString& s) const { return p_.fontMetrics().horizontalAdvance(s); }
  int textHeight() const { return p_.fontMetrics().height(); }

  QString captionText(const std::string& caption, const std::string& units) const {
    std::string s = caption;
    // Units go in parentheses through AxisUnitLabel in the plot's unit system; empty units leave
    // the caption alone.
    if (!units.empty()) s += " (" + AxisUnitLabel(units, plot_.Units()) + ")";
    return QString::fromStdString(s);
  }

  void captions() {
    const PixelRect& r = frame_.region;
    p_.setFont(graphFont(textSize_, Weight::Bold));
    p_.setPen(Qt::black);
    const bool titled = !plot_.Title.empty();
    const bool titleOnTop = plot_.TitleAt == TitlePlace::Top;
    const int T = textHeight();
    const auto centred = [&](const QString& s) { return (r.left + r.right - textWidth(s)) / 2; };

    const QString x = captionText(plot_.XCaption, plot_.XUnits);
    // When the title shares the X caption's edge, the caption moves clear of it by H + H/8.
    if (plot_.XOnTop) text(centred(x), r.top + (titled && titleOnTop ? H_ / 8 + H_ : 0), x);
    else text(centred(x), r.bottom - T - (titled && !titleOnTop ? H_ / 8 + H_ : 0), x);
    if (titled) {
      const QString title = QString::fromStdString(plot_.Title);
      text(centred(title), titleOnTop ? r.top : r.bottom - T, title);
    }
    const QString y = captionText(plot_.YCaption, plot_.YUnits);
    // Upward text starts at its lower end, so half its width below the middle centres it.
    upwardText(r.left, (r.top + r.bottom + textWidth(y)) / 2, y);
  }

  void ticks() {
    const PixelRect& a = layout_.area;
    // Roughly one tick interval per six text heights: a width of 600 with H 20 gives 5.
    const int nx = std::abs(a.width()) / (6 * H_), ny = std::abs(a.height()) / (6 * H_);
    if (H_ <= 0 || nx == 0 || ny == 0) return;
    p_.setFont(graphFont(textSize_, Weight::Normal));
    p_.setBrush(Qt::NoBrush);
    const QPen solid(Qt::black, 1), dotted(Qt::black, 1, Qt::DotLine);
    const int T = textHeight(), dx = frame_.dx, dy = frame_.dy;

    // Ticks sit at k * minor for k from kmin to kmax; major ones get a dotted grid line and a
    // label.
    const AxisTicks tx = ChooseTicks(map_.ranges().x, nx);
    if (!tx.empty())
      for (long long k = tx.kmin; k <= tx.kmax; ++k) {
        const real v = k * tx.minor;
        const int sx = map_.mapX(v);
        // Ticks that map outside the area are skipped.
        if (sx < a.left || sx > a.right) continue;
        if (AxisTicks::isMajor(k)) {
          p_.setPen(dotted);
          segment(sx, a.top, sx, a.bottom);
          p_.setPen(solid);
          const QString label = QString::fromStdString(FormatGeneral(v, TickLabelDigits));
          // Labels are centred on the tick, above the area when XOnTop and below it otherwise.
          text(sx - textWidth(label) / 2, plot_.XOnTop ? a.top - T - dy / 32 : a.bottom + dy / 16, label);
        }
        p_.setPen(solid);
        // Tick marks reach dy/16 into the area from the axis side.
        if (plot_.XOnTop) segment(sx, a.top, sx, a.top + dy / 16);
        else segment(sx, a.bottom, sx, a.bottom - dy / 16);
      }

    const AxisTicks ty = ChooseTicks(map_.ranges().y, ny);
    if (!ty.empty())
      for (long long k = ty.kmin; k <= ty.kmax; ++k) {
        const real v = k * ty.minor;
        const int sy = map_.mapY(v);
        if (sy < a.top || sy > a.bottom) continue;
        if (AxisTicks::isMajor(k)) {
          p_.setPen(dotted);
          segment(a.left, sy, a.right, sy);
          p_.setPen(solid);
          const QString label = QString::fromStdString(FormatGeneral(v, TickLabelDigits));
          // Y labels are turned upward and centred on the tick, left of the area.
          upwardText(a.left - T - dx / 32, sy + textWidth(label) / 2, label);
        }
        p_.setPen(solid);
        segment(a.left, sy, a.left + dx / 16, sy);
      }
  }

  void marker(int kind, PixelPoint at) {
    // Without engine clipping, a marker whose centre lies outside is dropped whole; with clipping,
    // markers at the edge are cut.
    if (!clips_ && !inside(at)) return;
    QPainterPath outline;
    const std::vector<PixelPoint> vertices = MarkerOutline(kind, at, frame_.dx, frame_.dy);
    outline.moveTo(toQPointF(vertices.front()));
    for (size_t n = 1; n < vertices.size(); ++n) outline.lineTo(toQPointF(vertices[n]));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(outline);
  }

  bool inside(PixelPoint at) const {
    const PixelRect& a = layout_.area;
    return at.x >= a.left && at.x <= a.right && at.y >= a.top && at.y <= a.bottom;
  }

  void curves() {
    // Nothing is drawn when curve 0 has fewer than two points.
    if (plot_.CurveCount() == 0 || plot_.PointCount() <= 1) return;
    const QRectF area(QPointF(layout_.area.left, layout_.area.top), QPointF(layout_.area.right, layout_.area.bottom));
    p_.save();
    // toQRect treats right and bottom as exclusive, but the area includes them, so the clip grows
    // by one pixel.
    if (clips_) p_.setClipRect(toQRect(layout_.area).adjusted(0, 0, 1, 1));
    int position = 0;
    for (int i = 0; i < plot_.CurveCount(); ++i) {
      const TLine& curve = plot_.Curve(i);
      if (!curve.Listed) continue;
      if (curve.Active && !curve.Points.empty()) {
        const QColor colour = toQColor(PlotColor(position));
        p_.setPen(QPen(colour, lineWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(curve.Points.size()));
        for (const TFloatPoint& point : curve.Points) line << toQPointF(map_.map(point));
        if (line.size() > 1) {
          if (clips_) p_.drawPolyline(line);
          else
            for (const QPolygonF& piece : clipPolyline(line, area)) p_.drawPolyline(piece);
        }
        // Markers go on point 0 and every Markers-th point after, in the curve's own kind.
        if (plot_.Markers > 0)
          for (size_t j = 0; j < curve.Points.size(); j += static_cast<size_t>(plot_.Markers))
            marker(MarkerKind(i), map_.map(curve.Points[j]));
      }
      // position advances for every listed curve, inactive ones too, so colours match
      // LegendEntries positions.
      ++position;
    }
    p_.restore();
  }

  void legendBox() {
    std::vector<LegendEntry> entries = LegendEntries(plot_);
    // Inactive curves stay out of this legend but keep their positions, and so their colours.
    std::erase_if(entries, [](const LegendEntry& e) { return !e.active; });
    if (entries.empty()) return;
    p_.setFont(graphFont(textSize_, Weight::Normal));
    const int T = textHeight(), dx = frame_.dx, dy = frame_.dy, m = static_cast<int>(entries.size());
    int W = 0;
    for (const LegendEntry& e : entries) W = std::max(W, textWidth(QString::fromStdString(e.text)));
    const PixelRect& a = layout_.area;
    // The box sits in the bottom-right corner of the area: W + 3dx/16 wide, m rows of T + dy/32
    // plus dy/32 tall.
    const int left = a.right - W - 3 * dx / 16, top = a.bottom - m * (dy / 32 + T) - dy / 32;
    p_.setPen(QPen(Qt::black, 1));
    p_.setBrush(Qt::white);
    p_.drawRect(outlineRect(left, top, a.right, a.bottom));
    int y = top + dy / 32;
    for (const LegendEntry& e : entries) {
      p_.setPen(QPen(Qt::black, lineWidth_));
      // The marker sits dx/16 into the box, centred on the row; the text starts at dx/8.
      marker(e.markerKind, {left + dx / 16, y + T / 2});
      p_.setPen(toQColor(PlotColor(e.position)));
      text(left + dx / 8, y, QString::fromStdString(e.text));
      y += dy / 32 + T;
    }
    p_.setPen(Qt::black);
  }

  void layerStrip() {
    const PixelRect& s = layout_.strip;
    const std::vector<LayerBand> bands = LayerBands(plot_, map_, s);
    if (bands.empty() || s.width() <= 0 || s.height() <= 0) return;
    // Tiles of 80 pixels on the screen and in pictures, 96 on the printer, at 96 per inch.
    const int tileSize = std::max(8, (frame_.target == RenderTarget::Printer ? 96 : 80) * frame_.dx / 96);
    const QRect strip = toQRect(s);
    p_.save();
    if (clips_) p_.setClipRect(strip);
    // Strip labels use the base text size, not scaled by SizeFont.
    p_.setFont(graphFont(TextBase(frame_.dy), Weight::Normal));
    for (const LayerBand& band : bands) {
      const QRect outline = outlineRect(band.rect.left, band.rect.top, band.rect.right, band.rect.bottom);
      // adjusted(0,0,1,1) turns the outline back into the band's area, which is then cut to the
      // strip.
      const QRect visible = outline.adjusted(0, 0, 1, 1).intersected(strip);
      if (!visible.isEmpty()) {
        // The fill sits one pixel inside the outline. Tiles are aligned to the strip's top-left,
        // so the pattern stays continuous from band to band.
        tile(visible.adjusted(1, 1, -1, -1), LayerFillTile(band.fill, tileSize), strip.topLeft());
        p_.setPen(QPen(Qt::black, 1));
        p_.setBrush(Qt::NoBrush);
        // A one-pixel pen covers one row and column past a QRect's size, hence the shrink.
        p_.drawRect(visible.adjusted(0, 0, -1, -1));
      }
      if (band.labelShown) {
        const QString label = QString::fromStdString(band.label);
        const int w = textWidth(label), h = textHeight();
        // The label is centred across the strip on a white box, so the fill does not hide it.
        const QRect box((s.left + s.right - w) / 2, band.labelCentreY - h / 2, w, h);
        p_.fillRect(box, Qt::white);
        p_.setPen(Qt::black);
        text(box.left(), box.top(), label);
      }
    }
    p_.restore();
  }

  // Fills rect with copies of tile laid from origin, each cut to the rect,
  // so that no clipping is needed.
  void tile(const QRect& rect, const QImage& image, QPoint origin) {
    if (image.isNull() || rect.isEmpty()) return;
    const int size = image.width();
    // The first tile starts at the grid step at or before the rect: origin 100, left 130 and size
    // 80 give 100. This relies on the rect lying at or after the origin.
    const int firstX = origin.x() + (rect.left() - origin.x()) / size * size;
    const int firstY = origin.y() + (rect.top() - origin.y()) / size * size;
    for (int y = firstY; y <= rect.bottom(); y += size)
      for (int x = firstX; x <= rect.right(); x += size) {
        const QRect piece = QRect(x, y, size, size).intersected(rect);
        // The source rectangle is the same piece in tile coordinates.
        p_.drawImage(piece, image, piece.translated(-x, -y));
      }
  }

  void plotFrame() {
    const PixelRect& a = layout_.area;
    p_.setPen(QPen(Qt::black, 1));
    p_.setBrush(Qt::NoBrush);
    // The area's right and bottom are inclusive, so they gain one pixel for the exclusive outline.
    p_.drawRect(outlineRect(a.left, a.top, a.right + 1, a.bottom + 1));
  }

  QPainter& p_;
  const TGraphPlot& plot_;
  const RenderFrame& frame_;
  PlotLayout layout_;
  PlotMapping map_;
  int H_;
  int textSize_;
  int lineWidth_;
  bool clips_;
};

} // namespace

PlotLayout PaintPlot(QPainter& painter, const TGraphPlot& plot, const RenderFrame& frame, const AxisRanges& ranges) {
  return Painter(painter, plot, frame, ranges).paint();
}

} // namespace korva::plot
