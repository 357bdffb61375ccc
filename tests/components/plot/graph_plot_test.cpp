/*
 * Tests the plot's data model: the form defaults, the unit setting held between 1 and 3, and how
 * curve, point and layer counts grow and shrink. New curves and layers copy curve 0's point count
 * with zeroed points and are numbered by position, with layers after the curves. Legend text is a
 * curve's Name, or else CurveName plus its number, and then passes through onGetCaption.
 */
#include "graph_plot.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korva::plot {
namespace {

TEST(GraphPlot, StartsWithTheFormDefaults) {
  TGraphPlot plot;
  EXPECT_EQ(plot.CurveName, "Curve #");
  EXPECT_TRUE(plot.ShowLegend);
  EXPECT_FALSE(plot.ShowLayers);
  EXPECT_FALSE(plot.ShowWall);
  EXPECT_FALSE(plot.ShowThree);
  EXPECT_TRUE(plot.ShowFontWidth);
  EXPECT_EQ(plot.WallLineCount, 0);
  EXPECT_EQ(plot.Markers, 1);
  EXPECT_EQ(plot.SizeFont, 10);
  EXPECT_EQ(plot.LegendFont, 11);
  EXPECT_EQ(plot.WidthLine, 1);
  EXPECT_EQ(plot.Units(), 1);
  EXPECT_TRUE(plot.XOnTop);
  EXPECT_TRUE(plot.Title.empty());
  EXPECT_EQ(plot.TitleAt, TitlePlace::Bottom);
  EXPECT_EQ(plot.CurveCount(), 0);
  EXPECT_EQ(plot.PointCount(), 0);
}

TEST(GraphPlot, UnitsClampToOneToThree) {
  TGraphPlot plot;
  const struct {
    int set, stored;
  } cases[] = {{7, 3}, {0, 1}, {-5, 1}, {2, 2}, {3, 3}};
  for (const auto& c : cases) {
    plot.SetUnits(c.set);
    EXPECT_EQ(plot.Units(), c.stored) << c.set;
  }
}

TEST(GraphPlot, NewCurvesTakeCurveZerosPointCountAndTheirPosition) {
  TGraphPlot plot;
  plot.SetCurveCount(1);
  EXPECT_TRUE(plot.Curve(0).Points.empty()); // appended to an empty plot: no points
  plot.SetPointCount(12);
  plot.Point(0, 11) = {3, 4};
  plot.SetCurveCount(3);
  ASSERT_EQ(plot.CurveCount(), 3);
  for (int i = 1; i < 3; ++i) {
    const TLine& c = plot.Curve(i);
    ASSERT_EQ(c.Points.size(), 12u);
    // Only the count is copied: curve 0's (3, 4) at point 11 does not reach the new curves.
    for (const TFloatPoint& p : c.Points) EXPECT_TRUE(p.X == 0 && p.Y == 0);
    EXPECT_TRUE(c.Active);
    EXPECT_TRUE(c.Listed);
    EXPECT_EQ(c.Number, i + 1);
  }
  // An unnamed curve's legend is CurveName followed by its Number. A Name replaces it, and a new
  // CurveName reaches unnamed curves at once.
  EXPECT_EQ(plot.Curve(2).LegendName(), "Curve #3");
  plot.Curve(2).Name = "API";
  EXPECT_EQ(plot.Curve(2).LegendName(), "API");
  plot.CurveName = "Line ";
  EXPECT_EQ(plot.Curve(1).LegendName(), "Line 2");
}

TEST(GraphPlot, CountsShrinkFromTheEndAndNegativeIsZero) {
  TGraphPlot plot;
  plot.SetCurveCount(4);
  plot.SetPointCount(5);
  plot.Curve(1).Name = "kept";
  plot.Point(1, 2) = {7, 8};
  plot.SetCurveCount(2);
  ASSERT_EQ(plot.CurveCount(), 2);
  EXPECT_EQ(plot.Curve(1).Name, "kept");
  plot.SetPointCount(3);
  EXPECT_EQ(plot.PointCount(), 3);
  EXPECT_EQ(plot.Point(1, 2).X, 7);
  plot.SetCurveCount(3); // renumbered by its new position
  EXPECT_EQ(plot.Curve(2).Number, 3);
  // A negative count leaves curve 0 empty, and PointCount then reads 0.
  plot.Curve(0).SetPointCount(-4);
  EXPECT_EQ(plot.PointCount(), 0);
  plot.SetCurveCount(-1);
  EXPECT_EQ(plot.CurveCount(), 0);
  // With no curves left, Curve(0) throws out_of_range instead of returning a reference.
  EXPECT_THROW(plot.Curve(0), std::out_of_range);
}

TEST(GraphPlot, LayersTakeCurveZerosPointsAndFollowTheCurveCount) {
  TGraphPlot plot;
  plot.SetCurveCount(2);
  plot.SetPointCount(4);
  plot.SetLayerCount(3);
  ASSERT_EQ(plot.LayerCount(), 3);
  EXPECT_EQ(plot.Layer(2).Points.size(), 4u);
  EXPECT_EQ(plot.Layer(0).Number, 3); // after the two curves
  // Layer points resize apart from the curves: layer 1 drops from 4 points to 1 while the curves
  // keep 4.
  plot.SetLayerPointCount(1);
  plot.LayerPoint(1, 0) = {7, 12.5L};
  EXPECT_EQ(plot.Layer(1).Points.size(), 1u);
  EXPECT_EQ(plot.LayerPoint(1, 0).Y, 12.5L);
  EXPECT_EQ(plot.PointCount(), 4); // the curves keep theirs
  plot.SetLayerCount(0);
  EXPECT_EQ(plot.LayerCount(), 0);
}

TEST(GraphPlot, LegendTextPassesThroughTheCaptionHook) {
  TGraphPlot plot;
  plot.SetCurveCount(2);
  plot.Curve(0).Name = "FHWA";
  EXPECT_EQ(plot.LegendText(0), "FHWA");
  // The hook gets the plot, the curve index and the text built so far, and edits that text in
  // place. Here only curve 1 gets a suffix.
  plot.onGetCaption = [](const TGraphPlot&, int curve, std::string& text) {
    if (curve == 1) text += " (tip)";
  };
  EXPECT_EQ(plot.LegendText(0), "FHWA");
  EXPECT_EQ(plot.LegendText(1), "Curve #2 (tip)");
}

} // namespace
} // namespace korva::plot
