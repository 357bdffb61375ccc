// The Unified CPT-based method: in sand the radial stress from qc, reduced
// by the effective area ratio of a partly plugging pipe and decaying with
// h/D, plus the dilation at the interface, on tan(delta_f); in clay a share
// of qc decaying with h/D*. Its unit end bearing is in offshore_end_bearing.cpp.
#include <algorithm>
#include <cmath>

#include "methods/offshore_methods.h"
#include "methods/unified_cpt.h"

namespace korva {
namespace {

// Cone diameter dCPT of the rules: a 10 cm2 cone, 35.7 mm or its value in inches.
constexpr real kConeDiameterMm = 35.7;
constexpr real kConeDiameterIn = 1.4055;

// Shaft friction in tension against compression in sand, ft/fc.
constexpr real kTensionRatio = 0.75;

SegmentFriction unifiedSandFriction(const RunState& s, const UnifiedPile& pile, int k) {
  const real qc = frictionQc(s, k);
  const real h = distanceFromTip(s.input, s.profile.seg[k]);
  auto tau = [&](real sigmaV) { return unifiedSandShear(qc, sigmaV, h, pile).shear; };
  return sameInside({tau(s.profile.sigmaV[2 * k - 1]), tau(s.profile.sigmaV[2 * k])});
}

SegmentFriction unifiedClayFriction(const RunState& s, const UnifiedPile& pile, int k) {
  const real tau = unifiedClayShear(frictionQc(s, k), distanceFromTip(s.input, s.profile.seg[k]), pile);
  return sameInside({tau, tau});
}

} // namespace

real unifiedAreaRatio(real D, real Di, real dCpt) {
  if (!(Di > 0) || !(D > 0)) return 1;
  const real plugLengthRatio = std::tanh(0.3 * std::sqrt(Di / dCpt));
  return 1 - plugLengthRatio * (Di / D) * (Di / D);
}

UnifiedPile unifiedPile(const ProjectInput& in) {
  const OffshorePile offshore = offshorePile(in);
  UnifiedPile pile;
  pile.diameter = offshore.diameter;
  pile.innerDiameter = offshore.openEnded ? offshore.innerDiameter : 0;
  pile.coneDiameter = in.english() ? kConeDiameterIn : kConeDiameterMm;
  pile.areaRatio = unifiedAreaRatio(pile.diameter, pile.innerDiameter, pile.coneDiameter);
  pile.shaftDiameter = 2 * offshore.equivalentRadius;
  pile.tension = offshore.tension;
  pile.tanInterfaceAngle = tanDegrees(in.unifiedInterfaceAngle);
  pile.clayFactor = in.unifiedClayFactor;
  return pile;
}

UnifiedSandShear unifiedSandShear(real qc, real sigmaV, real h, const UnifiedPile& pile) {
  UnifiedSandShear out;
  const real D = pile.diameter;
  out.radialStress = qc / 44 * std::pow(pile.areaRatio, 0.3) * std::pow(std::max(1.0, h / D), -0.4);
  if (qc > 0 && sigmaV > 0) out.dilation = qc / 10 * std::pow(qc / sigmaV, -0.33) * (pile.coneDiameter / D);
  const real share = pile.tension ? kTensionRatio : 1;
  out.shear = share * (out.radialStress + out.dilation) * pile.tanInterfaceAngle;
  return out;
}

real unifiedClayShear(real qt, real h, const UnifiedPile& pile) {
  return 0.07 * pile.clayFactor * qt * std::pow(std::max(1.0, h / pile.shaftDiameter), -0.25);
}

real unifiedSandEndBearing(real qp, real areaRatio) { return (0.12 + 0.38 * areaRatio) * qp; }

real unifiedClayEndBearing(real qp, real areaRatio) { return (0.2 + 0.6 * areaRatio) * qp; }

void unifiedMethod(RunState& s) {
  const UnifiedPile pile = unifiedPile(s.input);
  computeOffshoreMethod(s, kUnified, {[&](int k) { return unifiedSandFriction(s, pile, k); },
                                      [&](int k) { return unifiedClayFriction(s, pile, k); }});
}

} // namespace korva
