// korva batch's work: copies of the 500-segment project with every method,
// each run writing its report and plot data file whole (synced) beside it,
// on one and on two threads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "driver/run.h"
#include "parallel.h"
#include "project_files.h"

namespace {

namespace fs = std::filesystem;

// range(0) copies in a fresh folder of the temporary directory.
std::vector<std::string> projectCopies(size_t count) {
  const fs::path dir = fs::temp_directory_path() / "korva-batch-bench";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path source = KORVA_SOURCE_DIR "/bench/projects/offshore-500/offshore-500";
  std::vector<std::string> projects;
  for (size_t i = 0; i < count; ++i) {
    const fs::path copy = dir / ("p" + std::to_string(i));
    fs::copy_file(source.string() + ".kv6d", copy.string() + ".kv6d");
    fs::copy_file(source.string() + ".cpt", copy.string() + ".cpt");
    projects.push_back(copy.string() + ".kv6d");
  }
  return projects;
}

// range(0) projects on range(1) threads; the time is per batch.
void BatchRuns(benchmark::State& state) {
  const std::vector<std::string> projects = projectCopies(static_cast<size_t>(state.range(0)));
  for (auto _ : state)
    korva::cli::forEachInParallel(projects.size(), static_cast<int>(state.range(1)), [&](size_t i) {
      std::ostringstream console;
      benchmark::DoNotOptimize(korva::runAnalysis(korva::cli::filesBeside(projects[i]), korva::systemClock, console));
    });
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * projects.size()));
  fs::remove_all(fs::temp_directory_path() / "korva-batch-bench");
}
BENCHMARK(BatchRuns)->Args({100, 1})->Args({100, 2})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
