// The main of a benchmark that paints: a Qt application first, on the
// offscreen platform unless another one is asked for.
#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace korva::bench {

inline int RunWithGuiApplication(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

} // namespace korva::bench
