/*
 * Checks that PaintPlot draws a TGraphPlot into a QImage where PlotMapping puts its values, and
 * that SavePlotPicture writes SVG, PNG and PDF files that match MakeLayout. Each painting test
 * fills the image red first, so any pixel still red was never touched by the painter. fillPlot
 * gives most tests the same two curves, and near and countOutside test colours with a tolerance of
 * a few pixels or across the whole image. Expected positions come from a PlotMapping built on the
 * area that PaintPlot or MakeLayout returns, so drawing and mapping are tested against each other.
 */
#include "paint_plot.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "markers.h"
#include "plot_mapping.h"
#include "plot_picture.h"

namespace korva::plot {
namespace {

// Colours are compared exactly with pixelColor, so smoothed edge pixels never count as a match.
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// Curve 0 is listed but hidden, so curve 1 draws in the blue of legend
// position 1. Its points stay off the frame and the grid's zero lines.
void fillPlot(TGraphPlot& plot) {
  plot.Markers = 0;
  plot.SetCurveCount(2);
  // Curve 0 keeps its place in the legend even while inactive, so position 0 (black) goes to it
  // and curve 1 gets position 1.
  plot.Curve(0).Active = false;
  plot.Curve(0).Points = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
  plot.Curve(1).Points = {{10, 5}, {50, 12}, {100, 25}, {137, 35}};
}

// The image is exactly the frame's region size. A null layout pointer throws away the PlotLayout
// that PaintPlot returns.
QImage paintImage(const TGraphPlot& plot, const RenderFrame& frame, const AxisRanges& ranges, PlotLayout* layout) {
  QImage image(frame.region.width(), frame.region.height(), QImage::Format_RGB32);
  image.fill(Qt::red);
  QPainter painter(&image);
  const PlotLayout used = PaintPlot(painter, plot, frame, ranges);
  if (layout) *layout = used;
  return image;
}

// Looks through the (2·reach+1)² square around (x, y): reach 1 covers 3×3 pixels, and reach 0
// covers only the pixel itself. Positions off the image are skipped.
bool near(const QImage& image, int x, int y, const QColor& colour, int reach = 1) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (image.valid(x + dx, y + dy) && image.pixelColor(x + dx, y + dy) == colour) return true;
  return false;
}

// The area's edge pixels count as inside, so frame lines drawn on the edges are never counted.
int countOutside(const QImage& image, const PixelRect& area, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((x < area.left || x > area.right || y < area.top || y > area.bottom) && image.pixelColor(x, y) == colour) ++n;
  return n;
}

// An 800×600 screen at 96 dots per inch both ways, whose layout area is 41–769 across.
const RenderFrame Screen{RenderTarget::Screen, {0, 0, 800, 600}, 96, 96};

TEST(PaintPlot, CurvePixelsLandWhereTheMappingPutsThem) {
  // Both orientations are run. Without XOnTop the area moves up by 10 pixels (top 31, bottom 559)
  // but keeps its height of 528.
  for (const bool xOnTop : {true, false}) {
    TGraphPlot plot;
    fillPlot(plot);
    plot.XOnTop = xOnTop;
    const auto ranges = FullRanges(plot);
    ASSERT_TRUE(ranges);
    ASSERT_EQ(*ranges, (AxisRanges{{0, 140}, {0, 40}}));
    PlotLayout layout;
    const QImage image = paintImage(plot, Screen, *ranges, &layout);
    EXPECT_EQ(layout.area, (PixelRect{41, xOnTop ? 41 : 31, 769, xOnTop ? 569 : 559}));
    const PlotMapping map(layout.area, *ranges, xOnTop);
    const std::vector<TFloatPoint>& points = plot.Curve(1).Points;
    for (size_t j = 0; j < points.size(); ++j) {
      const PixelPoint p = map.map(points[j]);
      // Every data point must land exactly on its mapped pixel. Segments are only checked within
      // one pixel of their integer midpoint, because the line can fall on either side of it.
      EXPECT_EQ(image.pixelColor(p.x, p.y), Blue) << "point " << j << (xOnTop ? " XOnTop" : "");
      if (j == 0) continue;
      const PixelPoint q = map.map(points[j - 1]);
      EXPECT_TRUE(near(image, (p.x + q.x) / 2, (p.y + q.y) / 2, Blue)) << "segment to " << j;
    }
    // The hidden curve draws nothing; the region is painted over completely.
    const PixelPoint hidden = map.map(plot.Curve(0).Points[2]);
    // With reach 0 only the mapped pixel is tested, because blue curve 1 or the grid could lie
    // near it.
    EXPECT_FALSE(near(image, hidden.x, hidden.y, Black, 0));
    // The opposite corners are white, which shows the whole region is painted over before anything
    // is drawn.
    EXPECT_EQ(image.pixelColor(0, 0), White);
    EXPECT_EQ(image.pixelColor(799, 599), White);
    // The frame lies on the area's edges.
    EXPECT_EQ(image.pixelColor(layout.area.left, 300), Black);
    EXPECT_EQ(image.pixelColor(layout.area.right, 300), Black);
    EXPECT_EQ(image.pixelColor(400, layout.area.top), Black);
    EXPECT_EQ(image.pixelColor(400, layout.area.bottom), Black);
  }
}

// The zoom halves both ranges. Curve 1's last two points, (100, 25) and (137, 35), fall outside
// it, so their segments must be clipped to the area.
TEST(PaintPlot, AZoomedCurveStaysInsideThePlotArea) {
  TGraphPlot plot;
  fillPlot(plot);
  const AxisRanges zoom{{0, 70}, {0, 20}};
  PlotLayout layout;
  const QImage image = paintImage(plot, Screen, zoom, &layout);
  const PlotMapping map(layout.area, zoom, true);
  // Point 1, (50, 12), lies inside the zoom and must still be drawn.
  const PixelPoint p = map.map(plot.Curve(1).Points[1]);
  EXPECT_EQ(image.pixelColor(p.x, p.y), Blue);
  EXPECT_EQ(countOutside(image, layout.area, Blue), 0);
}

TEST(PaintPlot, ACurveOfOnePointShowsItsFirstMarker) {
  TGraphPlot plot;
  fillPlot(plot);
  plot.Markers = 2;
  plot.SetCurveCount(3);
  plot.Curve(2).Points = {{70, 20}}; // legend position 2: red; curve 2: kind 3, a triangle
  const AxisRanges ranges{{0, 140}, {0, 40}};
  PlotLayout layout;
  const QImage image = paintImage(plot, Screen, ranges, &layout);
  const PlotMapping map(layout.area, ranges, true);
  const QColor red(255, 0, 0);
  // Every vertex of the triangle outline at 96 dpi must lie within one pixel of a red pixel.
  for (const PixelPoint& vertex : MarkerOutline(3, map.map(plot.Curve(2).Points[0]), 96, 96))
    EXPECT_TRUE(near(image, vertex.x, vertex.y, red)) << vertex.x << "," << vertex.y;
  // Curve 1 carries markers at points 0 and 2 (kind 2, a square), not at 1.
  const auto cornerOf = [&](int j) { return MarkerOutline(2, map.map(plot.Curve(1).Points[static_cast<size_t>(j)]), 96, 96)[0]; };
  EXPECT_TRUE(near(image, cornerOf(0).x, cornerOf(0).y, Blue));
  EXPECT_TRUE(near(image, cornerOf(2).x, cornerOf(2).y, Blue));
  // Reach 0 tests only the outline corner, because the blue line through point 1 runs nearby.
  EXPECT_FALSE(near(image, cornerOf(1).x, cornerOf(1).y, Blue, 0));
}

TEST(PaintPlot, APrinterPaintsOnlyItsRegionWithTheLegendBox) {
  TGraphPlot plot;
  fillPlot(plot);
  // The printer region starts at (50, 60), so anything painted left of or above it would show on
  // the red image.
  const RenderFrame page{RenderTarget::Printer, {50, 60, 750, 560}, 96, 96};
  const AxisRanges ranges{{0, 140}, {0, 40}};
  PlotLayout layout;
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::red);
  {
    // The scope ends the painter before pixels are read, so all drawing is finished.
    QPainter painter(&image);
    layout = PaintPlot(painter, plot, page, ranges);
  }
  // The area's left and top are the region's 50 and 60 plus 41. Its right and bottom stay on the
  // region's edges, as the printer cases in the layout test also show.
  EXPECT_EQ(layout.area, (PixelRect{91, 101, 750, 560}));
  const PlotMapping map(layout.area, ranges, true);
  const PixelPoint p = map.map(plot.Curve(1).Points[2]);
  EXPECT_EQ(image.pixelColor(p.x, p.y), Blue);
  // The margins stay as they were; the region is painted over.
  EXPECT_EQ(image.pixelColor(49, 300), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(400, 59), QColor(Qt::red));
  // The region's first pixel is white, while the pixels one step left (49) and one step up (59)
  // stay red.
  EXPECT_EQ(image.pixelColor(50, 60), White);
  // The legend box lists the one active curve in its blue, at the area's bottom right.
  int legendBlue = 0;
  // Scans a 120×40 box that ends just inside the area's bottom-right corner.
  for (int y = layout.area.bottom - 40; y < layout.area.bottom; ++y)
    for (int x = layout.area.right - 120; x < layout.area.right; ++x) {
      const QColor c = image.pixelColor(x, y); // blue text, smoothed into white
      // Blue text smoothed into white keeps blue at 255 with equal red and green. Requiring red
      // below 160 leaves out nearly white pixels.
      legendBlue += c.blue() == 255 && c.red() == c.green() && c.red() < 160;
    }
  EXPECT_GT(legendBlue, 20);
}

TEST(PaintPlot, LineWidthGrowsWithTheFactorAndTheResolution) {
  TGraphPlot plot;
  plot.Markers = 0;
  plot.SetCurveCount(2);
  plot.SetPointCount(2); // curve 0 needs two points for any curve to be drawn
  plot.Curve(0).Active = false;
  plot.Curve(1).Points = {{0, 20}, {140, 20}}; // level at depth 20
  // At 96 dpi, round(96/300) is 0, so the line is (0 + 1) × 4 = 4 pixels wide.
  plot.WidthLine = 4;                          // (round(96 / 300) + 1) * 4 pixels
  PlotLayout layout;
  const QImage image = paintImage(plot, Screen, {{0, 140}, {0, 40}}, &layout);
  // Depth 20 maps to 41 + 20 × 13.2 = 305.
  const int y = PlotMapping(layout.area, {{0, 140}, {0, 40}}, true).mapY(20);
  int thickness = 0;
  // Counts the blue pixels in the nine rows around the line at column 400, which covers any
  // 4-pixel band placed about y.
  for (int dy = -4; dy <= 4; ++dy) thickness += image.pixelColor(400, y + dy) == Blue;
  EXPECT_EQ(thickness, 4);
}

TEST(PaintPlot, ARegionUnderAnInchStaysWhite) {
  TGraphPlot plot;
  fillPlot(plot);
  // A Picture region 95 pixels wide is one pixel short of an inch at 96 dpi. The expectation below
  // is that nothing is drawn in it at all.
  const QImage image = paintImage(plot, {RenderTarget::Picture, {0, 0, 95, 300}, 96, 96}, {{0, 140}, {0, 40}}, nullptr);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixelColor(x, y), White) << x << "," << y;
}

TEST(PaintPlot, LayerBandsMeetAtTheMappedDepths) {
  TGraphPlot plot;
  fillPlot(plot);
  plot.ShowLayers = true;
  plot.SetLayerCount(3);
  // Each layer's X is its fill code (7 gives Sand and 1 gives Clay in LayerFillOf) and its Y is
  // the depth of its bottom.
  const TFloatPoint layers[] = {{7, 10}, {1, 25}, {7, 40}};
  for (int i = 0; i < 3; ++i) {
    plot.Layer(i).Points = {layers[i]};
    plot.Layer(i).Name = i == 1 ? " CLAY " : " SAND ";
  }
  const AxisRanges ranges{{0, 140}, {0, 40}};
  PlotLayout layout;
  const QImage image = paintImage(plot, Screen, ranges, &layout);
  // The layer strip takes the right part of the screen, from 692 to 769, so the area ends at 673
  // as in the layout test.
  EXPECT_EQ(layout.strip, (PixelRect{692, 41, 769, 569}));
  const PlotMapping map(layout.area, ranges, true);
  for (const real depth : {10.0L, 25.0L}) {
    // Depths 10 and 25 map to rows 173 and 371, where each band boundary must be one solid black
    // row across the strip, short of its last column.
    const int y = map.mapY(depth);
    int black = 0;
    for (int x = layout.strip.left; x < layout.strip.right - 1; ++x) black += image.pixelColor(x, y) == Black;
    EXPECT_EQ(black, layout.strip.width() - 1) << static_cast<double>(depth);
  }
  // The bands are filled, not left white, and nothing of the strip spills beside it.
  int ink = 0;
  // Column left + 3, from just below the strip top to just above the first boundary, must hold
  // some black from the band's fill.
  for (int y = layout.strip.top + 2; y < map.mapY(10) - 2; ++y) ink += image.pixelColor(layout.strip.left + 3, y) == Black;
  EXPECT_GT(ink, 0);
  EXPECT_EQ(image.pixelColor(layout.strip.right + 2, 300), White);
}

// Returns an empty string if the file can't be opened.
QString readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(PlotPicture, SvgPolylinesAreTheCurvesAtTheirMappedPoints) {
  TGraphPlot plot;
  fillPlot(plot);
  plot.Markers = 1;
  plot.SetCurveCount(3); // a third curve, red at legend position 2
  plot.Curve(2).Points = {{20, 30}, {40, 30}, {60, 20}, {80, 10}};
  // FullRanges is dereferenced without a check; the curves here give it points.
  const AxisRanges ranges = *FullRanges(plot);
  QTemporaryDir dir;
  const QString path = dir.filePath("plot.svg");
  PictureOptions options;
  options.title = "Total Capacity vs Depth";
  // An empty string means the save worked; otherwise it holds the problem.
  ASSERT_EQ(SavePlotPicture(plot, ranges, path, options), "");
  const QString svg = readAll(path);
  // Without a width or height in the options, the SVG is 864 by 576.
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 864 576\""));
  EXPECT_TRUE(svg.contains("<title>Total Capacity vs Depth</title>"));

  // MakeLayout for the same Picture frame at 96 dpi gives the area that the SVG was drawn in, so
  // the mapped points are SVG coordinates.
  const PlotLayout layout = MakeLayout(plot, {RenderTarget::Picture, {0, 0, 864, 576}, 96, 96});
  const PlotMapping map(layout.area, ranges, true);
  // Each polyline with the stroke of the group around it.
  const QRegularExpression element("<g [^>]*stroke=\"(#[0-9a-f]{6})\"|<polyline [^>]*points=\"([^\"]*)\"");
  std::vector<std::pair<QString, QString>> found;
  QString stroke;
  for (auto it = element.globalMatch(svg); it.hasNext();) {
    const auto m = it.next();
    if (m.hasCaptured(1)) stroke = m.captured(1);
    else found.emplace_back(stroke, m.captured(2).simplified());
  }
  ASSERT_EQ(found.size(), 2u); // the hidden curve draws none; markers are paths
  for (int c = 1; c <= 2; ++c) {
    QStringList expected;
    for (const TFloatPoint& p : plot.Curve(c).Points) {
      const PixelPoint q = map.map(p);
      // Expected points are "x,y" pairs joined by single spaces, compared with the captured text
      // after simplified() has squeezed its whitespace.
      expected << QString("%1,%2").arg(q.x).arg(q.y);
    }
    // Listed curve 1 takes position 1 (blue) and curve 2 takes position 2 (red), even though curve
    // 0 is hidden.
    EXPECT_EQ(found[static_cast<size_t>(c - 1)].first, c == 1 ? "#0000ff" : "#ff0000");
    EXPECT_EQ(found[static_cast<size_t>(c - 1)].second, expected.join(' ')) << c;
  }
}

TEST(PlotPicture, SvgLeavesOutWhatFallsOutsideAndTilesFillsAsImages) {
  TGraphPlot plot;
  fillPlot(plot);
  plot.ShowLayers = true;
  plot.SetLayerCount(2);
  plot.Layer(0).Points = {{7, 10}};
  plot.Layer(1).Points = {{1, 40}};
  // This zoom cuts off curve 1's first point, (10, 5), and its last two, so what remains must be
  // clipped into the area.
  const AxisRanges zoom{{20, 90}, {5, 25}};
  QTemporaryDir dir;
  const QString path = dir.filePath("zoom.svg");
  ASSERT_EQ(SavePlotPicture(plot, zoom, path, {}), "");
  const QString svg = readAll(path);
  const PlotLayout layout = MakeLayout(plot, {RenderTarget::Picture, {0, 0, 864, 576}, 96, 96});
  const QRegularExpression polyline("<polyline [^>]*points=\"([^\"]*)\"");
  int pieces = 0;
  // Every vertex of every polyline must fall inside the area, edges included.
  for (auto it = polyline.globalMatch(svg); it.hasNext(); ++pieces)
    for (const QString& xy : it.next().captured(1).split(' ', Qt::SkipEmptyParts)) {
      const double x = xy.section(',', 0, 0).toDouble(), y = xy.section(',', 1, 1).toDouble();
      EXPECT_TRUE(x >= layout.area.left && x <= layout.area.right && y >= layout.area.top && y <= layout.area.bottom)
          << xy.toStdString();
    }
  EXPECT_GE(pieces, 1);
  // Layer fills are expected as tiled images, with no SVG pattern element.
  EXPECT_TRUE(svg.contains("<image"));
  EXPECT_FALSE(svg.contains("<pattern"));
}

TEST(PlotPicture, PngAndPdfOfTheRequestedSize) {
  TGraphPlot plot;
  fillPlot(plot);
  const AxisRanges ranges = *FullRanges(plot);
  QTemporaryDir dir;
  PictureOptions options;
  options.width = 1000;
  options.height = 700;
  ASSERT_EQ(SavePlotPicture(plot, ranges, dir.filePath("plot.png"), options), "");
  // The PNG's pixel size must equal the width and height in the options.
  const QImage png(dir.filePath("plot.png"));
  ASSERT_EQ(png.size(), QSize(1000, 700));
  // The layout is worked out again for the 1000×700 picture, so the mapped pixel matches the PNG.
  const PlotLayout layout = MakeLayout(plot, {RenderTarget::Picture, {0, 0, 1000, 700}, 96, 96});
  const PixelPoint p = PlotMapping(layout.area, ranges, true).map(plot.Curve(1).Points[2]);
  EXPECT_EQ(png.pixelColor(p.x, p.y), Blue);

  ASSERT_EQ(SavePlotPicture(plot, ranges, dir.filePath("plot.pdf"), options), "");
  QFile pdf(dir.filePath("plot.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  // The PDF must have exactly one page object.
  EXPECT_EQ(bytes.count("/Type /Page\n"), 1);
  // 1000 x 700 pixels at 96 per inch: 750 x 525 points.
  EXPECT_TRUE(bytes.contains("/MediaBox [0 0 750.000000 525.000000]"));
}

TEST(PlotPicture, FailuresNameTheFileAndKeepTheOldOne) {
  TGraphPlot plot;
  fillPlot(plot);
  const AxisRanges ranges = *FullRanges(plot);
  QTemporaryDir dir;
  // The folder doesn't exist, so the save fails and its message must contain the full path.
  const QString missing = dir.filePath("no-such-folder/plot.png");
  const std::string problem = SavePlotPicture(plot, ranges, missing, {});
  EXPECT_NE(problem.find(missing.toStdString()), std::string::npos) << problem;

  // Saving over this .gif file must fail and leave the file's earlier bytes in place.
  const QString old = dir.filePath("plot.gif");
  {
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  EXPECT_NE(SavePlotPicture(plot, ranges, old, {}), "");
  EXPECT_EQ(readAll(old), "old");
}

} // namespace
} // namespace korva::plot
