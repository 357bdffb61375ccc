#include "app/graphs/graph_windows.h"

#include <QTimer>

#include "app/graphs/plot_window.h"
#include "app/graphs/report_export.h"
#include "app/graphs/result_graphs.h"
#include "app/shell/main_form.h"

namespace korva {
namespace {

struct TGraphCommand {
  const char* command; // component name of the Graphics item or tool button
  int graph;           // result graph number
};

constexpr TGraphCommand kGraphCommands[] = {
    {"uSkin", 1}, {"mSkin", 2}, {"mTip", 3},      {"mTotal", 4},    {"mLoad", 5},
    {"mCombine", 6}, {"mAxial", 7}, {"mQw", 8}, {"mtzcurves", 9}, {"Extratzcurves", 10},
};

// The graphs of one main window: the results and the cone data.
class TGraphSet : public QObject {
 public:
  explicit TGraphSet(QObject* owner) : QObject(owner) { cone.Caption = "CPT Data"; }
  TResultGraphs results;
  plot::TGraphPlot cone;
};

// A result graph's window shows the results of whichever project is open
// (the plot reader renews it) and leaves when the project has none.
class TResultPlotForm : public TPlotForm {
 public:
  using TPlotForm::TPlotForm;
  bool ClosesWithProject() const override { return false; }
  void Fill() override {
    TPlotForm::Fill();
    if (!Main().PlotLoaded())
      if (QWidget* frame = parentWidget()) QTimer::singleShot(0, frame, &QWidget::close);
  }
};

TPlotForm* OpenPlot(TMainForm& form, const QString& name) {
  return static_cast<TPlotForm*>(form.FindChild(name));
}

// Opens the graph's window; a graph without usable ranges opens none.
void ShowPlot(TMainForm& form, const QString& name, const plot::TGraphPlot& plot) {
  if (OpenPlot(form, name) || plot::FullRanges(plot)) form.ShowChild(name);
}

void ShowCone(TMainForm& form, plot::TGraphPlot& cone, const TCurveView& view) {
  cone.Caption = view.plotCaption.toStdString();
  cone.XCaption = view.xCaption.toStdString();
  cone.YCaption = view.yCaption.toStdString();
  cone.XUnits.clear();
  cone.YUnits.clear();
  cone.SetCurveCount(0);
  cone.SetCurveCount(1);
  cone.SetPointCount(static_cast<int>(view.points.size()));
  for (size_t j = 0; j < view.points.size(); ++j)
    cone.Point(0, static_cast<int>(j)) = {view.points[j].first, view.points[j].second};
  cone.Curve(0).Name = view.curveCaption.toStdString();
  if (TPlotForm* open = OpenPlot(form, kConeGraphChild)) open->Renew();
  ShowPlot(form, kConeGraphChild, cone);
}

} // namespace

QString GraphChildName(int number) { return GraphName(number); }

void RegisterGraphWindows(TMainForm& form) {
  auto* set = new TGraphSet(&form);
  form.SetPlotReader([&form, set](const std::string& path, bool verbose) {
    std::string problem;
    if (!ReadPlotFile(set->results, form.Project(), path, problem)) {
      if (verbose)
        form.Services().Warn(&form, "An error occured in running the main program.", QString::fromStdString(problem));
      return false;
    }
    for (int n = 1; n <= kResultGraphCount; ++n)
      if (TPlotForm* open = OpenPlot(form, GraphChildName(n))) open->Renew();
    return true;
  });
  for (const TGraphCommand& command : kGraphCommands) {
    const QString name = GraphChildName(command.graph);
    plot::TGraphPlot& plot = set->results.Graph(command.graph);
    form.RegisterChild(name, [&plot](TMainForm& main) { return new TResultPlotForm(main, plot); });
    form.RegisterCommand(command.command, [&form, name, &plot] {
      // Results that did not read are not shown, whoever calls.
      if (form.PlotLoaded()) ShowPlot(form, name, plot);
    });
  }
  form.RegisterChild(kConeGraphChild, [set](TMainForm& main) { return new TPlotForm(main, set->cone); });
  form.SetCurveViewer([&form, set](const TCurveView& view) { ShowCone(form, set->cone, view); });
  RegisterReportExport(form);
  form.CheckSpeedButtons();
}

} // namespace korva
