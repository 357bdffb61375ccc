// Run Analysis in the window program on the 500-segment project with every
// method: save, engine library loaded and called, results read into the
// graphs, library released. The engine is the one beside korva-gui.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>

#include "app/program/window_set.h"
#include "app/shell/main_form.h"
#include "app/shell/shell_services.h"

namespace {

namespace fs = std::filesystem;

void RunAnalysis500(benchmark::State& state) {
  QTemporaryDir work;
  const fs::path source = fs::path(KORVA_SOURCE_DIR) / "bench" / "projects" / "offshore-500";
  for (const auto& entry : fs::directory_iterator(source))
    fs::copy_file(entry.path(), fs::path(work.path().toStdString()) / entry.path().filename());
  korva::THeadlessServices services;
  korva::TMainForm form(services, KORVA_BIN_DIR);
  korva::InstallWindows(form);
  if (!form.OpenFileName(work.path() + "/offshore-500.kv6d", true)) {
    state.SkipWithError("the project did not open");
    return;
  }
  for (auto _ : state)
    if (!form.RunAnalysis()) state.SkipWithError("the run did not complete");
}
BENCHMARK(RunAnalysis500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
