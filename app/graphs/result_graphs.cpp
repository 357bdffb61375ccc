/*
 * Sets up the ten result graphs and fills them from a parsed plot data file. The constructor gives
 * each graph its captions, units and axis placement from kGraphs, and Graph maps numbers 1 to 10
 * onto the member plots in that same order. FillResultGraphs shapes every graph from the file
 * header and names curves from the project's selected methods. It then copies capacity, load,
 * settlement and t-z points, builds the combined graph from the load-transfer method's curve, adds
 * soil layer markers and sets the unit system last. ReadPlotFile gathers the context from the
 * project, loads the file and fills the graphs, turning a read error into a message.
 */
#include "app/graphs/result_graphs.h"

#include <algorithm>

#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "app/project/word_reader.h"
#include "components/entry/units.h"
#include "label_format.h"

namespace korva {
namespace {

using plot::TGraphPlot;

// One row of kGraphs per graph; rows are indexed by graph number minus 1, the same order Graph
// uses for its members, so both lists must stay aligned.
struct GraphDefinition {
  const char* name; // for the command line
  const char* caption;
  const char* xCaption;
  const char* xUnits;
  const char* yCaption;
  const char* yUnits;
  bool xOnTop;
};

// The graphs as they are created; the load-settlement and Q-w graphs get
// their Y captions and XOnTop when a file is read. The Q-w settlements are
// metres in SI, so their unit is "L", not "L1" (millimetres).
constexpr std::array<GraphDefinition, kResultGraphCount> kGraphs{{
    {"unit-friction", "Unit Skin Friction vs Depth", "Unit Skin Friction", "F1/L2^2", "Depth", "L2", true},
    {"skin-friction", "Acculumated Skin Friction vs Depth", "Accumulated Skin Friction ", "F1", "Depth ", "L2", true},
    {"tip", "Tip Resistance vs Depth", "Tip Resistance ", "F1", "Depth ", "L2", true},
    {"total", "Total Capacity vs Depth", "Total Capacity ", "F1", "Depth ", "L2", true},
    {"load", "Load Distribution", "Load Distribution", "F1", "Depth ", "L2", true},
    {"combined", "Axial Capacity vs Depth", "Axial Capacity", "F1", "Depth", "L2", true},
    {"settlement", "Axial Load vs Settlement", "Axial Load ", "F1", "", "", true},
    {"qw", "Tip Rsistance (Q-w) Curve", "Tip Resistance, Q", "F1", "", "L", true},
    {"tz", "t-z Curves", "Displacement, z", "L", "Unit Load Transfer, t", "F/L^2", false},
    {"extra-tz", "Extra t-z Curves", "Displacement, z", "L", "Unit Load Transfer, t", "F/L^2", false},
}};

constexpr int kSandLayerCode = 7; // the sand fill of the layer strip
constexpr long double kMillimetresPerMetre = 1000;
constexpr int kTipMovementDigits = 4; // as the plot data file writes them
// Marker value of a clay layer in the layer strip, paired with kSandLayerCode.
constexpr int kClayLayerCode = 1;

// `curves` curves of `points` points each.
void Shape(TGraphPlot& graph, int curves, int points) {
  graph.SetCurveCount(curves);
  graph.SetPointCount(points);
}

void Name(TGraphPlot& graph, int curve, const std::string& name) { graph.Curve(curve).Name = name; }

void FillTzCurves(TGraphPlot& graph, const std::vector<TTzCurve>& curves, int unitSystem) {
  // The number of curves comes from the vector; every curve gets the fixed kTzCurvePoints points.
  Shape(graph, static_cast<int>(curves.size()), kTzCurvePoints);
  // Unit system 1 is labelled feet; every other value is labelled metres.
  const char* unit = unitSystem == 1 ? " ft" : " m";
  for (int i = 0; i < graph.CurveCount(); ++i) {
    const TTzCurve& curve = curves[static_cast<size_t>(i)];
    // Each curve is named by its depth and unit, so depth 12.5 in unit system 1 gives "12.5 ft".
    Name(graph, i, plot::FormatGeneral(curve.depth, plot::ShortestDigits) + unit);
    for (int k = 0; k < kTzCurvePoints; ++k) {
      const TTzPoint& p = curve.points[static_cast<size_t>(k)];
      // Points are stored as (z, t): displacement on X, load transfer on Y, matching the kGraphs
      // captions.
      graph.Point(i, k) = {p.z, p.t};
    }
  }
}

// A load distribution curve by its tip movement, in in or (from the file's m) mm: "tip 0.5 in", "tip 12.7 mm".
std::string TipMovementName(long double movement, bool english) {
  if (english) return "tip " + plot::FormatGeneral(movement, kTipMovementDigits) + " in";
  // SI movements arrive in metres, so 0.0127 m times 1000 gives 12.7 mm, formatted with
  // kTipMovementDigits digits.
  return "tip " + plot::FormatGeneral(movement * kMillimetresPerMetre, kTipMovementDigits) + " mm";
}

void FillLayers(TGraphPlot& graph, const TGraphContext& context, int unitSystem) {
  // Layers are cleared first, so a graph with no curves or points keeps no layers from an earlier
  // file.
  graph.SetLayerCount(0);
  if (graph.CurveCount() == 0 || graph.PointCount() == 0) return;
  // Layer depths are in the project's unit system and the plot is in the file's; the L2 (depth)
  // factor converts between them.
  const long double toPlot = ConversionFactor(context.unitSystem, unitSystem, "L2");
  graph.SetLayerCount(static_cast<int>(context.layers.size()));
  // Each layer is a single point: X holds the sand or clay code, Y the converted bottom depth.
  graph.SetLayerPointCount(1);
  for (int i = 0; i < graph.LayerCount(); ++i) {
    const TGraphLayer& layer = context.layers[static_cast<size_t>(i)];
    // Only kSoilSand counts as sand; every other soil type is drawn as clay.
    const bool sand = layer.soilType == kSoilSand;
    graph.Layer(i).Name = sand ? " SAND " : " CLAY ";
    graph.LayerPoint(i, 0) = {static_cast<long double>(sand ? kSandLayerCode : kClayLayerCode), layer.bottom * toPlot};
  }
}

} // namespace

TResultGraphs::TResultGraphs() {
  // Numbers run 1 to 10, so row n-1 of kGraphs configures Graph(n).
  for (int n = 1; n <= kResultGraphCount; ++n) {
    const GraphDefinition& d = kGraphs[static_cast<size_t>(n - 1)];
    TGraphPlot& g = Graph(n);
    g.Caption = d.caption;
    g.XCaption = d.xCaption;
    g.XUnits = d.xUnits;
    g.YCaption = d.yCaption;
    g.YUnits = d.yUnits;
    g.XOnTop = d.xOnTop;
  }
}

TGraphPlot& TResultGraphs::Graph(int number) {
  // The non-const overload forwards to the const one and removes const from the result, so the
  // member list lives in one place.
  return const_cast<TGraphPlot&>(static_cast<const TResultGraphs&>(*this).Graph(number));
}

const TGraphPlot& TResultGraphs::Graph(int number) const {
  const std::array<const TGraphPlot*, kResultGraphCount> graphs{
      &pltUSkin, &pltSkin, &pltTip, &pltTotal, &pltLoad, &pltCombine, &pltAxial, &PltQw, &pltTZcurves, &PltExtraTZ};
  // at throws std::out_of_range for numbers outside 1 to 10; for 0 or a negative number, number -
  // 1 wraps to a huge size_t.
  return *graphs.at(static_cast<size_t>(number - 1));
}

const char* GraphName(int number) {
  // Numbers out of range give an empty name rather than throwing.
  return number >= 1 && number <= kResultGraphCount ? kGraphs[static_cast<size_t>(number - 1)].name : "";
}

int GraphNumber(const std::string& name) {
  for (int n = 1; n <= kResultGraphCount; ++n)
    if (name == GraphName(n)) return n;
  // 0 is never a graph number, so it marks an unknown name; an empty name also gives 0 because no
  // graph's name is empty.
  return 0;
}

TGraphContext GraphContextOf(const TProgramData& project) {
  TGraphContext context;
  context.flags = project.MethodFlags;
  context.offshoreSwitch = project.OffshoreMethods;
  context.loadingType = project.LoadingType;
  context.extraTzCurves = project.ExtraTzCurves;
  context.unitSystem = project.UnitSystem;
  const TGridTable& d = project.Tables().D();
  // One layer per row of table D, in row order, read through the layer_column indices.
  for (int row = 0; row < d.RowCount(); ++row)
    context.layers.push_back({d.Cell(layer_column::kSoilType, row).AsInteger(),
                              d.Cell(layer_column::kBottomDepth, row).AsFloat()});
  return context;
}

bool GraphOffered(int number, const TGraphContext& context) {
  // loadingType 0 is compression; any other value is treated as not compression.
  const bool compression = context.loadingType == 0;
  switch (number) {
    // Graphs 3 (tip resistance) and 8 (Q-w) are offered only under compression.
    case 3: case 8: return compression;
    case 10: return context.extraTzCurves == 1;
    // Numbers outside 1 to 10 are never offered.
    default: return number >= 1 && number <= kResultGraphCount;
  }
}

TGraphFilling FillResultGraphs(TResultGraphs& g, const TPlotData& plot, const TGraphContext& context) {
  const TPlotHeader& h = plot.header;
  const bool compression = context.loadingType == 0;
  // English units follow the file header, not the project, so names and captions match the data.
  const bool english = h.unitSystem == 1;
  TGraphPlot* const depthGraphs[] = {&g.pltSkin, &g.pltUSkin, &g.pltTip, &g.pltTotal};

  // Counts, points and captions (steps 1 to 3).
  for (TGraphPlot* graph : depthGraphs) Shape(*graph, h.curveCount, h.pointCount);
  // One load curve per tip movement, each with as many points as the capacity curves.
  Shape(g.pltLoad, kTipMovements, h.pointCount);
  Shape(g.pltCombine, 3, h.pointCount);
  for (TGraphPlot* graph : {&g.pltAxial, &g.PltQw}) {
    // One curve holding the origin plus a point per tip movement, hence kTipMovements + 1 points.
    Shape(*graph, 1, kTipMovements + 1);
    graph->XOnTop = compression;
  }
  g.PltQw.YCaption = english ? "Settlement, in." : "Settlement, m";
  // Under compression the load-settlement Y caption matches Q-w's settlement caption; otherwise it
  // reads uplift.
  g.pltAxial.YCaption = compression ? g.PltQw.YCaption : english ? "Uplift, in." : "Uplift, m";

  // Names (step 4): the selected methods when they fit the curves written.
  TGraphFilling filling;
  const std::vector<int> methods = CurveMethods(plot, context.flags, context.offshoreSwitch);
  // Method names are used when CurveMethods found any, or when there are no curves to name;
  // otherwise each depth curve gets an empty name.
  filling.methodNames = !methods.empty() || h.curveCount == 0;
  for (int c = 0; c < h.curveCount; ++c) {
    const std::string name = filling.methodNames ? MethodCurveName(methods[static_cast<size_t>(c)]) : "";
    for (TGraphPlot* graph : depthGraphs) Name(*graph, c, name);
  }
  const auto s = std::find(methods.begin(), methods.end(), h.loadTransferMethod);
  // s is the load-transfer method's position among the curve methods: methods {3, 5, 9} with
  // method 5 give curve 1. When the method is absent, s stays -1.
  if (s != methods.end()) filling.loadTransferCurve = static_cast<int>(s - methods.begin());
  Name(g.pltAxial, 0, MethodCurveName(h.loadTransferMethod));
  Name(g.pltCombine, 0, "Skin Friction");
  Name(g.pltCombine, 1, compression ? "Tip Resistance" : "Self Weight");
  Name(g.pltCombine, 2, "Total Capacity");

  // Capacity curves (step 6) and the combined curves of curve s (step 7);
  // without a curve s the combined curves have no points.
  for (int c = 0; c < h.curveCount; ++c) {
    for (int j = 0; j < h.pointCount; ++j) {
      // Each capacity point feeds four depth graphs, with the value on X and the depth on Y.
      const TCapacityPoint& p = plot.capacityCurves[static_cast<size_t>(c)][static_cast<size_t>(j)];
      g.pltSkin.Point(c, j) = {p.skinFriction, p.depth};
      g.pltTip.Point(c, j) = {p.tipResistance, p.depth};
      g.pltTotal.Point(c, j) = {p.totalCapacity, p.depth};
      g.pltUSkin.Point(c, j) = {p.unitSkinFriction, p.depth};
    }
  }
  // With no load-transfer curve, the combined graph keeps its three named curves but holds no
  // points.
  if (filling.loadTransferCurve < 0) g.pltCombine.SetPointCount(0);
  const TGraphPlot* const combined[] = {&g.pltSkin, &g.pltTip, &g.pltTotal};
  for (int k = 0; k < 3 && filling.loadTransferCurve >= 0; ++k)
    g.pltCombine.Curve(k).Points = combined[k]->Curve(filling.loadTransferCurve).Points;

  // t-z curves, load distribution, load-settlement (steps 8 to 10).
  FillTzCurves(g.pltTZcurves, plot.tzCurves, h.unitSystem);
  for (int k = 0; k < kTipMovements; ++k) {
    // Load curve k is named by the tip movement of load-settlement row k.
    Name(g.pltLoad, k, TipMovementName(plot.loadSettlement[static_cast<size_t>(k)].tipMovement, english));
    for (int j = 0; j < h.pointCount; ++j) {
      const TLoadPoint& p = plot.loadCurves[static_cast<size_t>(k)][static_cast<size_t>(j)];
      g.pltLoad.Point(k, j) = {p.load, p.depth};
    }
  }
  // Both settlement curves start at the origin; the file's rows fill points 1 onward.
  g.pltAxial.Point(0, 0) = {0, 0};
  g.PltQw.Point(0, 0) = {0, 0};
  for (int k = 0; k < kTipMovements; ++k) {
    const TLoadSettlementPoint& p = plot.loadSettlement[static_cast<size_t>(k)];
    g.pltAxial.Point(0, k + 1) = {p.topLoad, p.topMovement};
    // The axial curve pairs top load with top movement; Q-w pairs tip load with tip movement.
    g.PltQw.Point(0, k + 1) = {p.tipLoad, p.tipMovement};
  }
  if (context.extraTzCurves == 1) FillTzCurves(g.PltExtraTZ, plot.extraTzCurves, h.unitSystem); // step 11

  // Soil layers of the depth graphs (step 12) and the unit system (step 13).
  for (TGraphPlot* graph : {&g.pltUSkin, &g.pltSkin, &g.pltTip, &g.pltTotal, &g.pltLoad, &g.pltCombine})
    FillLayers(*graph, context, h.unitSystem);
  // Units are set after every graph is filled, on all ten graphs, including any that were left
  // unfilled.
  for (int n = 1; n <= kResultGraphCount; ++n) g.Graph(n).SetUnits(h.unitSystem);
  return filling;
}

bool ReadPlotFile(TResultGraphs& graphs, TProgramData& project, const std::filesystem::path& path,
                  std::string& problem) {
  const TGraphContext context = GraphContextOf(project);
  try {
    // Filling comes only after the whole file has loaded, so a load that throws leaves the graphs
    // untouched.
    const TPlotData plot = LoadPlotDataFile(path, context.extraTzCurves == 1);
    FillResultGraphs(graphs, plot, context);
    // The project takes the plot data only after the graphs are filled.
    project.TakePlotData(plot);
    return true;
  } catch (const EInOutError& error) {
    problem = error.what();
    return false;
  }
}

} // namespace korva
