#include "axis_scale.h"

#include <cmath>
#include <limits>

namespace korva::plot {
namespace {

constexpr real RelativeTolerance = 1e-9L;
// A tick count beyond this means a range far from 0 against its width.
constexpr real MaxTickIndex = 1e6L;

// Integer neighbours of v, taking a value within the tolerance of an integer
// as that integer.
real floorNear(real v) {
  const real n = std::round(v);
  return std::fabs(v - n) <= RelativeTolerance * std::fabs(v) ? n : std::floor(v);
}
real ceilNear(real v) {
  const real n = std::round(v);
  return std::fabs(v - n) <= RelativeTolerance * std::fabs(v) ? n : std::ceil(v);
}

real powerOf10(int exponent) {
  real p = 1;
  for (int i = 0; i < exponent; ++i) p *= 10;
  for (int i = 0; i > exponent; --i) p /= 10;
  return p;
}

// The decade of r > 0: the power of 10 at or just below it.
real decade(real r) {
  int e = static_cast<int>(std::floor(std::log10(r)));
  // log10 may miss an exact power of 10 by one unit of the last place.
  if (powerOf10(e + 1) <= r * (1 + RelativeTolerance)) ++e;
  else if (powerOf10(e) > r * (1 + RelativeTolerance)) --e;
  return powerOf10(e);
}

bool usable(real step) { return std::isfinite(step) && step > 0; }

// Outward to whole steps: the ceiling above 0, the floor otherwise.
real outward(real v, real step) {
  const real n = v / step;
  return step * (n > 0 ? ceilNear(n) : floorNear(n));
}

} // namespace

real AxisStep(real r) {
  if (!(r > 0) || !std::isfinite(r)) return std::numeric_limits<real>::quiet_NaN();
  const real s = decade(r);
  return r / s < 3 * (1 - RelativeTolerance) ? s / 10 : s;
}

std::optional<AxisRange> FullAxisRange(real min, real max) {
  if (max == min) {
    max += 0.01L;
    min -= 0.01L;
  }
  const real s = AxisStep(max - min);
  if (!usable(s)) return std::nullopt;
  return AxisRange{outward(min, s), outward(max, s)};
}

std::optional<AxisRanges> FullRanges(const TGraphPlot& plot) {
  AxisRange x, y; // every range holds 0
  for (int i = 0; i < plot.CurveCount(); ++i)
    for (const TFloatPoint& p : plot.Curve(i).Points) {
      if (p.X < x.min) x.min = p.X;
      else if (p.X > x.max) x.max = p.X;
      if (p.Y < y.min) y.min = p.Y;
      else if (p.Y > y.max) y.max = p.Y;
      // A non-finite value fails every comparison above; it must still stop the plot.
      if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return std::nullopt;
    }
  const auto fy = FullAxisRange(y.min, y.max);
  const auto fx = FullAxisRange(x.min, x.max);
  if (!fx || !fy) return std::nullopt;
  return AxisRanges{*fx, *fy};
}

AxisTicks ChooseTicks(AxisRange range, int slots) {
  AxisTicks t;
  if (slots <= 0) return t;
  const real raw = (range.max - range.min) / slots;
  if (!usable(raw)) return t;
  const real p = decade(raw);
  const int h = static_cast<int>(floorNear(raw / p));
  t.major = h < 2 ? p : h < 5 ? 2 * p : h < 9 ? 5 * p : 10 * p;
  t.minor = t.major / 5;
  const real first = ceilNear(range.min / t.minor);
  const real last = floorNear(range.max / t.minor);
  if (!(std::fabs(first) <= MaxTickIndex && std::fabs(last) <= MaxTickIndex)) return t;
  t.kmin = first <= 0 ? static_cast<long long>(first) : 0;
  t.kmax = last >= 0 ? static_cast<long long>(last) : 0;
  return t;
}

} // namespace korva::plot
