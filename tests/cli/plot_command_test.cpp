// korva plot on every example: the list of graphs, every offered graph as an
// SVG whose polylines map back to the plot data file's values within half a
// pixel, a PNG and a PDF, and the exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <regex>
#include <sstream>

#include "app/graphs/result_graphs.h"
#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "program.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// tables is declared before data, so it is built first and is already alive when data is
// constructed with a reference to it.
struct Project {
  ProjectTables tables;
  TProgramData data{tables};
};

// from_chars leaves v at 0 when no number can be read, so an empty or missing field reads as 0.
double Number(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// name=value fields of the summary line.
std::string Field(const std::string& summary, const std::string& name) {
  // The leading space makes the whole name match: looking for "x=" cannot hit inside " xontop=". A
  // field at the very start of the summary is never found.
  const size_t at = summary.find(" " + name + "=");
  if (at == std::string::npos) return "";
  // from skips the space, the name and the '='. For " x=0:40", with at on the space, from is at +
  // 3 and points at "0".
  const size_t from = at + name.size() + 2;
  // The value ends at the next space or newline. When there is neither, npos minus from takes the
  // rest of the text.
  return summary.substr(from, summary.find_first_of(" \n", from) - from);
}

// "0:40" split by ':' gives {0, 40}. An empty part reads as 0.
std::vector<double> Split(const std::string& text, char by) {
  std::vector<double> values;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);) values.push_back(Number(part));
  return values;
}

// The points of each polyline of an SVG, in order.
std::vector<std::vector<std::pair<double, double>>> Polylines(const std::string& svg) {
  std::vector<std::vector<std::pair<double, double>>> lines;
  // The capture is the whole points attribute, written as space-separated "x,y" pairs.
  const std::regex polyline("<polyline[^>]* points=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    std::vector<std::pair<double, double>> points;
    std::istringstream in((*it)[1].str());
    // Each whitespace-separated token is split at its first comma into x and y.
    for (std::string pair; in >> pair;) {
      const size_t comma = pair.find(',');
      points.push_back({Number(pair.substr(0, comma)), Number(pair.substr(comma + 1))});
    }
    lines.push_back(points);
  }
  return lines;
}

// The fill tiles of the layer strip: (top, bottom) of each image, top down.
std::vector<std::pair<double, double>> StripTiles(const std::string& svg) {
  std::vector<std::pair<double, double>> tiles;
  // The pattern relies on y coming before height in each image tag.
  const std::regex image("<image [^>]*y=\"([-0-9.]+)\" [^>]*height=\"([-0-9.]+)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), image); it != std::sregex_iterator(); ++it) {
    const double top = Number((*it)[1].str());
    tiles.push_back({top, top + Number((*it)[2].str())});
  }
  // Sorting by top puts the tiles in top-down order, whatever order they have in the document.
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

TEST(PlotCommand, LayerBandsEndAtTheMappedLayerBottoms) {
#ifndef KORVA_PLOT_HELPER
  // Without the plot helper the command cannot draw, so the test is skipped.
  GTEST_SKIP() << "built without Qt";
#endif
  const fs::path dir = test::copyOfExamples();
  ASSERT_EQ(test::runProgram(dir, "run offshore-pipe-si.kv6d").exitCode, 0);
  const test::ProgramRun run = test::runProgram(dir, "plot offshore-pipe-si.kv6p --graph total --layers --out l.svg");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // y is the value range as "from:to", and area is the plot rectangle in pixels as
  // "left:top:right:bottom", which is how the indexes below use them.
  const std::vector<double> y = Split(Field(run.out, "y"), ':'), area = Split(Field(run.out, "area"), ':');
  // With xontop, depth grows downward, so y[0] is drawn at area[1].
  ASSERT_EQ(Field(run.out, "xontop"), "1");
  const auto tiles = StripTiles(test::readFile(dir / "l.svg"));
  ASSERT_FALSE(tiles.empty());
  // The bands follow one another down the strip without a gap of more than the layer line.
  EXPECT_LE(std::abs(tiles.front().first - area[1]), 1.0);
  for (size_t i = 1; i < tiles.size(); ++i) EXPECT_LE(std::abs(tiles[i].first - tiles[i - 1].second), 1.0) << i;
  EXPECT_LE(std::abs(tiles.back().second - area[3]), 1.0);
  // Sand to 12 m, clay to 30 m, sand to 45 m: a tile ends at each change within the 0-40 m range.
  for (const double bottom : {12.0, 30.0}) {
    // Linear mapping of a depth onto the strip. With the 0-40 m range, 12 m lands 0.3 of the way
    // from area[1] to area[3].
    const double mapped = area[1] + (bottom - y[0]) / (y[1] - y[0]) * (area[3] - area[1]);
    const bool ends = std::any_of(tiles.begin(), tiles.end(), [&](const auto& t) { return std::abs(t.second - mapped) <= 1.0; });
    EXPECT_TRUE(ends) << bottom << " m at " << mapped;
  }
}

TEST(PlotCommand, EveryOfferedGraphOfEveryExample) {
#ifndef KORVA_PLOT_HELPER
  GTEST_SKIP() << "built without Qt";
#endif
  const fs::path dir = test::copyOfExamples();
  for (const std::string name :
       {"clay-pipe-english", "fhwa-hpile-english", "offshore-pipe-si", "sand-pipe-si", "uplift-pipe-english"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(test::runProgram(dir, "run " + name + ".kv6d").exitCode, 0);
    auto project = std::make_unique<Project>();
    // The graphs are rebuilt here from the same project and plot data the program reads, so each
    // listed line and drawn point can be checked against them.
    ASSERT_FALSE(project->data.Load((dir / (name + ".kv6d")).string(), true).readError);
    const TGraphContext context = GraphContextOf(project->data);
    auto graphs = std::make_unique<TResultGraphs>();
    // The extra t-z setting from the project tells the plot data reader what to expect, the same
    // context the offered graphs depend on.
    FillResultGraphs(*graphs, LoadPlotDataFile(dir / (name + ".kv6p"), context.extraTzCurves == 1), context);

    // --list prints one line per offered graph: number, name, caption, curve count, point count
    // and legend names joined by "; ", separated by tabs.
    const test::ProgramRun list = test::runProgram(dir, "plot " + name + ".kv6p --list");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    std::istringstream lines(list.out);
    int listed = 0;
    for (std::string line; std::getline(lines, line);) {
      ++listed;
      // stoi reads the leading graph number and stops at the first tab.
      const int n = std::stoi(line);
      ASSERT_TRUE(GraphOffered(n, context));
      const plot::TGraphPlot& graph = graphs->Graph(n);
      std::string names;
      for (int i = 0; i < graph.CurveCount(); ++i) names += (i ? "; " : "") + graph.Curve(i).LegendName();
      EXPECT_EQ(line, std::to_string(n) + "\t" + GraphName(n) + "\t" + graph.Caption + "\t" +
                          std::to_string(graph.CurveCount()) + "\t" + std::to_string(graph.PointCount()) + "\t" + names);

      // Each offered graph is drawn by its name, which exercises the name-to-number lookup as
      // well.
      const test::ProgramRun run = test::runProgram(dir, "plot " + name + ".kv6p --graph " + GraphName(n) + " --out g.svg");
      ASSERT_EQ(run.exitCode, 0) << run.err;
      const std::string& s = run.out;
      // The summary begins with the output file, the graph number and its name. The named fields
      // follow, each after a space.
      EXPECT_EQ(s.rfind("g.svg graph=" + std::to_string(n) + " name=" + GraphName(n) + " ", 0), 0u) << s;
      const std::vector<double> x = Split(Field(s, "x"), ':'), y = Split(Field(s, "y"), ':');
      const std::vector<double> area = Split(Field(s, "area"), ':');
      ASSERT_EQ(area.size(), 4u);
      const bool xOnTop = Field(s, "xontop") == "1";
      EXPECT_EQ(xOnTop, graph.XOnTop);
      const std::string svg = test::readFile(dir / "g.svg");
      // The SVG always has an 864 by 576 view box when no --size is given.
      EXPECT_NE(svg.find("viewBox=\"0 0 864 576\""), std::string::npos);
      EXPECT_NE(svg.find("<title>" + graph.Caption + "</title>"), std::string::npos);
      const auto polylines = Polylines(svg);
      // At most 20 curves are drawn, so a graph with more curves has only its first 20 as
      // polylines.
      ASSERT_EQ(polylines.size(), static_cast<size_t>(std::min(graph.CurveCount(), 20))) << GraphName(n);
      EXPECT_EQ(Field(s, "curves"), std::to_string(polylines.size()));
      for (size_t c = 0; c < polylines.size(); ++c) {
        const auto& points = graph.Curve(static_cast<int>(c)).Points;
        ASSERT_EQ(polylines[c].size(), points.size());
        for (size_t j = 0; j < points.size(); ++j) {
          const auto [px, py] = polylines[c][j];
          // Horizontal pixel positions are whole numbers.
          EXPECT_EQ(px, std::round(px));
          EXPECT_TRUE(px >= area[0] && px <= area[2] && py >= area[1] && py <= area[3]);
          // Linear mapping of a value to a pixel. With x from 0 to 100 and area from 80 to 800,
          // the value 25 maps to 80 + 0.25 × 720 = 260.
          const double wx = area[0] + (static_cast<double>(points[j].X) - x[0]) / (x[1] - x[0]) * (area[2] - area[0]);
          const double fy = (static_cast<double>(points[j].Y) - y[0]) / (y[1] - y[0]) * (area[3] - area[1]);
          // Unless x is on top, y is flipped, so y[0] sits at the bottom edge area[3].
          const double wy = xOnTop ? area[1] + fy : area[3] - fy;
          // The allowed error is half a pixel, plus 1e-9 for floating-point rounding in the
          // comparison.
          EXPECT_LE(std::abs(px - wx), 0.5 + 1e-9) << GraphName(n) << " curve " << c << " point " << j;
          EXPECT_LE(std::abs(py - wy), 0.5 + 1e-9) << GraphName(n) << " curve " << c << " point " << j;
        }
      }
    }
    // Nine graphs, the extra t-z curves when printed, no tip or Q-w graph in tension.
    EXPECT_EQ(listed, 9 + (context.extraTzCurves == 1 ? 1 : 0) - (context.loadingType == 1 ? 2 : 0));
  }

  // PNG and PDF; the exit codes.
  const test::ProgramRun png = test::runProgram(dir, "plot offshore-pipe-si.kv6p --graph 4 --out t.png --layers --size 1000x700");
  EXPECT_EQ(png.exitCode, 0) << png.err;
  // A PNG file starts with one non-ASCII byte followed by the letters PNG.
  EXPECT_EQ(test::readFile(dir / "t.png").substr(1, 3), "PNG");
  EXPECT_EQ(test::runProgram(dir, "plot offshore-pipe-si.kv6p --graph combined --out t.pdf").exitCode, 0);
  const std::string pdf = test::readFile(dir / "t.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  size_t pages = 0;
  // The newline in the search keeps "/Type /Pages" from being counted, so only real pages add to
  // the count; the combined graph must fit on one page.
  for (size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1)) ++pages;
  EXPECT_EQ(pages, 1u);
  EXPECT_EQ(test::runProgram(dir, "plot --help").exitCode, 0);
  // alone.kv6p has no project file of the same name, so it is plotted without project data.
  fs::copy_file(dir / "offshore-pipe-si.kv6p", dir / "alone.kv6p");
  // Cutting the plot data file to 400 bytes leaves it incomplete, which the table expects to exit
  // with 1.
  fs::resize_file(dir / "clay-pipe-english.kv6p", 400);
  // Exit 1 is for files that cannot be read or written, or a graph that is not offered. Exit 2 is
  // for usage errors: a bad graph number, format or size, a missing --out or --graph, or --layers
  // without a project.
  const struct {
    std::string args;
    int code;
  } exits[] = {
      {"plot missing.kv6p --list", 1},
      {"plot clay-pipe-english.kv6p --list", 1},                          // incomplete
      {"plot offshore-pipe-si.kv6p --graph 4 --out no/such/folder/t.svg", 1}, // not writable
      {"plot offshore-pipe-si.kv6p --list --project missing.kv6d", 1},
      {"plot sand-pipe-si.kv6p --graph extra-tz --out t.svg", 1},         // not offered
      {"plot alone.kv6p --graph 4 --out t.svg --layers", 2},              // no project for the layers
      {"plot offshore-pipe-si.kv6p --graph 11 --out t.svg", 2},
      {"plot offshore-pipe-si.kv6p --graph 4 --out t.gif", 2},
      {"plot offshore-pipe-si.kv6p --graph 4 --out t.svg --size 99x500", 2},
      {"plot offshore-pipe-si.kv6p --graph 4", 2},
      {"plot offshore-pipe-si.kv6p", 2},
  };
  for (const auto& e : exits) EXPECT_EQ(test::runProgram(dir, e.args).exitCode, e.code) << e.args;
  // Without a project: default names.
  const test::ProgramRun alone = test::runProgram(dir, "plot alone.kv6p --list");
  EXPECT_EQ(alone.exitCode, 0);
  // Without a project, graph 4 keeps its name, caption and counts, and its curves get default
  // legend names.
  EXPECT_NE(alone.out.find("4\ttotal\tTotal Capacity vs Depth\t5\t21\tCurve #1; Curve #2"), std::string::npos) << alone.out;
  fs::remove_all(dir);
}

} // namespace
} // namespace korva
