/*
 * Checks that MakeLayout places the plot area and layer strip for screen, picture and printer
 * frames at several resolutions, with title, orientation and layers varied. Also checks TextBase
 * and TextHeight, and PrinterRegion's margins on a page.
 */
#include "plot_layout.h"

#include <gtest/gtest.h>

namespace korva::plot {
namespace {

// area and strip are the expected results. strip stays empty when layers is false.
struct LayoutCase {
  const char* name;
  RenderTarget target;
  PixelRect region;
  int dpi;
  bool xOnTop;
  const char* title;
  TitlePlace titleAt;
  bool layers;
  PixelRect area;
  PixelRect strip;
};

TEST(MakeLayout, ScreenPictureAndPrinter) {
  // At 96 dpi H is 14: a caption band of 2H + 96/8 + H/8 = 41.
  // At 600 dpi H is 88: 2H + 75 + 11 = 262.
  const LayoutCase cases[] = {
      {"screen, depth graph", RenderTarget::Screen, {0, 0, 800, 600}, 96, true, "", TitlePlace::Bottom, false,
       {41, 41, 769, 569}, {}},
      {"screen, Y up", RenderTarget::Screen, {0, 0, 800, 600}, 96, false, "", TitlePlace::Bottom, false,
       {41, 31, 769, 559}, {}},
      {"screen, title on top", RenderTarget::Screen, {0, 0, 800, 600}, 96, true, "T", TitlePlace::Top, false,
       {41, 56, 769, 569}, {}},
      {"screen, title below", RenderTarget::Screen, {0, 0, 800, 600}, 96, false, "T", TitlePlace::Bottom, false,
       {41, 31, 769, 545}, {}},
      {"screen, layers", RenderTarget::Screen, {0, 0, 800, 600}, 96, true, "", TitlePlace::Bottom, true,
       {41, 41, 673, 569}, {692, 41, 769, 569}},
      {"picture, layers and title", RenderTarget::Picture, {0, 0, 864, 576}, 96, true, "T", TitlePlace::Top, true,
       {41, 56, 737, 545}, {756, 56, 833, 545}},
      {"printer", RenderTarget::Printer, {100, 100, 4900, 6400}, 600, true, "", TitlePlace::Bottom, false,
       {362, 362, 4900, 6400}, {}},
      {"printer, Y up, title on top, layers", RenderTarget::Printer, {100, 100, 4900, 6400}, 600, false, "T",
       TitlePlace::Top, true, {362, 250, 4300, 6138}, {4420, 250, 4900, 6138}},
      {"printer, title below", RenderTarget::Printer, {100, 100, 4900, 6400}, 600, true, "T", TitlePlace::Bottom,
       false, {362, 362, 4900, 6100}, {}},
  };
  // Only orientation, title, title place and layers are set, so every other TGraphPlot field keeps
  // its default.
  for (const LayoutCase& c : cases) {
    TGraphPlot plot;
    plot.XOnTop = c.xOnTop;
    plot.Title = c.title;
    plot.TitleAt = c.titleAt;
    plot.ShowLayers = c.layers;
    const PlotLayout layout = MakeLayout(plot, {c.target, c.region, c.dpi, c.dpi});
    EXPECT_EQ(layout.area, c.area) << c.name;
    EXPECT_EQ(layout.strip, c.strip) << c.name;
  }
}

TEST(MakeLayout, FontFactorScalesTheTextHeight) {
  TGraphPlot plot;
  plot.SizeFont = 20;
  // TextBase grows with dpi: 96 gives 14, and 300 gives 43.75, rounded to 44.
  EXPECT_EQ(TextBase(96), 14);
  EXPECT_EQ(TextBase(300), 44); // 43.75
  // SizeFont 20 doubles the base height from 14 to 28.
  EXPECT_EQ(TextHeight(plot, 96), 28);
  // 2H + 12 + H/8 = 71 on the left.
  EXPECT_EQ(MakeLayout(plot, {RenderTarget::Screen, {0, 0, 800, 600}, 96, 96}).area.left, 71);
}

TEST(PrinterRegion, PageLessMarginsRaisedToTheUnprintableBorder) {
  PageGeometry page;
  page.dx = page.dy = 600;
  page.offsetX = 50;
  page.offsetY = 60;
  page.printableWidth = 5000;
  page.printableHeight = 6500;
  // The region is measured from the printable origin: 600 − 50 = 550, 600 − 60 = 540, 50 + 5000 −
  // 600 = 4450 and 60 + 6500 − 600 = 5960.
  EXPECT_EQ(PrinterRegion(page), (PixelRect{550, 540, 4450, 5960}));
  page.marginLeft = 50; // 30 pixels, raised to the 50 of the border
  page.marginBottom = 0;
  // The raised left margin lands on the printable edge at 0. A bottom margin of 0 takes the region
  // down to the full printable height of 6500.
  EXPECT_EQ(PrinterRegion(page), (PixelRect{0, 540, 4450, 6500}));
}

} // namespace
} // namespace korva::plot
