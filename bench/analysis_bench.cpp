// A whole analysis in the process: reading the project, the profile, every
// onshore method with its table, and the load-transfer curves and
// settlement, on a profile of 500 segments.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "driver/analysis.h"
#include "driver/project_reader.h"
#include "methods/profile.h"
#include "project_files.h"
#include "support/project_text.h"

namespace {

// The test project lengthened to 240 ft in 0.5-ft increments: 500 segments
// down to 250 ft, 481 penetration rows, every row printed.
std::string longProject(const char* flags) {
  auto lines = korva::test::englishClayProject();
  lines[korva::test::kSectionLine] = "0  0 24 22.5 29000000 240 0";
  lines[korva::test::kOptionsLine] = "0 0.5 1 0 4 0 0";
  lines[korva::test::kFlagsLine] = flags;
  lines[korva::test::kBottomLine] = "250 0";
  lines[korva::test::kFirstSoilLine + 6] = "250 2 0.0 55 0.0 0.0";
  return korva::test::joinLines(lines);
}

// range(0) 1: all four onshore tables; 0: the API table alone (every
// method is still computed, as a run always does).
void FullAnalysis(benchmark::State& state) {
  const std::string text = longProject(state.range(0) ? "1 1 1 1 0 0 0 0 0 " : "0 0 0 1 0 0 0 0 0 ");
  // The report and plot data go to files, as in a run (here the null device,
  // so the disk does not time the run).
  std::ofstream report("/dev/null"), plot("/dev/null");
  for (auto _ : state) {
    std::ostringstream console;
    auto s = std::make_unique<korva::RunState>(console, report, plot);
    std::istringstream in(text);
    s->input = korva::readProjectFile(in, "long.kv6d");
    s->labels = korva::SetUnitLabels(s->input.unitSystem);
    korva::buildProfile(s->input, s->profile, console);
    benchmark::DoNotOptimize(korva::runCapacityAndSettlement(*s));
  }
}
BENCHMARK(FullAnalysis)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The benchmark project of bench/projects: 500 segments, every method with
// the offshore ones and the Unified method, every row printed, its cone data
// file read once.
void EveryMethodAnalysis(benchmark::State& state) {
  korva::ProjectInput input;
  korva::ConeData cone;
  korva::cli::readProjectBeside(KORVA_SOURCE_DIR "/bench/projects/offshore-500/offshore-500.kv6d", input, cone);
  std::ofstream report("/dev/null"), plot("/dev/null");
  for (auto _ : state) {
    std::ostringstream console;
    auto s = std::make_unique<korva::RunState>(console, report, plot);
    s->input = input;
    s->cone = cone;
    s->labels = korva::SetUnitLabels(s->input.unitSystem);
    korva::buildProfile(s->input, s->profile, console);
    benchmark::DoNotOptimize(korva::runCapacityAndSettlement(*s));
  }
}
BENCHMARK(EveryMethodAnalysis)->Unit(benchmark::kMicrosecond);

} // namespace
