#include "plot_zoom.h"

#include <gtest/gtest.h>

#include "pointer_readout.h"

namespace korva::plot {
namespace {

// 728 by 528 pixels for 0 to 140 across and 0 to 40 down.
const PixelRect Area{41, 41, 769, 569};
const AxisRanges Full{{0, 140}, {0, 40}};

void expectRange(const AxisRange& r, double min, double max) {
  EXPECT_NEAR(static_cast<double>(r.min), min, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.max), max, 1e-12);
}

TEST(ZoomOut, DoublesAroundTheClickWithinTheFullRange) {
  // At the full ranges nothing changes, wherever the click.
  const PlotMapping full(Area, Full, true);
  EXPECT_EQ(ZoomOut(full, Full, {405, 173}), Full);
  EXPECT_EQ(ZoomOut(full, Full, {41, 569}), Full);
  // A quarter of the X range: twice as wide around the click, limited to the full range.
  const PlotMapping quarter(Area, {{0, 35}, {0, 40}}, true);
  const AxisRanges out = ZoomOut(quarter, Full, {665, 173}); // X 30
  expectRange(out.x, 0, 70);
  expectRange(out.y, 0, 40);
  expectRange(ZoomOutAxis({50, 85}, Full.x, 60), 25, 95);
  expectRange(ZoomOutAxis({100, 135}, Full.x, 130), 70, 140);
}

TEST(ZoomInAxis, NoNarrowerThanATwentiethShiftedInside) {
  const struct {
    real a, b;
    double min, max;
  } cases[] = {
      {10, 50, 10, 50},
      {50, 10, 10, 50},      // either direction
      {70, 72, 67.5, 74.5},  // 7 wide around the middle
      {70, 77, 70, 77},      // exactly a twentieth
      {1, 2, 0, 7},          // near the start
      {139, 138, 133, 140},  // near the end
  };
  for (const auto& c : cases) expectRange(ZoomInAxis(Full.x, c.a, c.b), c.min, c.max);
}

TEST(ZoomToBand, NoZoomWithoutWidthOrHeight) {
  const PlotMapping m(Area, Full, true);
  EXPECT_FALSE(ZoomToBand(m, Full, {300, 300}, {300, 300})); // a still click
  EXPECT_FALSE(ZoomToBand(m, Full, {300, 300}, {300, 400}));
  EXPECT_FALSE(ZoomToBand(m, Full, {300, 300}, {500, 300}));
}

TEST(ZoomToBand, TheValuesUnderTheBandWithTheCornerLimitedToTheArea) {
  const PlotMapping m(Area, Full, true);
  const auto r = ZoomToBand(m, Full, {405, 305}, {900, 700});
  ASSERT_TRUE(r);
  expectRange(r->x, 70, 140);
  expectRange(r->y, 20, 40);
}

TEST(PointerReadout, CaptionAndValuesOfTheLimitedPointer) {
  const PlotMapping m(Area, Full, true);
  EXPECT_EQ(PointerReadout("Total Capacity vs Depth", m, {405, 173}), "Total Capacity vs Depth X: 70 Y: 10");
  EXPECT_EQ(PointerReadout("T", m, {406, 173}), "T X: 70.192 Y: 10");
  EXPECT_EQ(PointerReadout("T", m, {900, 10}), "T X: 140 Y: 0");
  const PlotMapping none({41, 41, 41, 41}, Full, true); // a window shrunk to nothing
  EXPECT_EQ(PointerReadout("T", none, {0, 0}), "T X: 0 Y: 0");
}

} // namespace
} // namespace korva::plot
