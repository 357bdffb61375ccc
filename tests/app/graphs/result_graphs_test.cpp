/*
 * Tests how FillResultGraphs turns a plot data file's contents into the ten result graphs of a
 * TResultGraphs, and which graphs GraphOffered allows. Plot builds synthetic data whose values
 * encode their curve and point indices, so every expected graph point can be worked out from its
 * indices. Flags and TGraphContext supply the selected methods, the offshore and extra t-z
 * switches, the loading type and the soil layers. Each test fills a fresh TResultGraphs, or
 * refills one on purpose, then checks curve names through Names, points, captions, units, layers
 * and the combined graph's source curve.
 */
#include "app/graphs/result_graphs.h"

#include <gtest/gtest.h>

#include <memory>

namespace korva {
namespace {

using plot::TGraphPlot;

// Each listed code sets its own entry to 1 and all others stay zero; codes index the flags
// directly, so each must be below their size.
TMethodFlags Flags(std::initializer_list<int> codes) {
  TMethodFlags flags{};
  for (int code : codes) flags[static_cast<size_t>(code)] = 1;
  return flags;
}

// A plot data file's value: nc curves of np points, curve c's point j at
// depth j with skin friction 100 c + j, tip 10 c + j, total 1000 c + j and
// unit friction c + j / 10; two t-z curves; loads and settlements by k.
TPlotData Plot(int nc, int np, int unitSystem, int method) {
  // With c = 2 and j = 3 the capacity row is depth 3, skin friction 203, tip 23, total 2003 and
  // unit friction 2.3; the header holds nc, np, the unit system and the method, in that order.
  TPlotData plot;
  plot.header = {nc, np, unitSystem, method};
  for (int c = 0; c < nc; ++c) {
    TCapacityCurve curve;
    for (int j = 0; j < np; ++j)
      curve.push_back({1.0L * j, 100.0L * c + j, 10.0L * c + j, 1000.0L * c + j, c + j / 10.0L});
    plot.capacityCurves.push_back(curve);
  }
  // Two t-z curves, at depths 2.5 and 12.25; point k is (depth + k, 0.01 k), so the second curve's
  // point 9 is (21.25, 0.09).
  for (long double depth : {2.5L, 12.25L}) {
    TTzCurve curve{1, 10, depth, {}};
    for (int k = 0; k < kTzCurvePoints; ++k) curve.points[static_cast<size_t>(k)] = {depth + k, 0.01L * k};
    plot.tzCurves.push_back(curve);
  }
  // Load curve k has np points, point j being (np - j, 50 k + j, 0); settlement row k is 10, 0.1,
  // 1 and 0.01 times k + 1.
  for (int k = 0; k < kTipMovements; ++k) {
    for (int j = 0; j < np; ++j) plot.loadCurves[static_cast<size_t>(k)].push_back({1.0L * (np - j), 50.0L * k + j, 0});
    plot.loadSettlement[static_cast<size_t>(k)] = {10.0L * (k + 1), 0.1L * (k + 1), 1.0L * (k + 1), 0.01L * (k + 1)};
  }
  return plot;
}

// Legend names joined with "; ", compared as one whole string.
std::string Names(const TGraphPlot& graph) {
  std::string names;
  for (int i = 0; i < graph.CurveCount(); ++i) names += (i ? "; " : "") + graph.Curve(i).LegendName();
  return names;
}

TEST(ResultGraphs, CaptionsAndUnitsAsCreated) {
  const auto g = std::make_unique<TResultGraphs>();
  // The last column is "1" where the X axis is on top, compared by its first character.
  const char* const expected[][6] = {
      {"Unit Skin Friction vs Depth", "Unit Skin Friction", "F1/L2^2", "Depth", "L2", "1"},
      {"Acculumated Skin Friction vs Depth", "Accumulated Skin Friction ", "F1", "Depth ", "L2", "1"},
      {"Tip Resistance vs Depth", "Tip Resistance ", "F1", "Depth ", "L2", "1"},
      {"Total Capacity vs Depth", "Total Capacity ", "F1", "Depth ", "L2", "1"},
      {"Load Distribution", "Load Distribution", "F1", "Depth ", "L2", "1"},
      {"Axial Capacity vs Depth", "Axial Capacity", "F1", "Depth", "L2", "1"},
      {"Axial Load vs Settlement", "Axial Load ", "F1", "", "", "1"},
      {"Tip Rsistance (Q-w) Curve", "Tip Resistance, Q", "F1", "", "L", "1"},
      {"t-z Curves", "Displacement, z", "L", "Unit Load Transfer, t", "F/L^2", "0"},
      {"Extra t-z Curves", "Displacement, z", "L", "Unit Load Transfer, t", "F/L^2", "0"},
  };
  // Graph numbers run from 1 to kResultGraphCount; every graph starts with legend on, layers off,
  // markers 1 and units 1, and GraphNumber inverts GraphName.
  for (int n = 1; n <= kResultGraphCount; ++n) {
    const TGraphPlot& graph = g->Graph(n);
    const auto& e = expected[n - 1];
    EXPECT_EQ(graph.Caption, e[0]);
    EXPECT_EQ(graph.XCaption, e[1]);
    EXPECT_EQ(graph.XUnits, e[2]);
    EXPECT_EQ(graph.YCaption, e[3]);
    EXPECT_EQ(graph.YUnits, e[4]);
    EXPECT_EQ(graph.XOnTop, e[5][0] == '1') << n;
    EXPECT_EQ(graph.CurveName, "Curve #");
    EXPECT_TRUE(graph.ShowLegend);
    EXPECT_FALSE(graph.ShowLayers);
    EXPECT_EQ(graph.Markers, 1);
    EXPECT_EQ(graph.Units(), 1);
    EXPECT_EQ(GraphNumber(GraphName(n)), n);
  }
  EXPECT_EQ(&g->Graph(1), &g->pltUSkin);
  EXPECT_EQ(&g->Graph(8), &g->PltQw);
  EXPECT_EQ(&g->Graph(10), &g->PltExtraTZ);
  // GraphName(6) is "combined", and GraphNumber is case-sensitive: "Combined" gives 0.
  EXPECT_STREQ(GraphName(6), "combined");
  EXPECT_EQ(GraphNumber("Combined"), 0);
}

TEST(ResultGraphs, NamesPositionCombinedCurvesAndCaptionsByContext) {
  // Each case gives the flags, offshore switch, loading type, number of capacity curves, unit
  // system and the header's method code, with the expected results; s is the expected
  // loadTransferCurve, -1 where there is none.
  struct Case {
    const char* what;
    TMethodFlags flags;
    int offshore, loading, nc, unitSystem, method;
    const char* names;       // of the depth graphs
    int s;                   // the load-transfer method's curve
    const char* secondCombined;
    const char* axialCaption, *qwCaption;
    const char* axialName;
  } cases[] = {
      {"API alone", Flags({4}), 0, 0, 1, 1, 4, "API", 0, "Tip Resistance", "Settlement, in.", "Settlement, in.", "API"},
      {"user, FHWA, API with FHWA", Flags({5, 1, 4}), 0, 0, 3, 1, 1, "User Spec.; FHWA; API", 1, "Tip Resistance",
       "Settlement, in.", "Settlement, in.", "FHWA"},
      {"tension, English", Flags({5, 1, 4}), 0, 1, 3, 1, 1, "User Spec.; FHWA; API", 1, "Self Weight", "Uplift, in.",
       "Settlement, in.", "FHWA"},
      {"tension, SI", Flags({4}), 0, 1, 1, 2, 4, "API", 0, "Self Weight", "Uplift, m", "Settlement, m", "API"},
      {"compression, SI", Flags({1, 2, 3}), 0, 0, 3, 2, 3, "FHWA; USACE; Lambda", 2, "Tip Resistance", "Settlement, m",
       "Settlement, m", "Lambda"},
      {"general method without user values writes no curve", Flags({5, 1, 4}), 0, 0, 2, 1, 1, "FHWA; API", 0,
       "Tip Resistance", "Settlement, in.", "Settlement, in.", "FHWA"},
      {"general method is the load-transfer method but has no curve", Flags({5, 4}), 0, 0, 1, 1, 5, "API", -1,
       "Tip Resistance", "Settlement, in.", "Settlement, in.", "User Spec."},
      {"load-transfer method not selected", Flags({1, 4}), 0, 0, 2, 1, 2, "FHWA; API", -1, "Tip Resistance",
       "Settlement, in.", "Settlement, in.", "USACE"},
      {"NGI not written with the switch off", Flags({1, 6}), 0, 0, 1, 2, 1, "FHWA", 0, "Tip Resistance",
       "Settlement, m", "Settlement, m", "FHWA"},
      {"offshore methods with the switch on", Flags({4, 6, 7, 8, 9}), 1, 0, 5, 2, 8, "API; NGI; MTD; FUGRO; UWA", 3,
       "Tip Resistance", "Settlement, m", "Settlement, m", "FUGRO"},
      {"one curve more than the methods: default names", Flags({5, 1, 4}), 0, 0, 4, 1, 1,
       "Curve #1; Curve #2; Curve #3; Curve #4", -1, "Tip Resistance", "Settlement, in.", "Settlement, in.", "FHWA"},
      {"two curves fewer: default names", Flags({5, 1, 4}), 0, 0, 1, 1, 4, "Curve #1", -1, "Tip Resistance",
       "Settlement, in.", "Settlement, in.", "API"},
      {"one fewer without the general method: default names", Flags({1, 2, 4}), 0, 0, 2, 1, 4,
       "Curve #1; Curve #2", -1, "Tip Resistance", "Settlement, in.", "Settlement, in.", "API"},
      {"no load-transfer method code", Flags({4}), 0, 0, 1, 1, 0, "API", -1, "Tip Resistance", "Settlement, in.",
       "Settlement, in.", "Curve #1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto g = std::make_unique<TResultGraphs>();
    TGraphContext context;
    context.flags = c.flags;
    context.offshoreSwitch = c.offshore;
    context.loadingType = c.loading;
    // Four points per curve, so index 3 is each curve's last point.
    const int np = 4;
    const TGraphFilling filling = FillResultGraphs(*g, Plot(c.nc, np, c.unitSystem, c.method), context);
    EXPECT_EQ(filling.loadTransferCurve, c.s);
    for (const TGraphPlot* graph : {&g->pltUSkin, &g->pltSkin, &g->pltTip, &g->pltTotal}) {
      EXPECT_EQ(Names(*graph), c.names);
      EXPECT_EQ(graph->PointCount(), np);
    }
    // Points: (value, depth) of the last curve's last point.
    const int last = c.nc - 1;
    EXPECT_EQ(static_cast<double>(g->pltSkin.Point(last, 3).X), 100.0 * last + 3);
    EXPECT_EQ(static_cast<double>(g->pltTip.Point(last, 3).X), 10.0 * last + 3);
    EXPECT_EQ(static_cast<double>(g->pltTotal.Point(last, 3).X), 1000.0 * last + 3);
    // The last curve c gives unit friction c + 0.3 at depth 3; EXPECT_DOUBLE_EQ allows for 3 / 10
    // not being exact.
    EXPECT_DOUBLE_EQ(static_cast<double>(g->pltUSkin.Point(last, 3).X), last + 0.3);
    EXPECT_EQ(static_cast<double>(g->pltUSkin.Point(last, 3).Y), 3);

    EXPECT_EQ(Names(g->pltCombine), std::string("Skin Friction; ") + c.secondCombined + "; Total Capacity");
    // With no load-transfer curve the combined graph gets no points and no layers; otherwise its
    // three curves copy curve s of the skin, tip and total graphs point by point.
    if (c.s < 0) {
      EXPECT_EQ(g->pltCombine.PointCount(), 0);
      EXPECT_EQ(g->pltCombine.LayerCount(), 0);
    } else {
      ASSERT_EQ(g->pltCombine.PointCount(), np);
      for (int k = 0; k < 3; ++k) {
        const TGraphPlot& from = k == 0 ? g->pltSkin : k == 1 ? g->pltTip : g->pltTotal;
        for (int j = 0; j < np; ++j) {
          EXPECT_EQ(g->pltCombine.Point(k, j).X, from.Point(c.s, j).X);
          EXPECT_EQ(g->pltCombine.Point(k, j).Y, from.Point(c.s, j).Y);
        }
      }
    }
    EXPECT_EQ(g->pltAxial.YCaption, c.axialCaption);
    EXPECT_EQ(g->PltQw.YCaption, c.qwCaption);
    // X is on top only under compression, loading 0, and every graph's units follow the plot
    // file's unit system.
    EXPECT_EQ(g->pltAxial.XOnTop, c.loading == 0);
    EXPECT_EQ(g->PltQw.XOnTop, c.loading == 0);
    EXPECT_EQ(g->pltAxial.Curve(0).LegendName(), c.axialName);
    for (int n = 1; n <= kResultGraphCount; ++n) EXPECT_EQ(g->Graph(n).Units(), c.unitSystem) << n;
  }
}

TEST(ResultGraphs, LoadTransferGraphs) {
  const auto g = std::make_unique<TResultGraphs>();
  TGraphContext context;
  context.flags = Flags({4});
  // One curve with three points in English units.
  FillResultGraphs(*g, Plot(1, 3, 1, 4), context);
  // Each t-z curve is named by its depth and the file's length unit, ft for system 1 and m for 2.
  EXPECT_EQ(Names(g->pltTZcurves), "2.5 ft; 12.25 ft");
  // The data's point is (21.25, 0.09); the graph puts z, 0.09, on X and t, 21.25, on Y.
  EXPECT_EQ(static_cast<double>(g->pltTZcurves.Point(1, 9).X), 0.09); // z
  EXPECT_EQ(static_cast<double>(g->pltTZcurves.Point(1, 9).Y), 21.25); // t
  // One load curve per tip movement, nine here. Curve 8's point 2 comes from data (3 - 2, 50 × 8 +
  // 2) = (1, 402) and is plotted with load on X and depth on Y.
  ASSERT_EQ(g->pltLoad.CurveCount(), 9);
  EXPECT_EQ(g->pltLoad.PointCount(), 3);
  EXPECT_EQ(static_cast<double>(g->pltLoad.Point(8, 2).X), 402); // load
  EXPECT_EQ(static_cast<double>(g->pltLoad.Point(8, 2).Y), 1);   // depth
  // Ten points: the origin, then one per settlement row. Row 8, (90, 0.9, 9, 0.09), gives axial
  // point 9 at (90, 0.9) from its first two values and Q-w point 9 at (9, 0.09) from its last two.
  ASSERT_EQ(g->pltAxial.PointCount(), 10);
  EXPECT_EQ(g->pltAxial.Point(0, 0).X, 0);
  EXPECT_EQ(g->pltAxial.Point(0, 0).Y, 0);
  EXPECT_EQ(static_cast<double>(g->pltAxial.Point(0, 9).X), 90);
  EXPECT_DOUBLE_EQ(static_cast<double>(g->pltAxial.Point(0, 9).Y), 0.9);
  EXPECT_EQ(static_cast<double>(g->PltQw.Point(0, 9).X), 9);
  EXPECT_DOUBLE_EQ(static_cast<double>(g->PltQw.Point(0, 9).Y), 0.09);
  EXPECT_EQ(g->PltQw.Point(0, 0).X, 0);

  // SI names; the extra curves only with the switch on, else kept as they were.
  TPlotData si = Plot(1, 3, 2, 4);
  // The SI data gets one extra curve, a copy of the 12.25 curve. With the switch off the extra
  // graph stays empty; switched on it takes the curve; a later fill with the switch off and no
  // extras leaves that curve in place.
  si.extraTzCurves = {si.tzCurves[1]};
  FillResultGraphs(*g, si, context);
  EXPECT_EQ(Names(g->pltTZcurves), "2.5 m; 12.25 m");
  EXPECT_EQ(g->PltExtraTZ.CurveCount(), 0);
  context.extraTzCurves = 1;
  FillResultGraphs(*g, si, context);
  EXPECT_EQ(Names(g->PltExtraTZ), "12.25 m");
  context.extraTzCurves = 0;
  FillResultGraphs(*g, Plot(1, 3, 2, 4), context);
  EXPECT_EQ(Names(g->PltExtraTZ), "12.25 m");
}

TEST(ResultGraphs, LoadDistributionCurvesByTipMovement) {
  // The engine's nine tip movements in inches, and in metres (each / 39.37) as
  // the plot data file writes them, to four digits: 2 / 39.37 = 0.050800 m = 50.8 mm.
  const long double inches[] = {0.0001L, 0.001L, 0.005L, 0.01L, 0.05L, 0.1L, 0.5L, 1, 2};
  const long double metres[] = {0.2540E-05L, 0.2540E-04L, 0.1270E-03L, 0.2540E-03L, 0.1270E-02L,
                                0.2540E-02L, 0.1270E-01L, 0.2540E-01L, 0.5080E-01L};
  const struct {
    int unitSystem;
    const long double* movements;
    const char* names;
  } cases[] = {
      {1, inches,
       "tip 0.0001 in; tip 0.001 in; tip 0.005 in; tip 0.01 in; tip 0.05 in; tip 0.1 in; tip 0.5 in; tip 1 in; tip 2 in"},
      {2, metres,
       "tip 0.00254 mm; tip 0.0254 mm; tip 0.127 mm; tip 0.254 mm; tip 1.27 mm; tip 2.54 mm; tip 12.7 mm; tip 25.4 mm; "
       "tip 50.8 mm"},
  };
  // Each case overwrites the nine tip movements; SI names give metres × 1000 in millimetres, so
  // 0.2540E-05 m is named 0.00254 mm.
  for (const auto& c : cases) {
    TPlotData plot = Plot(1, 3, c.unitSystem, 4);
    for (int k = 0; k < kTipMovements; ++k) plot.loadSettlement[static_cast<size_t>(k)].tipMovement = c.movements[k];
    const auto g = std::make_unique<TResultGraphs>();
    TGraphContext context;
    context.flags = Flags({4});
    FillResultGraphs(*g, plot, context);
    EXPECT_EQ(Names(g->pltLoad), c.names);
  }
}

TEST(ResultGraphs, SoilLayersOfTheDepthGraphsInThePlotFilesUnits) {
  TGraphContext context;
  context.flags = Flags({1, 4});
  // Three layers; in every depth graph the first is named " SAND " and the second " CLAY ", and
  // the third has a single point.
  context.layers = {{1, 10}, {2, 25.5L}, {1, 40}};
  for (int unitSystem : {1, 2}) {
    const auto g = std::make_unique<TResultGraphs>();
    FillResultGraphs(*g, Plot(2, 3, unitSystem, 2), context); // USACE not selected: no combined points
    // SI files get layer depths times 0.3048, so 25.5 becomes 7.7724.
    const long double factor = unitSystem == 1 ? 1 : 0.3048L;
    // Graphs 1 to 5 get all three layers, while the combined graph 6 and graphs 7 to 10 get none.
    for (int n = 1; n <= 6; ++n) {
      const TGraphPlot& graph = g->Graph(n);
      if (n == 6) {
        EXPECT_EQ(graph.LayerCount(), 0);
        continue;
      }
      ASSERT_EQ(graph.LayerCount(), 3) << n;
      EXPECT_EQ(graph.Layer(0).Name, " SAND ");
      EXPECT_EQ(graph.Layer(1).Name, " CLAY ");
      EXPECT_EQ(static_cast<double>(graph.LayerPoint(0, 0).X), 7);
      EXPECT_EQ(static_cast<double>(graph.LayerPoint(1, 0).X), 1);
      // The 1e-4 tolerance also covers dividing by 3.2808: 25.5 / 3.2808 ≈ 7.77249, within 0.0001
      // of 7.7724.
      EXPECT_NEAR(static_cast<double>(graph.LayerPoint(1, 0).Y), static_cast<double>(25.5L * factor), 1e-4); // the units convert ft by 3.2808
      EXPECT_EQ(graph.Layer(2).Points.size(), 1u);
    }
    for (int n = 7; n <= 10; ++n) EXPECT_EQ(g->Graph(n).LayerCount(), 0);
  }
  // A file without capacity curves gives the depth graphs no layers.
  const auto g = std::make_unique<TResultGraphs>();
  // With no capacity curves pltTotal gets no layers, while pltLoad still gets all three.
  FillResultGraphs(*g, Plot(0, 3, 1, 4), context);
  EXPECT_EQ(g->pltTotal.LayerCount(), 0);
  EXPECT_EQ(g->pltLoad.LayerCount(), 3);
}

TEST(ResultGraphs, OfferedGraphs) {
  TGraphContext compression, tension;
  tension.loadingType = 1;
  tension.extraTzCurves = 1;
  std::string offered;
  for (const TGraphContext& context : {compression, tension}) {
    // Numbers 0 through kResultGraphCount + 1 are asked, so the first and last characters of each
    // group are out-of-range numbers, both '0'.
    for (int n = 0; n <= kResultGraphCount + 1; ++n) offered += GraphOffered(n, context) ? '1' : '0';
    offered += ' ';
  }
  // With the default context, compression offers graphs 1 to 9 but not 10; tension with the extra
  // switch on drops 3 and 8 and offers 10.
  EXPECT_EQ(offered, "011111111100 011011110110 ");
}

} // namespace
} // namespace korva
