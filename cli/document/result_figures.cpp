#include "result_figures.h"

#include <algorithm>
#include <string>

#include "app/project/program_data.h"
#include "model/method_names.h"
#include "report/field_format.h"

namespace korva::doc {
namespace {

// Markers on at most about this many points of a curve: every point of a
// 500-segment curve marked makes a thick smear of it.
constexpr int kMarkedPoints = 20;

TTzCurve tzCurve(const CurveResult& curve, int number) {
  TTzCurve out;
  out.number = number;
  out.pointCount = kTzCurvePoints;
  // The depth as the plot data file prints it (E16.4), which names the curve.
  out.depth = std::stod(fmt::E(curve.depth, 16, 4));
  const size_t points = std::min(curve.points.size(), out.points.size());
  for (size_t k = 0; k < points; ++k) out.points[k] = {curve.points[k].second, curve.points[k].first};
  return out;
}

std::vector<TTzCurve> tzCurves(const std::vector<CurveResult>& curves) {
  std::vector<TTzCurve> out;
  for (size_t c = 0; c < curves.size(); ++c) out.push_back(tzCurve(curves[c], static_cast<int>(c + 1)));
  return out;
}

// The result as the plot data file of the run would hold it, unrounded.
TPlotData plotDataOf(const RunResult& result) {
  TPlotData plot;
  const LoadTransferResult& lt = result.loadTransfer;
  plot.header = {static_cast<int>(result.methods.size()),
                 result.methods.empty() ? 0 : static_cast<int>(result.methods.front().rows.size()), result.unitSystem,
                 lt.method};
  // Every curve has the header's count of points, as the file's reader makes sure.
  const size_t points = static_cast<size_t>(plot.header.pointCount);
  for (const MethodResult& m : result.methods) {
    TCapacityCurve& curve = plot.capacityCurves.emplace_back();
    for (const CapacityRow& r : m.rows)
      curve.push_back({r.depth, r.skinFriction, r.endBearing, r.capacity, r.unitSkinFriction});
    curve.resize(points);
  }
  plot.tzCurves = tzCurves(lt.tz);
  for (size_t k = 0; k < kTipMovements; ++k) {
    if (k < lt.cases.size()) {
      const TipMovementCase& c = lt.cases[k];
      for (const ElementResult& e : c.elements) plot.loadCurves[k].push_back({e.depth, e.load, e.movement});
      plot.loadSettlement[k] = {c.headLoad, c.headMovement, c.tipLoad, c.tipMovement};
    }
    plot.loadCurves[k].resize(points);
  }
  plot.extraTzRead = !lt.tzExtra.empty();
  plot.extraTzCurves = tzCurves(lt.tzExtra);
  return plot;
}

// The name of a method's curves: as the window program names them, or the
// method's own name for a method it does not know.
std::string curveName(int code) {
  const std::string name = MethodCurveName(code);
  return name.empty() ? std::string(methodName(code).name) : name;
}

} // namespace

std::shared_ptr<const TResultGraphs> ResultGraphsOf(const RunResult& result, const TProgramData& project) {
  TGraphContext context = GraphContextOf(project);
  // The curves are the result's methods, whatever the project selects.
  context.flags.fill(0);
  for (const MethodResult& m : result.methods)
    if (m.code >= 0 && static_cast<size_t>(m.code) < context.flags.size()) context.flags[static_cast<size_t>(m.code)] = 1;
  context.extraTzCurves = result.loadTransfer.tzExtra.empty() ? 0 : 1;
  auto graphs = std::make_shared<TResultGraphs>();
  const TPlotData plot = plotDataOf(result);
  FillResultGraphs(*graphs, plot, context);
  for (size_t c = 0; c < result.methods.size(); ++c)
    for (int n : {1, 2, 3, 4}) graphs->Graph(n).Curve(static_cast<int>(c)).Name = curveName(result.methods[c].code);
  graphs->PltQw.Curve(0).Name = graphs->pltAxial.Curve(0).Name;
  for (int n = 1; n <= kResultGraphCount; ++n) {
    plot::TGraphPlot& graph = graphs->Graph(n);
    graph.ListCurves();
    graph.ShowLayers = graph.LayerCount() > 0;
    graph.Markers = std::max(1, graph.PointCount() / kMarkedPoints);
  }
  return graphs;
}

} // namespace korva::doc
