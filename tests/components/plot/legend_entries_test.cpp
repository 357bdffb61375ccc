/*
 * Checks that LegendEntries keeps the listed curves in order with their names or a numbered
 * default, takes its colour from the legend position and its marker from the curve, and that
 * PlotColor repeats its 17 colours.
 */
#include "legend_entries.h"

#include <gtest/gtest.h>

namespace korva::plot {
namespace {

TEST(LegendEntries, ListedCurvesInOrderColouredByPositionMarkedByCurve) {
  TGraphPlot plot;
  plot.SetCurveCount(4);
  plot.Curve(0).Name = "User Spec.";
  plot.Curve(1).Listed = false;
  plot.Curve(2).Name = "API";
  plot.Curve(3).Active = false;
  const std::vector<LegendEntry> entries = LegendEntries(plot);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text, "User Spec.");
  EXPECT_EQ(entries[1].curve, 2);
  // Curve 1 isn't listed, so curve 2 moves up to position 1.
  EXPECT_EQ(entries[1].position, 1);  // the colour of its place in the legend
  EXPECT_EQ(entries[1].markerKind, 3); // the curve's own marker
  EXPECT_EQ(entries[2].text, "Curve #4");
  EXPECT_FALSE(entries[2].active);
  EXPECT_EQ(PlotColor(entries[1].position), (Rgb{0, 0, 255}));
}

TEST(PlotColors, SeventeenRepeatingByPosition) {
  EXPECT_EQ(PlotColor(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(PlotColor(2), (Rgb{255, 0, 0}));
  EXPECT_EQ(PlotColor(16), (Rgb{0, 255, 255}));
  // Position 17 wraps back to 0, and 20 gives the same colour as position 3.
  EXPECT_EQ(PlotColor(17), PlotColor(0));
  EXPECT_EQ(PlotColor(20), (Rgb{0, 128, 0}));
}

} // namespace
} // namespace korva::plot
