// Reading a plot data file into the ten result graphs, as the window program
// does after a run: the offshore example with every method selected (eight
// tables: the general method has no user values), an increment of 0.09 m
// (500 segments down its 45 m profile) and every row printed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/graphs/result_graphs.h"
#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "support/run_project.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExample = KORVA_SOURCE_DIR "/examples/offshore-pipe-si/offshore-pipe-si";

// The example's project text with the increment and method lines replaced.
std::string longProject() {
  std::string text = korva::test::readFile(kExample.string() + ".kv6d");
  const auto replaceLine = [&](const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replaceLine("\n2 4 6", "\n2 1 6"); // every row printed
  replaceLine("\n0 0.5 1 0 7 1 0", "\n0 0.09 1 0 7 1 0");
  replaceLine("\n0 0 0 1 0 1 1 1 1 ", "\n1 1 1 1 1 1 1 1 1 ");
  return text;
}

void ReadPlotFileIntoGraphs(benchmark::State& state) {
  const korva::test::RunOutput run = korva::test::runProjectText(longProject(), korva::test::readFile(kExample.string() + ".cpt"));
  const fs::path folder = korva::test::freshFolder();
  const fs::path plotFile = folder / "long.kv6p";
  korva::test::writeFile(plotFile, run.plot);
  auto tables = std::make_unique<korva::ProjectTables>();
  auto project = std::make_unique<korva::TProgramData>(*tables);
  project->Load(kExample.string() + ".kv6d", true);
  project->MethodFlags = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  auto graphs = std::make_unique<korva::TResultGraphs>();
  std::string problem;
  if (run.status != 0 || !korva::ReadPlotFile(*graphs, *project, plotFile, problem)) {
    state.SkipWithError(("the long project does not run or read: " + problem + run.console).c_str());
    return;
  }
  state.counters["curves"] = graphs->Graph(4).CurveCount();
  state.counters["points"] = graphs->Graph(4).PointCount();
  for (auto _ : state) benchmark::DoNotOptimize(korva::ReadPlotFile(*graphs, *project, plotFile, problem));
  fs::remove_all(folder);
}
BENCHMARK(ReadPlotFileIntoGraphs)->Unit(benchmark::kMillisecond);

} // namespace
