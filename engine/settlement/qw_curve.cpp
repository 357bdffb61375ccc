/*
 * Builds the tip load-movement curve for the pile's curve family: API scales a fixed normalised
 * shape by OD and Qp, while the Reese family evaluates a power law in sand or a square-root law in
 * clay at fixed movements. tipSoilKind picks the soil kind for that choice.
 */
#include "settlement/qw_curve.h"

#include <algorithm>
#include <cmath>

#include "settlement/curve_shapes.h"

namespace korva {
namespace {

// The first band whose upper angle is not below phi wins: 31 degrees gives 0.5, 33 gives 0.333.
real sandTipExponent(real phi_deg) {
  for (const shapes::ExponentBand& band : shapes::kSandTipExponent)
    if (phi_deg <= band.phiUpper_deg) return band.exponent;
  return shapes::kSandTipExponent.back().exponent; // only a NaN angle gets here
}

// A power-law tip curve at its tabulated movements: Q = Qp * ratioAt(w), w in in / m.
template <class Ratio>
TransferCurve powerTipCurve(real qp, const WorkingUnits& units, Ratio ratioAt) {
  TransferCurve curve;
  for (int i = 0; i < kCurvePoints; ++i) {
    curve.x[i] = units.fromInches(shapes::kPowerTipW_in[i]);
    curve.y[i] = qp * ratioAt(curve.x[i]);
  }
  return curve;
}

TransferCurve reeseTipCurve(real qp, real od, SoilKind tipSoil, real phi_deg, const WorkingUnits& units) {
  // Zero load at zero movement, Qp at any positive one.
  if (!(od > 0)) return powerTipCurve(qp, units, [](real w) { return w > 0 ? 1.0 : 0.0; });
  if (tipSoil == SoilKind::Sand) {
    const real wc = shapes::kSandTipCriticalRatio * od;
    const real a = sandTipExponent(phi_deg);
    return powerTipCurve(qp, units, [=](real w) { return std::pow(w / wc, a); });
  }
  const real w50 = 2 * shapes::kClayTipStrain50 * od;
  // Example: od 24 in gives w50 0.24 in, so Q reaches Qp at 4 w50 = 0.96 in and stays there.
  return powerTipCurve(qp, units, [=](real w) { return std::min(1.0, 0.5 * std::sqrt(w / w50)); });
}

} // namespace

TransferCurve QwCurve(TransferFamily family, real qp, real od, SoilKind tipSoil, real phi_deg,
                      const WorkingUnits& units) {
  if (family == TransferFamily::ReeseSkemptonMosher) return reeseTipCurve(qp, od, tipSoil, phi_deg, units);
  return scaledCurve(shapes::kApiQw, [od](real wPerOd) { return wPerOd * od; }, qp);
}

SoilKind tipSoilKind(const Profile& profile, real tipDepth) {
  if (profile.nPoints < 1) return SoilKind::Clay;
  int tip = profile.nPoints;
  for (int i = 1; i <= profile.nPoints; ++i)
    if (profile.point[i].depth >= tipDepth - kDepthTolerance) {
      tip = i;
      break;
    }
  return profile.point[tip].soilType == 1 ? SoilKind::Sand : SoilKind::Clay;
}

} // namespace korva
