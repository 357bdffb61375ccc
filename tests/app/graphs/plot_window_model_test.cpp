// What a plot window does to its ranges and legend, without a display: the
// zoom rules, the listed curves, the legend and curve-choice dialogs' lists
// and the size of a picture to save.
#include "app/graphs/plot_window_model.h"

#include <gtest/gtest.h>

#include "app/graphs/plot_dialog_state.h"

namespace korva {
namespace {

using plot::AxisRange;
using plot::PixelPoint;
using plot::PixelRect;
using plot::TGraphPlot;

// One curve from (0, 0) to (100, 50): full ranges X 0 to 100, Y 0 to 50,
// drawn with Y upward on an area 1000 x 500 pixels, so a pixel is 0.1 across
// and 0.1 down.
struct ZoomFixture : ::testing::Test {
  TGraphPlot plot;
  TPlotWindowModel model{plot};
  const PixelRect area{0, 0, 1000, 500};
  void SetUp() override {
    plot.XOnTop = false;
    plot.SetCurveCount(1);
    plot.SetPointCount(2);
    plot.Point(0, 1) = {100, 50};
    model.Build();
  }
  void ZoomX(int from, int to) { ASSERT_TRUE(model.ZoomToBand(area, {from, 500}, {to, 0})); }
};

TEST_F(ZoomFixture, BandZoomsToTheValuesUnderIt) {
  ASSERT_TRUE(model.HasRanges());
  EXPECT_EQ(model.FullRanges().x, (AxisRange{0, 100}));
  EXPECT_EQ(model.FullRanges().y, (AxisRange{0, 50}));
  ASSERT_TRUE(model.ZoomToBand(area, {600, 300}, {200, 100})); // dragged up and to the left
  EXPECT_NEAR(model.Ranges().x.min, 20, 1e-12);
  EXPECT_NEAR(model.Ranges().x.max, 60, 1e-12);
  EXPECT_NEAR(model.Ranges().y.min, 20, 1e-12);
  EXPECT_NEAR(model.Ranges().y.max, 40, 1e-12);
}

TEST_F(ZoomFixture, StillClickAndFlatBandsDoNotZoom) {
  const struct {
    PixelPoint anchor, corner;
  } cases[] = {{{300, 200}, {300, 200}}, {{100, 100}, {400, 100}}, {{250, 50}, {250, 450}}};
  for (const auto& c : cases) {
    EXPECT_FALSE(model.ZoomToBand(area, c.anchor, c.corner));
    EXPECT_EQ(model.Ranges(), model.FullRanges());
  }
}

TEST_F(ZoomFixture, NarrowBandWidensToATwentiethAndStaysInsideNearAnEnd) {
  // 98.5 to 99.5: a twentieth (5) around 99 would end at 101.5, so it ends at 100.
  ZoomX(985, 995);
  EXPECT_NEAR(model.Ranges().x.min, 95, 1e-12);
  EXPECT_NEAR(model.Ranges().x.max, 100, 1e-12);
  // In the middle the twentieth is centred on the band.
  model.Build();
  ZoomX(490, 500); // 49 to 50
  EXPECT_NEAR(model.Ranges().x.min, 47, 1e-12);
  EXPECT_NEAR(model.Ranges().x.max, 52, 1e-12);
  EXPECT_EQ(model.Ranges().y, (AxisRange{0, 50}));
}

TEST_F(ZoomFixture, RightClickAtFullRangeChangesNothing) {
  model.ZoomOut(area, {700, 100});
  EXPECT_EQ(model.Ranges(), model.FullRanges());
}

TEST_F(ZoomFixture, RightClickOnAQuarterDoublesAroundTheClickWithinTheFullRange) {
  ZoomX(500, 750); // X 50 to 75, Y whole
  model.ZoomOut(area, {500, 250}); // X 62.5: 37.5 to 87.5
  EXPECT_NEAR(model.Ranges().x.min, 37.5, 1e-12);
  EXPECT_NEAR(model.Ranges().x.max, 87.5, 1e-12);
  EXPECT_EQ(model.Ranges().y, (AxisRange{0, 50}));
  model.Build();
  ZoomX(0, 250); // X 0 to 25; a click at 3.125 is held 25 from the full minimum
  model.ZoomOut(area, {125, 250});
  EXPECT_NEAR(model.Ranges().x.min, 0, 1e-12);
  EXPECT_NEAR(model.Ranges().x.max, 50, 1e-12);
}

TEST_F(ZoomFixture, AWindowShrunkToNothingNeitherZoomsNorReadsNotANumber) {
  for (const PixelRect& shrunk : {PixelRect{0, 0, 0, 0}, PixelRect{120, 80, 40, 20}}) {
    EXPECT_FALSE(model.ZoomToBand(shrunk, {0, 0}, {30, 30}));
    model.ZoomOut(shrunk, {10, 10});
    EXPECT_EQ(model.Ranges(), model.FullRanges());
    const std::string title = model.Readout(shrunk, {10, 10});
    EXPECT_EQ(title.find("nan"), std::string::npos) << title;
  }
  plot.Caption = "Total";
  EXPECT_EQ(model.Readout(area, {250, 100}), "Total X: 25 Y: 40");
}

TEST(PlotWindowModel, DataWithoutAStepGiveNoRanges) {
  TGraphPlot plot;
  plot.SetCurveCount(1);
  plot.SetPointCount(2);
  plot.Point(0, 1) = {std::numeric_limits<plot::real>::infinity(), 1};
  TPlotWindowModel model(plot);
  model.Build();
  EXPECT_FALSE(model.HasRanges());
  EXPECT_FALSE(model.ZoomToBand({0, 0, 100, 100}, {10, 10}, {50, 50}));
}

TGraphPlot& Curves(TGraphPlot& plot, int n) {
  plot.SetCurveCount(n);
  plot.SetPointCount(2);
  for (int i = 0; i < n; ++i) plot.Point(i, 1) = {1.0L + i, 10};
  return plot;
}

TEST(PlotWindowModel, TwentyFiveCurvesListTheFirstTwenty) {
  TGraphPlot plot;
  TPlotWindowModel model(Curves(plot, 25));
  model.Build();
  ASSERT_EQ(model.Legend().size(), 20u);
  EXPECT_EQ(model.Legend().back().curve, 19);
  EXPECT_EQ(model.Legend().back().text, "Curve #20");
  const std::vector<std::string> states = model.States();
  ASSERT_EQ(states.size(), 25u);
  EXPECT_EQ(states[19], " yes : ");
  for (int i = 20; i < 25; ++i) EXPECT_EQ(states[static_cast<size_t>(i)], " no  : ");
  EXPECT_EQ(model.Names().size(), 25u);
  EXPECT_EQ(model.LegendHeight(), 20 * 16 + 3);
}

TEST(PlotWindowModel, RenamingAfterUnlistingAnEarlierCurveNamesThatCurve) {
  TGraphPlot plot;
  TPlotWindowModel model(Curves(plot, 3));
  model.Build();
  model.ApplyStates({" no  : ", " yes : ", " yes : "});
  ASSERT_EQ(model.Legend().size(), 2u);
  std::vector<std::string> names = model.Names();
  names[1] = "Second";
  model.ApplyNames(names);
  EXPECT_EQ(plot.Curve(1).Name, "Second");
  EXPECT_EQ(model.Legend()[0].curve, 1);
  EXPECT_EQ(model.Legend()[0].text, "Second");
  EXPECT_EQ(model.Legend()[1].text, "Curve #3");
  model.ToggleActive(0);
  EXPECT_FALSE(plot.Curve(1).Active);
  EXPECT_TRUE(plot.Curve(0).Active);
}

TEST(PlotWindowModel, LegendFontFollowsTheSizeFactor) {
  TGraphPlot plot;
  TPlotWindowModel model(Curves(plot, 2));
  model.Build();
  const struct {
    int factor, size, item;
  } cases[] = {{10, 11, 16}, {15, 16, 24}, {20, 22, 33}, {40, 44, 66}};
  for (const auto& c : cases) {
    plot.SizeFont = c.factor;
    EXPECT_EQ(model.LegendFontSize(), c.size);
    EXPECT_EQ(model.ItemHeight(), c.item);
    EXPECT_EQ(model.LegendHeight(), 2 * c.item + 3);
  }
}

TEST(PlotWindowModel, TheLegendKeepsItsPlaceInThePlotAreaAsTheAreaChanges) {
  // A legend 100 x 60 in an area 400 x 300 at (100, 50) has 300 x 240 pixels to move in;
  // in an area 800 x 600 at (0, 0), 700 x 540.
  const PixelRect small{100, 50, 500, 350}, large{0, 0, 800, 600}, tiny{0, 0, 80, 40};
  const struct {
    const char* what;
    PixelPoint movedTo; // in the small area; none moved when x < 0
    PixelPoint small, large;
  } cases[] = {
      {"at first in the bottom-right corner", {-1, -1}, {400, 290}, {700, 540}},
      {"a quarter across, a quarter down: 75 of 300, 60 of 240", {175, 110}, {175, 110}, {175, 135}},
      {"in the top-left corner", {100, 50}, {100, 50}, {0, 0}},
      {"dragged beyond the area: its nearest place inside", {0, 400}, {100, 290}, {0, 540}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TGraphPlot plot;
    TPlotWindowModel model(plot);
    if (c.movedTo.x >= 0) model.KeepLegendAt(small, c.movedTo, 100, 60);
    EXPECT_EQ(model.LegendTopLeft(small, 100, 60), c.small);
    EXPECT_EQ(model.LegendTopLeft(large, 100, 60), c.large);
    // An area narrower or lower than the legend puts it at the area's left or top.
    EXPECT_EQ(model.LegendTopLeft(tiny, 100, 60), (PixelPoint{0, 0}));
    model.PlaceLegendBottomRight();
    EXPECT_EQ(model.LegendTopLeft(large, 100, 60), (PixelPoint{700, 540}));
  }
}

TEST(PlotDialogState, ActiveCurvesToggleAndSetAll) {
  TActiveCurvesState state({"API", "FHWA"}, {" yes : ", " no  : "});
  EXPECT_EQ(state.Entry(0), " yes :    API");
  EXPECT_EQ(state.Entry(1), " no  :    FHWA");
  state.Toggle(0);
  state.Toggle(1);
  EXPECT_EQ(state.States(), (std::vector<std::string>{" no  : ", " yes : "}));
  state.SetAll(true);
  EXPECT_EQ(state.States(), (std::vector<std::string>{" yes : ", " yes : "}));
  state.SetAll(false);
  EXPECT_EQ(state.States(), (std::vector<std::string>{" no  : ", " no  : "}));
}

TEST(PlotDialogState, LineNamesRefuseAnEmptyName) {
  TLineNamesState state({"API", "FHWA"});
  state.Select(1);
  EXPECT_FALSE(state.Enter(""));
  EXPECT_EQ(state.Names()[1], "FHWA");
  EXPECT_TRUE(state.Enter("Nordlund"));
  state.Select(7); // no such entry: the selection stays
  EXPECT_EQ(state.Selected(), 1);
  EXPECT_EQ(state.Names(), (std::vector<std::string>{"API", "Nordlund"}));
}

TEST(PlotDialogState, PictureSizeIsInchesTimesPixelsPerInch) {
  const struct {
    long double height, width, ppi;
    int w, h;
  } cases[] = {{4, 6, 72, 432, 288}, {2, 2, 10, 20, 20}, {2.5, 3.3, 300, 990, 750}};
  for (const auto& c : cases) {
    const auto size = TSaveAttributes{c.height, c.width, c.ppi}.Size();
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, c.w);
    EXPECT_EQ(size->height, c.h);
  }
  EXPECT_FALSE((TSaveAttributes{1000, 1000, 1000}.Size()));
  EXPECT_FALSE((TSaveAttributes{1e30L, 4, 72}.Size()));
}

} // namespace
} // namespace korva
