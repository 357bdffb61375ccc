// Load-transfer curves as values: ten points of load against movement, read
// by the engine's one chart interpolator (linear between points, the last
// load from the last point on). A t-z curve holds unit load transfer t
// (psi / kPa) against pile movement z; the Q-w curve tip load Q (lb / kN)
// against tip movement w; movements in in / m.
#pragma once

#include "methods/chart.h"

namespace korva {

inline constexpr int kCurvePoints = 10;

// x: movement, y: load; point 1 is always (0, 0) and the movements rise.
using TransferCurve = Curve<kCurvePoints>;

enum class SoilKind { Sand = 1, Clay = 2 };

struct TzCurve {
  int number = 0;               // from 1, in the order of creation
  real depth = 0;               // from the pile top, in / m
  SoilKind soil = SoilKind::Clay;
  real phi_deg = 0;             // friction angle, for the Mosher sand curve and the sand Q-w curve
  real tMax = 0;                // maximum unit side friction, psi / kPa
  TransferCurve curve;
};

// A normalised shape (curve_shapes.h) on a pile: each movement through
// toMovement, each load ratio times the maximum load.
template <class ToMovement>
TransferCurve scaledCurve(const TransferCurve& shape, ToMovement toMovement, real maximum) {
  TransferCurve curve;
  for (int i = 0; i < kCurvePoints; ++i) {
    curve.x[i] = toMovement(shape.x[i]);
    curve.y[i] = shape.y[i] * maximum;
  }
  return curve;
}

inline real loadAt(const TransferCurve& curve, real movement) { return interpolate(curve, movement); }

} // namespace korva
