/*
 * Scans a run's results in a fixed order and returns the first value that is not a finite number,
 * naming its table and, for row values, the row's depth. The finite helper tests a list of values;
 * inCurves walks every point of a set of curves.
 */
#include "model/finite_results.h"

#include <cmath>
#include <initializer_list>

namespace korva {
namespace {

// Stops at the first NaN or infinity; an empty list counts as finite.
bool finite(std::initializer_list<real> values) {
  for (real v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// A bad point reports its curve's depth under the given table name.
std::optional<NonFiniteValue> inCurves(const std::vector<CurveResult>& curves, const char* table) {
  for (const CurveResult& c : curves)
    for (const auto& [x, y] : c.points)
      if (!finite({c.depth, x, y})) return NonFiniteValue{table, c.depth};
  return std::nullopt;
}

} // namespace

std::optional<NonFiniteValue> firstNonFinite(const MethodResult& method) {
  for (const CapacityRow& r : method.rows)
    if (!finite({r.depth, r.unitSkinFriction, r.skinFriction, r.endBearing, r.capacity}))
      return NonFiniteValue{"capacity table", r.depth};
  return std::nullopt;
}

std::optional<NonFiniteValue> firstNonFinite(const std::vector<HandedRow>& profile) {
  for (const HandedRow& r : profile)
    if (!finite({r.depth, r.skinFriction, r.endBearing}))
      return NonFiniteValue{"capacity profile handed to the load-transfer curves", r.depth};
  return std::nullopt;
}

// The order of checks decides which bad value is reported when several exist.
std::optional<NonFiniteValue> firstNonFinite(const LoadTransferResult& t) {
  if (auto bad = inCurves(t.tz, "t-z curves")) return bad;
  for (const auto& [w, q] : t.qw.points)
    if (!finite({w, q})) return NonFiniteValue{"Q-w curve", std::nullopt};
  for (const TipMovementCase& c : t.cases) {
    if (!finite({c.tipMovement, c.tipLoad, c.headMovement, c.headLoad}))
      return NonFiniteValue{"load-settlement curve", std::nullopt};
    for (const ElementResult& e : c.elements)
      if (!finite({e.depth, e.load, e.movement})) return NonFiniteValue{"load distribution", e.depth};
  }
  if (auto bad = inCurves(t.tzExtra, "t-z curves for verification")) return bad;
  for (const Spring& s : t.springs)
    for (const auto& [z, f] : s.points)
      if (!finite({s.top, s.bottom, z, f})) return NonFiniteValue{"springs", s.top};
  for (const auto& [z, f] : t.tipSpring.points)
    if (!finite({z, f})) return NonFiniteValue{"springs", t.tipSpring.top};
  return std::nullopt;
}

} // namespace korva
