// The document as the report helper receives it: every kind of block, a
// graph with its curves and layers and an elevation picture come back as
// they were written.
#include <gtest/gtest.h>

#include "document/document_json.h"

namespace korva::doc {
namespace {

// Builds one section holding every block kind: an alert paragraph, a list, a table, a figure with
// a graph, and a Beside pairing an elevation-only figure with the same table. Every field set here
// is one the round-trip test reads back.
Document sample() {
  auto graph = std::make_shared<plot::TGraphPlot>();
  graph->Caption = "Total Capacity vs Depth";
  graph->XUnits = "F1";
  graph->YUnits = "L2";
  graph->SetUnits(2);
  graph->ShowLayers = true;
  graph->Markers = 3;
  graph->SetCurveCount(2);
  graph->SetPointCount(2);
  graph->Curve(1).Name = "API";
  graph->Curve(1).Listed = false;
  graph->Point(1, 1) = {386.25, 60};
  graph->SetLayerCount(1);
  graph->SetLayerPointCount(1);
  // Leading and trailing spaces in the layer name must survive the round trip.
  graph->Layer(0).Name = " CLAY ";
  graph->LayerPoint(0, 0) = {1, 40};

  TElevationPicture elevation;
  elevation.outline = {{{-1, -4}, {1, -4}, {0.5, 56}, {-0.5, 56}}};
  elevation.layers = {{0, 40, "depth= 0 - 40; Clay"}};
  elevation.world = {-1.05, 1.05, -4.2, 84};

  // One footer row and a note, so that footerRows and the note field are serialised too.
  Table table{"capacity-api", "API RP-2A", {{"Penetration (ft)"}, {"Plug state", Align::Left}},
              {{"0.00", "plugged"}, {"60.00", "unplugged"}}, 1, "* a note"};
  Document d;
  // Characters that HTML would escape must still come back unchanged.
  d.title = "Pile & <soil>";
  d.heading = "KORVA calculation report";
  d.titleBlock = {"title-block", "", {{"", Align::Left}, {"", Align::Left}}, {{"Project", "Pile"}}, 0, ""};
  d.sections.push_back({"summary", "1. Summary",
                        {Paragraph{"The analysis stopped: why", Tone::Alert}, List{{"one", "two"}}, table,
                         Figure{"figure-total", "Figure 1. Total", 680, 560, graph, std::nullopt},
                         Beside{Figure{"figure-elevation", "Figure 2.", 300, 560, nullptr, elevation}, table}}});
  return d;
}

TEST(DocumentJson, EveryBlockComesBackAsItWasWritten) {
  const std::string json = DocumentJson(sample());
  const Document d = DocumentFromJson(json);
  // Serialising the parsed document must give the identical text, so a field dropped or altered in
  // either direction shows up here. The checks that follow pin specific values.
  EXPECT_EQ(DocumentJson(d), json);
  ASSERT_EQ(d.sections.size(), 1u);
  const auto& blocks = d.sections[0].blocks;
  ASSERT_EQ(blocks.size(), 5u);
  EXPECT_EQ(std::get<Paragraph>(blocks[0]).tone, Tone::Alert);
  const Table& t = std::get<Table>(blocks[2]);
  EXPECT_EQ(t.columns[1].align, Align::Left);
  EXPECT_EQ(t.footerRows, 1u);
  EXPECT_EQ(t.rows[1][1], "unplugged");
  const plot::TGraphPlot& g = *std::get<Figure>(blocks[3]).graph;
  EXPECT_EQ(g.Units(), 2);
  EXPECT_EQ(g.Markers, 3);
  EXPECT_TRUE(g.ShowLayers);
  EXPECT_EQ(g.Curve(1).LegendName(), "API");
  EXPECT_FALSE(g.Curve(1).Listed);
  EXPECT_EQ(g.Point(1, 1).X, 386.25L);
  EXPECT_EQ(g.LayerPoint(0, 0).Y, 40);
  EXPECT_EQ(g.Layer(0).Name, " CLAY ");
  const Figure& side = std::get<Beside>(blocks[4]).figure;
  ASSERT_TRUE(side.elevation.has_value());
  EXPECT_FALSE(side.graph);
  EXPECT_EQ(side.elevation->outline[2].x, 0.5L);
  EXPECT_EQ(side.elevation->layers[0].label, "depth= 0 - 40; Clay");
  EXPECT_EQ(side.elevation->world.yTo, 84);
  // Two figures are found: the top-level one and the one nested inside Beside.
  EXPECT_EQ(Figures(d).size(), 2u);
}

TEST(DocumentJson, WhatDoesNotReadIsNamed) {
  // A field of the wrong type and text that is not JSON both throw std::runtime_error.
  EXPECT_THROW(DocumentFromJson("{\"title\": 1}"), std::runtime_error);
  EXPECT_THROW(DocumentFromJson("not json"), std::runtime_error);
}

} // namespace
} // namespace korva::doc
