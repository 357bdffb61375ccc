/*
 * Tests the elevation view's geometry in the order the view uses it. PileOutline turns the
 * project's section and lengths into four corners, with the ground at y = 0 and depth growing
 * downward. LayerBands turns the soil table's rows into labelled depth bands, and WorldRect
 * encloses the outline and the bands with a margin. FitToWindow widens one axis to match the
 * window's shape, and ToPixel and ToWorld map points between that rectangle and window pixels.
 */
#include "app/dialogs/elevation_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dialog_fixture.h"

namespace korva {
namespace {

using ElevationView = DialogTest;

// The view's values are long double; narrowing them lets the double-based gtest macros compare
// them.
double D(long double v) { return static_cast<double>(v); }

// Corners run top-left, top-right, bottom-right: the top sits at minus the stickup (-2), the tip
// at length minus stickup (60 - 2 = 58), with a half-width of 0.5 ft on each side of the axis.
TEST_F(ElevationView, ANoncircularPileOf48InchesIsOneFootWide) {
  project.Circular = false;
  project.Perimeter = 48;
  project.PileLength = 60;
  project.StickUp = 2;
  const TPileOutline outline = PileOutline(project);
  EXPECT_DOUBLE_EQ(D(outline[0].x), -0.5);
  EXPECT_DOUBLE_EQ(D(outline[1].x), 0.5);
  EXPECT_DOUBLE_EQ(D(outline[0].y), -2);
  EXPECT_DOUBLE_EQ(D(outline[2].y), 58);
  EXPECT_DOUBLE_EQ(D(outline[2].x), 0.5);
}

TEST_F(ElevationView, ATaperNarrowsToTheTipAndCrossingEdgesEndInAPoint) {
  project.OutsideDiameter = 24; // 2 ft
  project.PileLength = 40;
  project.TaperAngle = 0.5L;
  TPileOutline outline = PileOutline(project);
  // Each tip corner moves inward by length times the tangent of the taper, about 0.349 ft for 0.5
  // degrees over 40 ft.
  const double inset = 40 * std::tan(0.5 * 3.1416 / 180);
  EXPECT_NEAR(D(outline[2].x), 1 - inset, 1e-12);
  EXPECT_NEAR(D(outline[3].x), -1 + inset, 1e-12);
  EXPECT_DOUBLE_EQ(D(outline[0].x), -1);
  project.TaperAngle = 10; // 40 · tan 10° = 7 ft, wider than the pile
  outline = PileOutline(project);
  // Once the inset passes the half-width, both bottom corners stop at the axis instead of crossing
  // it.
  EXPECT_DOUBLE_EQ(D(outline[2].x), 0);
  EXPECT_DOUBLE_EQ(D(outline[3].x), 0);
}

TEST_F(ElevationView, SiWidthInMillimetres) {
  // With unit system 2 the diameter is read in millimetres and the width comes out in metres: 914
  // mm gives 0.914.
  project.UnitSystem = 2;
  project.OutsideDiameter = 914;
  EXPECT_DOUBLE_EQ(D(PileWidth(project)), 0.914);
}

TEST_F(ElevationView, WorldRectangleLayersAndCaption) {
  project.OutsideDiameter = 24;
  project.PileLength = 40;
  project.StickUp = 2;
  tables.D().SetRowCount(2);
  // Row 0's soil type is left as created and is labelled Sand; each band starts at the bottom of
  // the one above, and the first starts at 0.
  tables.D().Cell(layer_column::kSoilType, 1).SetInteger(kSoilClay);
  tables.D().Cell(layer_column::kBottomDepth, 0).SetFloat(12.5L);
  tables.D().Cell(layer_column::kBottomDepth, 1).SetFloat(50);
  const std::vector<TLayerBand> layers = LayerBands(tables);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].label, "depth= 0 - 12.5; Sand");
  EXPECT_EQ(layers[1].label, "depth= 12.5 - 50; Clay");
  const TWorldRect world = WorldRect(PileOutline(project), layers);
  // Each bound is the extreme of the outline and the bands times 1.05: x = 1 gives 1.05, the top
  // at -2 gives -2.1, the deepest bottom at 50 gives 52.5.
  EXPECT_DOUBLE_EQ(D(world.xFrom), -1.05);
  EXPECT_DOUBLE_EQ(D(world.xTo), 1.05);
  EXPECT_DOUBLE_EQ(D(world.yFrom), -2.1);
  EXPECT_DOUBLE_EQ(D(world.yTo), 52.5);
  // A 400 × 800 window: r = 0.5 / (2.1 / 54.6) = 13; the x bounds widen 13 times.
  const TWorldRect display = FitToWindow(world, 400, 800);
  // The world is 2.1 wide and 54.6 tall, so the x bounds grow to plus or minus 13.65 while the y
  // bounds stay as they were.
  EXPECT_NEAR(D(display.xFrom), -1.05 * 13, 1e-9);
  EXPECT_DOUBLE_EQ(D(display.yTo), 52.5);
  // The pile's axis at the window's middle; the ground at 2.1 / 54.6 of its height.
  const TWorldPoint axis = ToPixel(display, 400, 800, {0, 0});
  EXPECT_NEAR(D(axis.x), 200, 1e-9);
  EXPECT_NEAR(D(axis.y), 800 * 2.1 / 54.6, 1e-9);
  // One foot of pile width is 400 / 27.3 pixels.
  EXPECT_NEAR(D(ToPixel(display, 400, 800, {1, 0}).x - axis.x), 400 / 27.3, 1e-9);
  // ToWorld undoes ToPixel, so a point comes back within rounding.
  const TWorldPoint back = ToWorld(display, 400, 800, ToPixel(display, 400, 800, {0.3L, 17}));
  EXPECT_NEAR(D(back.x), 0.3, 1e-12);
  EXPECT_NEAR(D(back.y), 17, 1e-12);
  // The caption keeps one decimal after two leading spaces, for depths above and below the ground
  // alike.
  EXPECT_EQ(DepthCaption(17.25L), "  Depth: 17.2");
  EXPECT_EQ(DepthCaption(-2.06L), "  Depth: -2.1");
  // A wide window stretches the depths instead.
  const TWorldRect wide = FitToWindow({-1, 1, 0, 1}, 100, 100);
  // The 2 by 1 world in a square window keeps yFrom at 0 and doubles the depth span instead of
  // widening x.
  EXPECT_DOUBLE_EQ(D(wide.yTo), 2);
}

TEST_F(ElevationView, ADegenerateProjectStillHasAPicture) {
  // No layers, OD and perimeter 0, no length.
  tables.D().SetRowCount(0);
  for (bool circular : {true, false}) {
    project.Circular = circular;
    const TWorldRect world = WorldRect(PileOutline(project), LayerBands(tables));
    // Even with zero dimensions, no length and no layers, the rectangle must have positive width
    // and height.
    EXPECT_GT(world.xTo - world.xFrom, 0);
    EXPECT_GT(world.yTo - world.yFrom, 0);
    // Zero and negative window sizes must still give finite pixel and world coordinates both ways.
    for (const auto& [w, h] : {std::pair{400, 800}, std::pair{0, 0}, std::pair{-5, 10}}) {
      const TWorldRect display = FitToWindow(world, w, h);
      const TWorldPoint p = ToPixel(display, w, h, {0, 0});
      EXPECT_TRUE(std::isfinite(D(p.x)) && std::isfinite(D(p.y)));
      const TWorldPoint q = ToWorld(display, w, h, {10, 10});
      EXPECT_TRUE(std::isfinite(D(q.x)) && std::isfinite(D(q.y)));
    }
  }
}

} // namespace
} // namespace korva
