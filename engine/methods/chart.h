// Digitised chart curves and the one interpolator that reads them.
//
// A curve holds the points read off a published chart; every chart of the
// engine (friction angle from the blow count, API limit tables by the
// friction angle, FHWA design charts, the cone data of a project) is read
// through `interpolate`, so all of them behave alike at and beyond their
// ends.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <span>

#include "model/limits.h"

namespace korva {

// y against x at the digitised points, x not decreasing from point to point.
template <std::size_t N>
struct Curve {
  static_assert(N >= 1, "a curve needs at least one point");
  std::array<real, N> x{};
  std::array<real, N> y{};
};

// Builds a curve from its x and y lists; both lists must have the same
// length, or the call does not compile (a short list cannot be padded with
// zeros unnoticed).
template <std::size_t N>
consteval Curve<N> makeCurve(const real (&x)[N], const real (&y)[N]) {
  Curve<N> curve;
  for (std::size_t i = 0; i < N; ++i) {
    curve.x[i] = x[i];
    curve.y[i] = y[i];
  }
  return curve;
}

// The straight line through (x0, y0) and (x1, y1), evaluated at x; beyond
// the two points it extrapolates. x1 must differ from x0.
constexpr real linearBetween(real x0, real y0, real x1, real y1, real x) {
  return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

// y at x: linear between neighbouring points, and clamped outside them: the
// first y before the first point, the last y from the last point on (a chart
// is never extrapolated). Two points with the same x make a step: x below it
// reads the branch before, x at it or above the branch after, and no
// interval of zero width is ever divided by. An x that is not a number
// gives one, for the run's scan of its results to stop at. xs and ys have
// the same, nonzero length.
constexpr real interpolate(std::span<const real> xs, std::span<const real> ys, real x) {
  assert(!xs.empty() && xs.size() == ys.size());
  if (x != x) return x; // not a number: no point lies beyond it
  if (xs.size() == 1 || x < xs.front()) return ys.front();
  if (x >= xs.back()) return ys.back();
  // The first point beyond x; it exists, as x < xs.back().
  const auto upper = static_cast<std::size_t>(std::upper_bound(xs.begin() + 1, xs.end(), x) - xs.begin());
  return linearBetween(xs[upper - 1], ys[upper - 1], xs[upper], ys[upper], x);
}

template <std::size_t N>
constexpr real interpolate(const Curve<N>& curve, real x) {
  return interpolate(curve.x, curve.y, x);
}

} // namespace korva

namespace korva {

// A family of curves on the same x points, one curve per value of a second
// parameter (increasing). Read at (parameter, x): linear in the parameter
// between the two neighbouring curves; at or beyond the first or last
// parameter that curve alone.
template <std::size_t M, std::size_t N>
struct CurveFamily {
  std::array<real, M> parameter{};
  std::array<real, N> x{};
  std::array<std::array<real, N>, M> y{};
};

template <std::size_t M, std::size_t N>
constexpr real interpolate(const CurveFamily<M, N>& family, real parameter, real x) {
  const auto& p = family.parameter;
  if (parameter <= p.front()) return interpolate(family.x, family.y.front(), x);
  if (parameter >= p.back()) return interpolate(family.x, family.y.back(), x);
  std::size_t upper = 1;
  while (p[upper] <= parameter) ++upper;
  return linearBetween(p[upper - 1], interpolate(family.x, family.y[upper - 1], x), p[upper],
                       interpolate(family.x, family.y[upper], x), parameter);
}

} // namespace korva
