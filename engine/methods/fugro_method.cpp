// Fugro (2004): in sand the unit friction follows qc directly, with its own
// power laws of stress and distance from the tip for compression and
// tension; in clay the ICP clay rule.
#include <algorithm>
#include <cmath>

#include "methods/icp_clay.h"
#include "methods/offshore_methods.h"

namespace korva {
namespace {

// Within this many equivalent radii of the tip the friction fades linearly
// (compression) or is held (tension).
constexpr real kTipZoneRatio = 4;

// 0.08 qc (sigma'v/pa)^0.05 (h/R*)^-0.9, times (h/R*)/4 within the tip zone.
real fugroCompression(real qc, real sigmaV, real pa, real heightRatio) {
  const real tau = 0.08 * qc * powerOfSoilTerm(sigmaV / pa, 0.05) * std::pow(heightRatio, -0.9);
  return heightRatio > kTipZoneRatio ? tau : tau * heightRatio / kTipZoneRatio;
}

// 0.045 qc (sigma'v/pa)^0.15 max(h/R*, 4)^-0.85
real fugroTension(real qc, real sigmaV, real pa, real heightRatio) {
  return 0.045 * qc * powerOfSoilTerm(sigmaV / pa, 0.15) * std::pow(std::max(heightRatio, kTipZoneRatio), -0.85);
}

SegmentFriction fugroSandFriction(const RunState& s, const OffshorePile& pile, int k) {
  const real pa = frictionPa(s.input);
  const real qc = frictionQc(s, k);
  const real ratio = distanceFromTip(s.input, s.profile.seg[k]) / pile.equivalentRadius;
  auto tau = [&](real sigmaV) {
    return pile.tension ? fugroTension(qc, sigmaV, pa, ratio) : fugroCompression(qc, sigmaV, pa, ratio);
  };
  return sameInside({tau(s.profile.sigmaV[2 * k - 1]), tau(s.profile.sigmaV[2 * k])});
}

} // namespace

void fugroMethod(RunState& s) {
  const OffshorePile pile = offshorePile(s.input);
  computeOffshoreMethod(s, kFugro, {[&](int k) { return fugroSandFriction(s, pile, k); },
                                    icpClayRule(s, pile, kFugro)});
}

} // namespace korva
