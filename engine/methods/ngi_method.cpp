// NGI-05: in sand the unit friction grows with the depth ratio z/L, the
// relative density from qc and the stress level, scaled by the tip, load
// and material of the pile; in clay an alpha rule on the strength ratio
// su/sigma'v with a floor from the plasticity index.
#include <algorithm>
#include <cmath>

#include "methods/offshore_methods.h"
#include "methods/offshore_terms.h"
#include "methods/pile_types.h"

namespace korva {
namespace {

// Relative density never drops below these (English, SI).
constexpr real kLeastDensityEnglish = 0.200001;
constexpr real kLeastDensitySi = 0.20001;

// Pile factors of the sand rule.
constexpr real kClosedTipFactor = 1.6;
constexpr real kCompressionFactor = 1.3;
constexpr real kTimberConcreteFactor = 1.2;

constexpr real kTiny = 1.0e-10;
// The clay rule changes at these strength ratios su/sigma'v.
constexpr real kNormallyConsolidated = 0.25;
constexpr real kOverconsolidated = 1;
// A plasticity index at or below the base of a power law is taken just
// above it, where the law gives (nearly) nothing.
constexpr real kPiBaseSoft = 10, kLeastPiSoft = 10.000001;
constexpr real kPiBaseMedium = 12, kLeastPiMedium = 12.000001;

// Dr = 0.4 ln(qc / (22 sqrt(sigma'v pa))), at least `least`; sigma'v > 0.
real ngiRelativeDensity(real qc, real sigmaV, real pa, real least) {
  if (!(qc > 0)) return least;
  return std::max(0.4 * std::log(qc / (22 * std::sqrt(sigmaV * pa))), least);
}

// F_tip F_load F_mat: 1.6 on a closed tip, 1.3 in compression, 1.2 for
// timber and concrete.
real ngiPileFactor(const ProjectInput& in, const OffshorePile& pile) {
  const real tip = pile.openEnded ? 1 : kClosedTipFactor;
  const real load = pile.tension ? 1 : kCompressionFactor;
  const real material = (in.pileType == kTimberPile || in.pileType == kConcretePile) ? kTimberConcreteFactor : 1;
  return tip * load * material;
}

// tau = (z/L) pa F_Dr F_sig (pile factors), F_Dr = 2.1 (Dr - 0.1)^1.7,
// F_sig = (sigma'v/pa)^0.25.
real ngiSandShear(real depthRatio, real pa, real density, real sigmaV, real pileFactor) {
  return depthRatio * pa * 2.1 * std::pow(density - 0.1, 1.7) * powerOfSoilTerm(sigmaV / pa, 0.25) * pileFactor;
}

// The sand rule walks down the segments: each node's relative density is
// its own, except where there is no stress yet, which keeps the density
// found last (the bottom node of a segment is evaluated before its top).
class NgiSand {
 public:
  NgiSand(const RunState& s, const OffshorePile& pile)
      : s_(s), pa_(frictionPa(s.input)), pileFactor_(ngiPileFactor(s.input, pile)),
        least_(s.input.english() ? kLeastDensityEnglish : kLeastDensitySi), density_(least_) {}

  SegmentFriction operator()(int k) {
    const Segment& seg = s_.profile.seg[k];
    const real qc = frictionQc(s_, k);
    const real sigmaBottom = s_.profile.sigmaV[2 * k], sigmaTop = s_.profile.sigmaV[2 * k - 1];
    const real densityBottom = densityAt(qc, sigmaBottom);
    const real densityTop = densityAt(qc, sigmaTop);
    const real length = s_.input.totalLength;
    const real depthRatio = length > 0 ? seg.top / length : 0; // z at the segment top, for both nodes
    return sameInside({ngiSandShear(depthRatio, pa_, densityTop, sigmaTop, pileFactor_),
                       ngiSandShear(depthRatio, pa_, densityBottom, sigmaBottom, pileFactor_)});
  }

 private:
  real densityAt(real qc, real sigmaV) {
    if (sigmaV > 0) density_ = ngiRelativeDensity(qc, sigmaV, pa_, least_);
    return density_;
  }

  const RunState& s_;
  real pa_, pileFactor_, least_;
  real density_; // the last one found
};

struct NgiClayShear {
  real outside = 0, inside = 0;
};

// psi = su/sigma'v. Soft clay (psi < 0.25): 0.08 (PI - 10)^0.3 sigma'v, with
// alpha = tau/su for the remoulded plug; stiff clay (psi > 1): alpha =
// 0.5 psi^-0.3; between them alpha runs linearly in psi from
// alpha_NC = 0.32 (PI - 10)^0.3 to the stiff value, the friction held at
// least at 0.06 (PI - 12)^0.33 sigma'v. Open pipes carry the tip factor
// Ftc = 0.8 + 0.2 sqrt(psi) on the alpha terms.
NgiClayShear ngiClayShear(real su, real suRemolded, real sigmaV, real pi, bool openEnded) {
  sigmaV = std::max(sigmaV, kTiny);
  const real psi = std::max(su / sigmaV, kTiny);
  const real tipFactor = openEnded ? 0.8 + 0.2 * std::sqrt(psi) : 1;
  if (psi < kNormallyConsolidated) {
    if (pi <= kPiBaseSoft) pi = kLeastPiSoft;
    const real tau = 0.08 * std::pow(pi - kPiBaseSoft, 0.3) * sigmaV;
    const real alpha = su > 0 ? tau / su : 0;
    return {tau, alpha * suRemolded * tipFactor};
  }
  if (psi > kOverconsolidated) {
    const real alpha = 0.5 / std::pow(psi, 0.3);
    return {alpha * su * tipFactor, alpha * suRemolded * tipFactor};
  }
  if (pi <= kPiBaseMedium) pi = kLeastPiMedium;
  const real tauMin = 0.06 * std::pow(pi - kPiBaseMedium, 0.33) * sigmaV;
  const real alphaNc = 0.32 * std::pow(pi - kPiBaseSoft, 0.3);
  const real alpha = alphaNc + (psi - kNormallyConsolidated) * (0.5 / std::pow(psi, 0.3) - alphaNc) /
                                   (kOverconsolidated - kNormallyConsolidated);
  return {std::max(alpha * su * tipFactor, tauMin), std::max(alpha * suRemolded * tipFactor, tauMin)};
}

// Clay segment k: one value for both nodes, from the bottom node's stress.
SegmentFriction ngiClayFriction(const RunState& s, const OffshorePile& pile, int k) {
  const Segment& seg = s.profile.seg[k];
  const NgiClayShear f =
      ngiClayShear(seg.su, seg.suRemolded, s.profile.sigmaV[2 * k], seg.plasticityIndex, pile.openEnded);
  return {{f.outside, f.outside}, {f.inside, f.inside}};
}

} // namespace

void ngiMethod(RunState& s) {
  const OffshorePile pile = offshorePile(s.input);
  computeOffshoreMethod(s, kNgi, {NgiSand(s, pile), [&](int k) { return ngiClayFriction(s, pile, k); }});
}

} // namespace korva
