#include "settlement/tz_curves.h"

#include "settlement/curve_shapes.h"

namespace korva {
namespace {

// A hyperbola with no strength at all is taken as no curve (t = 0).
constexpr real kMinHyperbolicStrength_psf = 1e-9;

// Mosher (1984): t = z / (z / tmax + 1 / K), t and tmax in psf, z in inches.
TransferCurve mosherSandCurve(real tMax, real phi_deg, const WorkingUnits& units) {
  const real tMax_psf = tMax * units.psfPerStress();
  const real k = mosherStiffness(phi_deg);
  TransferCurve curve;
  for (int i = 0; i < kCurvePoints; ++i) {
    const real z_in = shapes::kMosherSandZ_in[i];
    const real t_psf = tMax_psf > kMinHyperbolicStrength_psf ? z_in / (z_in / tMax_psf + 1.0 / k) : 0.0;
    curve.x[i] = units.fromInches(z_in);
    curve.y[i] = t_psf / units.psfPerStress();
  }
  return curve;
}

} // namespace

real mosherStiffness(real phi_deg) {
  for (const shapes::StiffnessBand& band : shapes::kMosherStiffness)
    if (phi_deg <= band.phiUpper_deg) return band.kStart + band.slope * (phi_deg - band.phiStart_deg);
  return shapes::kMosherStiffness.back().kStart; // only a NaN angle gets here
}

TransferCurve SandTzCurve(TransferFamily family, real tMax, real phi_deg, const WorkingUnits& units) {
  if (family == TransferFamily::ReeseSkemptonMosher) return mosherSandCurve(tMax, phi_deg, units);
  return scaledCurve(shapes::kApiSandTz, [&](real z_in) { return units.fromInches(z_in); }, tMax);
}

TransferCurve ClayTzCurve(TransferFamily family, real tMax, real od, const WorkingUnits& units) {
  if (family == TransferFamily::ReeseSkemptonMosher)
    return scaledCurve(shapes::kReeseClayTz, [&](real z_in) { return units.fromInches(z_in); }, tMax);
  return scaledCurve(shapes::kApiClayTz, [od](real zPerOd) { return zPerOd * od; }, tMax);
}

} // namespace korva
