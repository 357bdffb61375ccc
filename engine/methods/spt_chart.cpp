// Friction angle of sand from the SPT blow count N and the effective
// vertical stress, read off a digitised chart of three curves, for 0, 20 and
// 40 psi of effective stress, and interpolated linearly in the stress
// between neighbouring curves.
#include "methods/chart.h"
#include "methods/profile.h"

namespace korva {
namespace {

// The chart's curves: friction angle (degrees) against N (blows per foot).
constexpr auto kPhiAt0Psi = makeCurve({0, 2, 4, 6, 10, 15, 20},
                                      {0, 32, 34, 36, 38, 42, 45});
constexpr auto kPhiAt20Psi = makeCurve({6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55},
                                       {30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45});
constexpr auto kPhiAt40Psi = makeCurve(
    {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90},
    {31, 32, 34, 35, 36, 36, 37, 38, 39, 39, 40, 41, 42, 42, 43, 44, 44});
static_assert(kPhiAt0Psi.x.size() == 7);
static_assert(kPhiAt20Psi.x.size() == 11);
static_assert(kPhiAt40Psi.x.size() == 17);

constexpr real kMiddleCurvePsi = 20;
constexpr real kUpperCurvePsi = 40;

// Where the 40-psi curve has no points (N up to its first point, 10), the
// chart leaves the angle at the lowest value of the curves at 20 psi and
// above, 30 degrees.
constexpr real kFirstBlowCountAt40Psi = kPhiAt40Psi.x.front();
constexpr real kLowBlowCountPhi = 30;
static_assert(kLowBlowCountPhi == kPhiAt20Psi.y.front());

} // namespace

// Every curve is held at its end values beyond its points. Below 20 psi the
// angle lies between the 0- and 20-psi curves; with the 0-psi curve held at
// its end value 45 beyond N = 20 this is also the chart's rule
// phi20 + ((20 - sigma)/20)(45 - phi20) there, and with the 20-psi curve held
// at 30 below N = 6 its rule phi0 - (sigma/20)(phi0 - 30). Between 20 and
// 40 psi the 20-psi curve alone holds below N = 10, where the 40-psi curve
// has no points.
real frictionAngleFromSpt(real blowCount, real sigmaPsi) {
  const real phi0 = interpolate(kPhiAt0Psi, blowCount);
  const real phi20 = interpolate(kPhiAt20Psi, blowCount);
  const real phi40 = interpolate(kPhiAt40Psi, blowCount);

  if (sigmaPsi < kMiddleCurvePsi) return phi0 - (sigmaPsi / kMiddleCurvePsi) * (phi0 - phi20);

  if (sigmaPsi < kUpperCurvePsi) {
    if (blowCount < kFirstBlowCountAt40Psi) return phi20;
    const real towardUpper = (sigmaPsi - kMiddleCurvePsi) / (kUpperCurvePsi - kMiddleCurvePsi);
    return phi20 - towardUpper * (phi20 - phi40);
  }

  return blowCount > kFirstBlowCountAt40Psi ? phi40 : kLowBlowCountPhi;
}

} // namespace korva
