// One paint of a full total-capacity graph: nine method curves of 501
// depth points each, a marker on every point, into a 1000 x 700 picture.
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "../gui_benchmarks.h"
#include "paint_plot.h"

namespace {

using namespace korva::plot;

void fillTotalCapacity(TGraphPlot& plot) {
  // Moved in: GCC 12 warns wrongly on short literals copied into a string here.
  plot.XCaption = std::string("Total Capacity ");
  plot.XUnits = std::string("F1");
  plot.YCaption = std::string("Depth ");
  plot.YUnits = std::string("L2");
  plot.SetCurveCount(9);
  plot.SetPointCount(501);
  for (int c = 0; c < 9; ++c)
    for (int j = 0; j < 501; ++j) {
      const real depth = j * 0.5L;
      plot.Point(c, j) = {depth * depth * (0.05L + 0.01L * c) + 4 * depth + 10 * std::sin(static_cast<double>(j)), depth};
    }
}

void PaintTotalCapacity(benchmark::State& state) {
  TGraphPlot plot;
  fillTotalCapacity(plot);
  const AxisRanges ranges = *FullRanges(plot);
  const RenderFrame frame{RenderTarget::Picture, {0, 0, 1000, 700}, 96, 96};
  QImage image(1000, 700, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    benchmark::DoNotOptimize(PaintPlot(painter, plot, frame, ranges));
  }
}
BENCHMARK(PaintTotalCapacity)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return korva::bench::RunWithGuiApplication(argc, argv); }
