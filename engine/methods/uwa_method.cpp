// UWA-05: in sand the radial stress from qc, reduced by the effective area
// ratio of a partly plugging pipe and decaying with h/D, plus the dilation
// at the interface, on tan(phi - 5); in clay the ICP clay rule.
#include <algorithm>
#include <cmath>

#include "methods/icp_clay.h"
#include "methods/offshore_methods.h"

namespace korva {
namespace {

// Within two diameters of the tip the radial stress is held.
constexpr real kMinDiameterRatio = 2;
constexpr real kLeastStressRatio = 1.0e-7; // sigma'v/pa, so that qc1N stays finite
constexpr real kTensionFactor = 0.75;

// sigma'rc = 0.03 qc Ar^0.3 max(h/D, 2)^-0.5
real uwaRadialStress(real qc, real areaRatio, real diameterRatio) {
  return 0.03 * qc * std::pow(areaRatio, 0.3) * std::pow(std::max(diameterRatio, kMinDiameterRatio), -0.5);
}

// G = 185 qc / qc1N^0.75 with qc1N = (qc/pa) / sqrt(sigma'v/pa); none
// without cone resistance.
real uwaShearModulus(real qc, real sigmaV, real pa) {
  if (!(qc > 0)) return 0;
  const real qc1n = (qc / pa) / std::sqrt(std::max(sigmaV / pa, kLeastStressRatio));
  return 185 * qc / std::pow(qc1n, 0.75);
}

// Sand segment k: the radial stress is the segment's, the dilation each
// node's own.
SegmentFriction uwaSandFriction(const RunState& s, const OffshorePile& pile, int k) {
  const Segment& seg = s.profile.seg[k];
  const real pa = frictionPa(s.input);
  const real qc = frictionQc(s, k);
  const real radial = uwaRadialStress(qc, uwaAreaRatio(s.input), distanceFromTip(s.input, seg) / pile.diameter);
  const real share = pile.tension ? kTensionFactor : 1;
  const real tanDelta = sandInterfaceTan(seg.phi);
  auto tau = [&](real sigmaV) {
    return share * (radial + dilationIncrease(uwaShearModulus(qc, sigmaV, pa), pile)) * tanDelta;
  };
  return sameInside({tau(s.profile.sigmaV[2 * k - 1]), tau(s.profile.sigmaV[2 * k])});
}

} // namespace

void uwaMethod(RunState& s) {
  const OffshorePile pile = offshorePile(s.input);
  computeOffshoreMethod(s, kUwa, {[&](int k) { return uwaSandFriction(s, pile, k); },
                                  icpClayRule(s, pile, kUwa)});
}

} // namespace korva
