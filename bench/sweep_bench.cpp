// The cases of a sweep: one analysis in memory of the 500-segment project
// with every method, offshore included (no report, no plot data), and a
// grid of cases on one and on two threads as korva sweep runs them: on two
// free cores the second should take about half the time of the first.
#include <benchmark/benchmark.h>

#include "driver/project_variants.h"
#include "driver/run.h"
#include "parallel.h"
#include "project_files.h"

namespace {

using namespace korva;

struct BenchProject {
  ProjectInput input;
  ConeData cone;
};

const BenchProject& benchProject() {
  static const BenchProject project = [] {
    BenchProject p;
    cli::readProjectBeside(KORVA_SOURCE_DIR "/bench/projects/offshore-500/offshore-500.kv6d", p.input, p.cone);
    return p;
  }();
  return project;
}

// One case of the grid: the shear strengths scaled, then the analysis.
RunResult runCase(size_t index) {
  ProjectInput input = benchProject().input;
  scaleShearStrengths(input, 0.5 + 0.01 * static_cast<real>(index % 100));
  return analyseInMemory(input, benchProject().cone, RunOptions{});
}

void SweepCase(benchmark::State& state) {
  size_t index = 0;
  for (auto _ : state) benchmark::DoNotOptimize(runCase(index++).status);
}
BENCHMARK(SweepCase)->Unit(benchmark::kMicrosecond);

// range(0) cases on range(1) threads; the time is per grid.
void SweepGrid(benchmark::State& state) {
  const auto cases = static_cast<size_t>(state.range(0));
  const auto threads = static_cast<int>(state.range(1));
  for (auto _ : state)
    cli::forEachInParallel(cases, threads, [](size_t i) { benchmark::DoNotOptimize(runCase(i).status); });
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * cases));
}
BENCHMARK(SweepGrid)->Args({200, 1})->Args({200, 2})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
