// FHWA (Nordlund) unit end bearing in sand: alpha_t N'q sigma'v, limited by
// the limiting unit tip resistance qL, with the design charts as data.
#include <algorithm>

#include "methods/chart.h"
#include "methods/end_bearing_rules.h"
#include "methods/fhwa_method.h"

namespace korva {
namespace {

// Bearing capacity coefficient alpha_t against phi, curves by the
// penetration ratio D/b = 20, 30 and 45 (Nordlund, FHWA design chart).
constexpr CurveFamily<3, 13> kAlphaT{
    {20, 30, 45},
    {20, 20.5, 22.5, 25, 27.5, 30, 32.5, 35, 36.5, 37.5, 40, 42.5, 45},
    {{{0.365, 0.375, 0.416, 0.47, 0.525, 0.58, 0.637, 0.68, 0.7, 0.715, 0.75, 0.78, 0.8},
      {0.256, 0.267, 0.319, 0.389, 0.4, 0.52, 0.605, 0.67, 0.7, 0.715, 0.75, 0.78, 0.8},
      {0.177, 0.19, 0.242, 0.318, 0.4, 0.49, 0.578, 0.66, 0.7, 0.715, 0.75, 0.78, 0.8}}}};

// Bearing capacity factor N'q against phi (FHWA design chart).
constexpr auto kNqPrime = makeCurve({15, 17.5, 20, 22.5, 25, 27.5, 30, 32.5, 35, 37.5, 40, 42.5, 45},
                                    {4.8, 6.2, 8.2, 12.0, 15.0, 21.0, 30.0, 43.0, 64.0, 98.0, 160.0, 265.0, 475.0});

// Chart value t of the limiting unit tip resistance qL = 2 t ksf, against phi.
constexpr auto kTipLimitT = makeCurve({30, 31.25, 32.5, 33.75, 35, 36.25, 37.5, 38.75, 40, 41.25, 42.5, 43.75},
                                      {6.66, 11.25, 20.0, 32.5, 53.8, 81.3, 117.5, 159.5, 208.8, 262.5, 318.8, 368.8});

} // namespace

NodePair fhwaSandEndBearing(const RunState& s, int k) {
  const ProjectInput& in = s.input;
  const Segment& seg = s.profile.seg[k];
  const real alphaT = interpolate(kAlphaT, fhwaPenetrationRatio(in), seg.phi);
  const real bearingFactor = alphaT * interpolate(kNqPrime, seg.phi);
  real qL = 2 * interpolate(kTipLimitT, seg.phi);
  if (!in.english()) qL *= kKilopascalsPerKsf;
  const real qLim = std::min(qL, seg.qMax);
  return {std::min(s.profile.sigmaV[2 * k - 1] * bearingFactor, qLim),
          std::min(s.profile.sigmaV[2 * k] * bearingFactor, qLim)};
}

} // namespace korva
