// ICP/MTD (ICP-05): in sand the radial stress after installation, set by qc
// and decaying with the distance from the tip, plus the dilation at the
// interface, on tan(phi - 5); in clay the ICP clay rule.
#include <algorithm>
#include <cmath>

#include "methods/icp_clay.h"
#include "methods/offshore_methods.h"

namespace korva {
namespace {

// In tension the radial stress drops to 0.8 of its value, and an open pipe
// loses a further tenth of the whole.
constexpr real kTensionRadialFactor = 0.8;
constexpr real kTensionOpenPipeFactor = 0.9;

// sigma'rc = 0.029 qc (sigma'v/pa)^0.13 (h/R*)^-0.38
real icpRadialStress(real qc, real sigmaV, real pa, real heightRatio) {
  return 0.029 * qc * powerOfSoilTerm(sigmaV / pa, 0.13) * std::pow(heightRatio, -0.38);
}

// G = qc / (0.0203 + 0.00125 eta - 1.216E-6 eta^2), eta = qc / sqrt(sigma'v pa).
// Without cone resistance or stress there is no stiffness to dilate against.
real icpShearModulus(real qc, real sigmaV, real pa) {
  if (!(qc > 0) || !(sigmaV > 0)) return 0;
  const real eta = qc / std::sqrt(sigmaV * pa);
  return qc / (0.0203 + 0.00125 * eta - 1.216e-6 * eta * eta);
}

// Sand segment k: h/R* and G are the segment's (G at the bottom node's
// stress), the radial stress is each node's own.
SegmentFriction icpSandFriction(const RunState& s, const OffshorePile& pile, int k) {
  const Segment& seg = s.profile.seg[k];
  const real pa = frictionPa(s.input);
  const real qc = frictionQc(s, k);
  const real ratio = icpHeightRatio(s.input, pile, seg);
  const real dilation = dilationIncrease(icpShearModulus(qc, s.profile.sigmaV[2 * k], pa), pile);
  const real radialShare = pile.tension ? kTensionRadialFactor : 1;
  const real openPipeShare = pile.tension && pile.openEnded ? kTensionOpenPipeFactor : 1;
  const real tanDelta = sandInterfaceTan(seg.phi);
  auto tau = [&](real sigmaV) {
    return openPipeShare * (radialShare * icpRadialStress(qc, sigmaV, pa, ratio) + dilation) * tanDelta;
  };
  return sameInside({tau(s.profile.sigmaV[2 * k - 1]), tau(s.profile.sigmaV[2 * k])});
}

} // namespace

void icpMethod(RunState& s) {
  const OffshorePile pile = offshorePile(s.input);
  computeOffshoreMethod(s, kIcp, {[&](int k) { return icpSandFriction(s, pile, k); },
                                  icpClayRule(s, pile, kIcp)});
}

} // namespace korva
