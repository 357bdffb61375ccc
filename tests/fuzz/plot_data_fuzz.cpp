// Any bytes as a plot data file, read whole with and without the extra t-z
// section: the reader either fails with its message or gives counts within
// what an analysis writes, and the result graphs take what it gives.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/graphs/result_graphs.h"
#include "app/project/plot_data_file.h"
#include "app/project/word_reader.h"
#include "common/limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (bool extra : {false, true}) {
    korva::TWordReader reader = korva::TWordReader::fromText(text);
    try {
      korva::TPlotData plot = korva::ReadPlotData(reader);
      korva::ReadPlotResults(reader, plot, extra);
      const size_t np = static_cast<size_t>(plot.header.pointCount);
      if (plot.capacityCurves.size() > korva::kMethodFlags || np > korva::kMaxRows ||
          plot.tzCurves.size() > korva::kMaxTzCurves || plot.extraTzCurves.size() > korva::kMaxExtraTzDepths ||
          (!extra && !plot.extraTzCurves.empty()))
        std::abort();
      for (const korva::TLoadCurve& curve : plot.loadCurves)
        if (curve.size() != np) std::abort();
      korva::TGraphContext context;
      context.flags = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0};
      context.extraTzCurves = extra ? 1 : 0;
      context.layers = {{1, 10}, {2, 20}};
      korva::TResultGraphs graphs;
      korva::FillResultGraphs(graphs, plot, context);
    } catch (const korva::EInOutError&) {
    }
  }
  return 0;
}
