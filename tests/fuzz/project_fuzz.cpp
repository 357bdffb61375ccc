// Any bytes as a project data file: the reader either reads a project or
// throws InputError, and a project that reads is analysed to the end; no
// input crashes the engine or reads past its tables, and no value of a
// capacity table, a load-transfer curve or the load-settlement solution is
// a NaN or an infinity.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "driver/analysis.h"
#include "driver/project_reader.h"
#include "model/input_error.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "non-finite value: %s\n", what.c_str());
  std::abort();
}

void checkCapacityRows(const korva::RunState& s) {
  for (int code = 1; code < static_cast<int>(s.capacity.size()); ++code) {
    const korva::CapacityRows& r = s.capacity[code];
    if (!r.computed) continue;
    for (int i = 1; i <= r.rows; ++i) {
      for (korva::real v : {r.depth[i], r.skinFriction[i], r.tip[i], r.unitFriction[i], r.reportedSkinFriction[i]})
        if (!std::isfinite(v)) fail("capacity table of method " + std::to_string(code) + ", row " + std::to_string(i));
    }
  }
}

// The records after the capacity curves (t-z curves, load distribution,
// load settlement) are exponent fields, which print asterisks only for a
// value that is not finite.
void checkCurveRecords(const std::string& plot) {
  std::istringstream in(plot);
  long long curves = 0, points = 0;
  std::string line;
  if (!std::getline(in, line) || !(std::istringstream(line) >> curves >> points)) return;
  for (long long i = 0; i < curves * points && std::getline(in, line);) ++i;
  while (std::getline(in, line))
    if (line.find('*') != std::string::npos) fail("plot record after the capacity curves: " + line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream console, report, plot;
  auto state = std::make_unique<korva::RunState>(console, report, plot);
  try {
    state->input = korva::readProjectFile(in, "fuzz.kv6d");
  } catch (const korva::InputError&) {
    return 0;
  }
  state->labels = korva::SetUnitLabels(state->input.unitSystem);
  korva::analyseProject(*state);
  checkCapacityRows(*state);
  checkCurveRecords(plot.str());
  return 0;
}
