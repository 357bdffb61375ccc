// An engine that completes its run but writes a plot data file ending after
// the capacity curves: the results of a run that cannot be read whole.
#include <cstdint>
#include <fstream>

#include "support/engine_names.h"

extern "C" __attribute__((visibility("default"))) std::int32_t _IKORVA(std::int32_t) {
  const korva::test::EngineNames names = korva::test::ReadEngineNames();
  std::ofstream(names.report, std::ios::binary) << "report\n";
  std::ofstream(names.plot, std::ios::binary) << "1 2 1 4\n0 0 0 0 0\n1 10 5 15 2\n";
  return 0;
}
