/*
 * Checks that PlotMapping turns values into pixels with rounding, with depth running down when
 * XOnTop is set and up otherwise. Also checks that unmap inverts it, returns (0, 0) beside the
 * area or on an area of no size, and keeps extreme values far off the area.
 */
#include "plot_mapping.h"

#include <gtest/gtest.h>

namespace korva::plot {
namespace {

// The screen's depth-graph area at 800 x 600: 728 by 528 pixels.
const PixelRect Area{41, 41, 769, 569};
// Each unit across is 5.2 pixels (728 / 140) and each unit down is 13.2 pixels (528 / 40).
const AxisRanges Ranges{{0, 140}, {0, 40}};

TEST(PlotMapping, DepthGrowsDownFromTheTopWithXOnTop) {
  const PlotMapping m(Area, Ranges, true);
  EXPECT_EQ(m.map({0, 0}), (PixelPoint{41, 41}));    // depth 0 at the top edge
  EXPECT_EQ(m.map({140, 40}), (PixelPoint{769, 569}));
  EXPECT_EQ(m.map({70, 10}), (PixelPoint{405, 173})); // 364 + 41, 132 + 41
  EXPECT_EQ(m.map({35, 30}), (PixelPoint{223, 437})); // 182 + 41, 396 + 41
  EXPECT_EQ(m.mapX(1), 46);                           // 5.2 rounds to 5
  EXPECT_EQ(m.mapY(0.1L), 42);                        // 1.32 rounds to 1
}

TEST(PlotMapping, YGrowsUpFromTheBottomWithoutXOnTop) {
  const PlotMapping m(Area, Ranges, false);
  EXPECT_EQ(m.map({0, 0}), (PixelPoint{41, 569}));
  EXPECT_EQ(m.map({70, 10}), (PixelPoint{405, 437}));
  EXPECT_EQ(m.map({140, 40}), (PixelPoint{769, 41}));
}

TEST(PlotMapping, PointsFarOutsideAZoomLandOffTheArea) {
  // A range 0.001 wide makes the scale about 728,000 pixels per unit, so ±1e30 must still give
  // integers far off the area on the correct side.
  const PlotMapping m(Area, {{10, 10.001L}, {0, 40}}, true);
  EXPECT_GT(m.mapX(1e30L), 100000000 - 1);
  EXPECT_LT(m.mapX(-1e30L), -100000000 + 100);
}

TEST(PlotMapping, UnmapIsTheInverseAndZeroBesideTheArea) {
  for (const bool xOnTop : {true, false}) {
    const PlotMapping m(Area, Ranges, xOnTop);
    // (405, 173) with XOnTop, or (405, 437) without it, is the pixel of (70, 10), so unmap must
    // return that point.
    const TFloatPoint p = m.unmap(405, xOnTop ? 173 : 437);
    EXPECT_NEAR(static_cast<double>(p.X), 70, 1e-12);
    EXPECT_NEAR(static_cast<double>(p.Y), 10, 1e-12);
    const TFloatPoint corner = m.unmap(769, xOnTop ? 569 : 41);
    EXPECT_NEAR(static_cast<double>(corner.X), 140, 1e-12);
    EXPECT_NEAR(static_cast<double>(corner.Y), 40, 1e-12);
    // Columns 40 and 770 lie one pixel beside the area and give (0, 0).
    for (const int px : {40, 770}) {
      const TFloatPoint outside = m.unmap(px, 300);
      EXPECT_TRUE(outside.X == 0 && outside.Y == 0) << px;
    }
  }
}

TEST(PlotMapping, AnAreaOfNoSizeGivesNoNumbers) {
  // An area of zero width and height still unmaps to (0, 0).
  const PlotMapping m({41, 41, 41, 41}, Ranges, true);
  const TFloatPoint p = m.unmap(41, 41);
  EXPECT_TRUE(p.X == 0 && p.Y == 0);
}

} // namespace
} // namespace korva::plot
