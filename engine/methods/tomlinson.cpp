// Tomlinson's adhesion curves as digitised from the FHWA design chart: alpha
// against su (ksf) for each situation, one curve per penetration ratio.
#include "methods/tomlinson.h"

#include <array>

#include "methods/chart.h"

namespace korva {
namespace {

constexpr std::array<real, 10> kSuKsf{0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5};

constexpr CurveFamily<3, 10> kSandOverStiffClay{
    {10, 20, 40},
    kSuKsf,
    {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
      {1, 1, 1, 1, 0.95, 0.875, 0.75, 0.75, 0.75, 0.75},
      {1, 1, 0.9, 0.815, 0.68, 0.5, 0.44, 0.4, 0.4, 0.4}}}};

constexpr CurveFamily<2, 10> kSoftOverStiffClay{
    {10, 20},
    kSuKsf,
    {{{0.7, 0.519, 0.398, 0.334, 0.298, 0.272, 0.246, 0.226, 0.206, 0.186},
      {0.97, 0.84, 0.746, 0.694, 0.675, 0.656, 0.626, 0.599, 0.568, 0.54}}}};

constexpr CurveFamily<2, 10> kStiffClay{
    {10, 40},
    kSuKsf,
    {{{1.0, 0.984, 0.923, 0.829, 0.688, 0.443, 0.303, 0.245, 0.238, 0.238},
      {1, 1, 1, 1, 0.9, 0.701, 0.502, 0.388, 0.315, 0.299}}}};

// A clay under soft ground is told from one under stiff ground by this
// strength of the layer above.
constexpr real kSoftClayBelowKsf = 0.8;

} // namespace

TomlinsonCase tomlinsonCaseBelow(int soilTypeAbove, real suAboveKsf) {
  // Any soil code up to 1 counts as sand here.
  if (soilTypeAbove <= 1) return TomlinsonCase::sandOverStiffClay;
  return suAboveKsf < kSoftClayBelowKsf ? TomlinsonCase::softOverStiffClay : TomlinsonCase::stiffClay;
}

real tomlinsonAlpha(TomlinsonCase situation, real penetrationRatio, real suKsf) {
  switch (situation) {
    case TomlinsonCase::sandOverStiffClay: return interpolate(kSandOverStiffClay, penetrationRatio, suKsf);
    case TomlinsonCase::softOverStiffClay: return interpolate(kSoftOverStiffClay, penetrationRatio, suKsf);
    case TomlinsonCase::stiffClay: break;
  }
  return interpolate(kStiffClay, penetrationRatio, suKsf);
}

} // namespace korva
