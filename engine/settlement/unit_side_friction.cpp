#include "settlement/unit_side_friction.h"

namespace korva {
namespace {

// Cumulative skin friction (kip / kN) up to which no friction has built up:
// a central difference there would halve the slope at the top of the shaft.
constexpr real kNoFrictionYet = 1e-5;

} // namespace

std::optional<real> UnitSideFriction(const CapacityProfile& capacity, const TransferPile& pile, real depth) {
  const int n = capacity.rows;
  if (n < 2) return std::nullopt;
  const auto& d = capacity.depth;
  const auto& s = capacity.skinFriction;
  const real x = depth / pile.units.perInputLength();

  int i = 2; // the first row below x, or the last row
  while (i < n && !(x < d[i])) ++i;

  const real delta = d[i] - d[i - 1];
  real slope = 0;
  if (delta < kDepthTolerance) {
    if (i < 3 || d[i - 1] - d[i - 2] < kDepthTolerance) return std::nullopt;
    slope = (s[i - 1] - s[i - 2]) / (d[i - 1] - d[i - 2]);
  } else if (i == n) {
    slope = (s[i] - s[i - 1]) / delta;
  } else if (s[i - 1] <= kNoFrictionYet) {
    slope = (s[i + 1] - s[i]) / delta;
  } else {
    slope = (s[i + 1] - s[i - 1]) / (2 * delta);
  }
  if (!(pile.od > 0)) return 0.0; // no perimeter to spread the friction over
  // kip/ft over a perimeter in inches to psi (English); kN/m over metres to
  // kPa. Evaluated in this order, as the rounding of the last digit depends on it.
  if (pile.units.english) return slope * kPoundsPerKip / (pile.od * kInchesPerFoot * kPi4);
  return slope / (pile.od * kPi4);
}

} // namespace korva
