// korva-plot: draws one result graph of a plot data file into a picture, or
// lists the graphs offered, on Qt's offscreen platform. `korva plot` runs it.
#include <QGuiApplication>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/graphs/result_graphs.h"
#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "app/project/word_reader.h"
#include "common/output_clash.h"
#include "plot_layout.h"
#include "plot_picture.h"
#include "plot_request.h"

namespace {

using namespace korva;
namespace fs = std::filesystem;

// Exit status for a malformed command line, as the usage text states; Fail gives 1 for files that
// cannot be read or written and for graphs not offered.
constexpr int kUsageError = 2;
// The layout frame and the picture both use this density, so the --size pixels and the layout's
// measures agree.
constexpr int kPixelsPerInch = 96;

// Writes the message to standard error and gives exit status 1, which Run returns directly.
int Fail(const std::string& message) {
  std::cerr << "korva plot: " << message << '\n';
  return 1;
}

// The shortest text that reads back as the same double; for example 0.5 gives "0.5", not
// "0.500000". The value is narrowed to double first, and 32 characters hold any double written
// this way.
std::string Shortest(long double value) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value));
  return std::string(buf, res.ptr);
}

// data is built from tables, and members are constructed in declaration order, so tables must stay
// declared first.
struct Project {
  ProjectTables tables;
  TProgramData data{tables};
};

int Run(const cli::PlotRequest& r) {
  // The project beside the file names the curves, unless one is given.
  fs::path projectPath = r.project;
  if (projectPath.empty()) {
    // For example "run/a.kv6p" gives "run/a.kv6d"; when no such file exists the path is cleared
    // and the curves keep their default names.
    projectPath = fs::path(r.plotFile).replace_extension(".kv6d");
    if (!fs::is_regular_file(projectPath)) projectPath.clear();
  }
  // Only drawing writes a file, so the check that the picture does not overwrite a file being read
  // is skipped for --list; an empty result means no clash.
  if (!r.list) {
    const std::string clash = findOutputClash({{"the picture", r.out}}, {{"the plot data file", r.plotFile},
                                                                        {"the project data file", projectPath.string()}});
    if (!clash.empty()) {
      std::cerr << "korva plot: " << clash << "\n\n" << cli::kPlotUsage;
      return kUsageError;
    }
  }
  // This is checked after the default project has been sought, so --layers passes when NAME.kv6d
  // lies beside the plot data file.
  if (r.layers && projectPath.empty()) {
    std::cerr << "korva plot: --layers needs the project (--project P.kv6d)\n";
    return kUsageError;
  }
  auto project = std::make_unique<Project>();
  TGraphContext context;
  // Without a project: no flags, and extra t-z curves are read when the file has them;
  // GraphContextOf replaces the whole context once a project loads.
  context.flags = {};
  context.extraTzCurves = 1; // read when present
  if (!projectPath.empty()) {
    if (!fs::is_regular_file(projectPath)) return Fail(projectPath.string() + ": no such project data file");
    // The second argument is false only for a project with the .kvd extension.
    const TLoadReport load = project->data.Load(projectPath.string(), projectPath.extension() != ".kvd");
    if (load.readError) return Fail(projectPath.string() + ": " + load.messages.front());
    context = GraphContextOf(project->data);
  }
  TPlotData data;
  try {
    // Whether the file's extra t-z curves are read follows the context, which a loaded project may
    // have changed.
    data = LoadPlotDataFile(r.plotFile, context.extraTzCurves == 1);
  } catch (const EInOutError& error) {
    return Fail(error.what());
  }
  auto graphs = std::make_unique<TResultGraphs>();
  const TGraphFilling filling = FillResultGraphs(*graphs, data, context);
  // When the file's curves do not match the project's methods, this is only reported; drawing goes
  // on with default curve names.
  if (!projectPath.empty() && !filling.methodNames)
    std::cerr << "korva plot: the file's " << data.header.curveCount
              << " capacity curves do not fit the project's selected methods; they keep default names\n";
  // Graph 10, the extra t-z graph, also needs either a project or extra t-z curves in the file.
  auto offered = [&](int n) {
    return GraphOffered(n, context) && (n != 10 || !projectPath.empty() || !data.extraTzCurves.empty());
  };

  if (r.list) {
    for (int n = 1; n <= kResultGraphCount; ++n) {
      if (!offered(n)) continue;
      const plot::TGraphPlot& g = graphs->Graph(n);
      std::string names;
      // Legend names joined with "; ", for example "A; B; C".
      for (int i = 0; i < g.CurveCount(); ++i) names += (i ? "; " : "") + g.Curve(i).LegendName();
      std::cout << n << '\t' << GraphName(n) << '\t' << g.Caption << '\t' << g.CurveCount() << '\t'
                << g.PointCount() << '\t' << names << '\n';
    }
    return 0;
  }

  // GraphNumber gives 0 when the text names no graph, and the text is then read as a whole number
  // from 1 to kResultGraphCount; "4x" and "0" are both usage errors.
  int n = GraphNumber(r.graph);
  if (n == 0) {
    const auto [end, ec] = std::from_chars(r.graph.data(), r.graph.data() + r.graph.size(), n);
    if (ec != std::errc() || end != r.graph.data() + r.graph.size() || n < 1 || n > kResultGraphCount) {
      std::cerr << "korva plot: no graph '" << r.graph << "'\n\n" << cli::kPlotUsage;
      return kUsageError;
    }
  }
  if (!offered(n)) return Fail("graph " + std::to_string(n) + " (" + GraphName(n) + ") is not offered for this file and project");
  plot::TGraphPlot& graph = graphs->Graph(n);
  graph.ShowLayers = r.layers;
  // The count of curves listed goes into the summary as curves=.
  const int curves = graph.ListCurves(); // as a plot window lists them
  const std::optional<plot::AxisRanges> ranges = plot::FullRanges(graph);
  // No ranges means no values, so nothing is drawn and no picture is written.
  if (!ranges) return Fail("graph " + std::to_string(n) + " (" + GraphName(n) + ") has no values to draw");
  const plot::RenderFrame frame{plot::RenderTarget::Picture, {0, 0, r.width, r.height}, kPixelsPerInch, kPixelsPerInch};
  // Only the layout's plot area is used here, and only for the summary.
  const plot::PixelRect area = plot::MakeLayout(graph, frame).area;
  // The same summary is embedded as the picture's description and printed to standard output after
  // a successful save.
  const std::string summary = r.out + " graph=" + std::to_string(n) + " name=" + GraphName(n) +
                              " curves=" + std::to_string(curves) + " x=" + Shortest(ranges->x.min) + ":" +
                              Shortest(ranges->x.max) + " y=" + Shortest(ranges->y.min) + ":" +
                              Shortest(ranges->y.max) + " area=" + std::to_string(area.left) + ":" +
                              std::to_string(area.top) + ":" + std::to_string(area.right) + ":" +
                              std::to_string(area.bottom) + " xontop=" + (graph.XOnTop ? "1" : "0");
  plot::PictureOptions options;
  options.width = r.width;
  options.height = r.height;
  options.ppi = kPixelsPerInch;
  options.title = QString::fromStdString(graph.Caption);
  options.description = QString::fromStdString(summary);
  // An empty string means the picture was saved.
  const std::string problem = plot::SavePlotPicture(graph, *ranges, QString::fromStdString(r.out), options);
  if (!problem.empty()) return Fail(problem);
  std::cout << summary << '\n';
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  std::string why;
  // argv[0], the program's own name, is left out.
  const std::optional<korva::cli::PlotRequest> request =
      korva::cli::ParsePlotRequest(std::vector<std::string>(argv + 1, argv + argc), why);
  if (!request) {
    std::cerr << "korva plot: " << why << "\n\n" << korva::cli::kPlotUsage;
    return kUsageError;
  }
  // Help is printed before Qt starts.
  if (request->help) {
    std::cout << korva::cli::kPlotUsage;
    return 0;
  }
  // The offscreen platform is used unless the user chose one, so no display is needed; it has to
  // be set before QGuiApplication is constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees only the program name, none of korva-plot's options. QGuiApplication keeps a reference
  // to this count, so it must live as long as app.
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  return Run(*request);
}
