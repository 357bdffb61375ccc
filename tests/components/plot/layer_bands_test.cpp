/*
 * Checks LayerBands, which gives each layer a band of the side strip from the previous layer's
 * bottom down to its own bottom, clipped to the strip and with a label centred in the visible
 * part. Also checks LayerFillOf, which turns a layer's code into its fill.
 */
#include "layer_bands.h"

#include <gtest/gtest.h>

namespace korva::plot {
namespace {

// A strip beside an area 41 to 569 pixels down for depths 0 to 40: 13.2
// pixels per unit of depth.
const PixelRect Strip{692, 41, 769, 569};

// Each layer gets the single point that LayerBands reads: X is the fill code and Y the bottom
// depth. The name is chosen by code 7.
void addLayers(TGraphPlot& plot, std::initializer_list<TFloatPoint> layers) {
  plot.SetLayerCount(static_cast<int>(layers.size()));
  int i = 0;
  for (const TFloatPoint& p : layers) {
    plot.Layer(i).Points = {p};
    plot.Layer(i).Name = p.X == 7 ? " SAND " : " CLAY ";
    ++i;
  }
}

TEST(LayerBands, FromThePreviousBottomToEachLayersOwn) {
  TGraphPlot plot;
  addLayers(plot, {{7, 10}, {1, 25}, {7, 40}});
  // At 13.2 pixels per unit, depths 10, 25 and 40 map to 173, 371 and 569.
  const PlotMapping m({41, 41, 673, 569}, {{0, 140}, {0, 40}}, true);
  const std::vector<LayerBand> bands = LayerBands(plot, m, Strip);
  ASSERT_EQ(bands.size(), 3u);
  // Band right edges are 768, one short of the strip's 769.
  EXPECT_EQ(bands[0].rect, (PixelRect{692, 41, 768, 174})); // 173 + 1
  EXPECT_EQ(bands[1].rect, (PixelRect{692, 173, 768, 372})); // 371 + 1
  EXPECT_EQ(bands[2].rect, (PixelRect{692, 371, 768, 569})); // the last ends at its own bottom
  EXPECT_EQ(bands[0].fill, LayerFill::Sand);
  EXPECT_EQ(bands[1].fill, LayerFill::Clay);
  EXPECT_EQ(bands[1].label, " CLAY ");
  // Label centres are midpoints: (41 + 173) / 2 = 107 and (173 + 371) / 2 = 272.
  EXPECT_EQ(bands[0].labelCentreY, 107);
  EXPECT_EQ(bands[1].labelCentreY, 272);
  EXPECT_TRUE(bands[2].labelShown);
}

TEST(LayerBands, LabelsCentreInTheVisiblePartOfAZoomedBand) {
  TGraphPlot plot;
  addLayers(plot, {{7, 10}, {1, 25}, {7, 40}});
  // Depths 20 to 30 visible: 52.8 pixels per unit.
  const PlotMapping m({41, 41, 673, 569}, {{0, 140}, {20, 30}}, true);
  const std::vector<LayerBand> bands = LayerBands(plot, m, Strip);
  ASSERT_EQ(bands.size(), 3u);
  // Band 0 ends at depth 10, above the visible 20.
  EXPECT_FALSE(bands[0].labelShown);              // above the strip
  // Depth 25 maps to 41 + 5 × 52.8 = 305.
  EXPECT_EQ(bands[1].labelCentreY, (41 + 305) / 2); // from the strip top to depth 25
  EXPECT_EQ(bands[2].rect.bottom, 569);           // cut at the strip bottom
  EXPECT_EQ(bands[2].labelCentreY, (305 + 569) / 2);
}

TEST(LayerBands, NoneWithoutLayersOrAPointInLayerZero) {
  const PlotMapping m({41, 41, 673, 569}, {{0, 140}, {0, 40}}, true);
  TGraphPlot plot;
  EXPECT_TRUE(LayerBands(plot, m, Strip).empty());
  plot.SetLayerCount(2); // no curves: no points
  EXPECT_TRUE(LayerBands(plot, m, Strip).empty());
}

TEST(LayerFillOf, CodesToFills) {
  const struct {
    real code;
    LayerFill fill;
  } cases[] = {
      {1, LayerFill::Clay},          {7, LayerFill::Sand},       {2, LayerFill::ForwardDiagonal},
      {3, LayerFill::Cross},         {4, LayerFill::DiagonalCross}, {5, LayerFill::Horizontal},
      {6, LayerFill::Vertical},      {8, LayerFill::Gravel},     {12, LayerFill::Fill},
      {0, LayerFill::None},          {13, LayerFill::None},      {-1, LayerFill::None},
      {1.5L, LayerFill::None},
  };
  // Codes that aren't whole numbers from 1 to 12, such as 0, 13, −1 and 1.5, give None.
  for (const auto& c : cases) EXPECT_EQ(LayerFillOf(c.code), c.fill) << static_cast<double>(c.code);
}

} // namespace
} // namespace korva::plot
