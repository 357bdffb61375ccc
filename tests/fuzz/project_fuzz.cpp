// Any bytes as a project data file: the reader either reads a project or
// throws InputError, and a project that reads is analysed as a run would
// (the input check first); no input crashes the engine or reads past its
// tables, and a project the input check passes gives a finite result: no
// value of a capacity table, a load-transfer curve or the load-settlement
// solution is a NaN or an infinity, and the run never stops on one.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/analysis.h"
#include "driver/input_check.h"
#include "driver/project_reader.h"
#include "model/input_error.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "non-finite value: %s\n", what.c_str());
  std::abort();
}

void check(korva::real v, const std::string& where) {
  if (!std::isfinite(v)) fail(where);
}

void checkCurves(const std::vector<korva::CurveResult>& curves, const std::string& what) {
  for (const korva::CurveResult& c : curves) {
    check(c.depth, what + " depth");
    for (const auto& [x, y] : c.points) check(x + y, what + " point");
  }
}

// Every value the run found: capacity rows, the profile handed to the
// load-transfer curves, the curves and the load-settlement solution.
void checkResult(const korva::RunResult& r) {
  for (const korva::MethodResult& m : r.methods) {
    for (const korva::CapacityRow& row : m.rows)
      check(row.depth + row.unitSkinFriction + row.skinFriction + row.endBearing + row.capacity,
            "capacity table of method " + std::to_string(m.code));
  }
  const korva::LoadTransferResult& t = r.loadTransfer;
  for (const korva::HandedRow& row : t.profile) check(row.depth + row.skinFriction + row.endBearing, "hand-over");
  checkCurves(t.tz, "t-z curve");
  checkCurves({t.qw}, "Q-w curve");
  checkCurves(t.tzExtra, "verification t-z curve");
  for (const korva::TipMovementCase& c : t.cases) {
    check(c.tipMovement + c.tipLoad + c.headMovement + c.headLoad, "load-settlement row");
    for (const korva::ElementResult& e : c.elements) check(e.depth + e.load + e.movement, "load distribution");
  }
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
  const bool passes = korva::checkInput(state->input, state->cone).empty();
  korva::analyseProject(*state);
  if (!passes) return 0;
  checkResult(state->result);
  if (console.str().find("is not a finite number") != std::string::npos) fail("the run stopped: " + console.str());
  return 0;
}
