// The exported entry of the engine library, under both of its names.
#include <cstdint>
#include <iostream>

#include "driver/run.h"

namespace {

constexpr std::int32_t kRunAnalysisMode = 2;

std::int32_t entry(std::int32_t mode) {
  if (mode != kRunAnalysisMode) return korva::kRunStopped;
  return korva::runFromNamesFile(korva::systemClock, std::cin, std::cout);
}

} // namespace

extern "C" {
__attribute__((visibility("default"))) std::int32_t IKORVA(std::int32_t mode) { return entry(mode); }
__attribute__((visibility("default"))) std::int32_t _IKORVA(std::int32_t mode) { return entry(mode); }
}
