// USACE unit end bearing in sand: Nq(phi) sigma'v, with the stress held at
// its value at a critical depth of 10, 15 or 20 diameters by density.
#include <algorithm>
#include <limits>

#include "methods/chart.h"
#include "methods/end_bearing_rules.h"
#include "methods/run_units.h"

namespace korva {
namespace {

// Bearing capacity factor Nq against phi (degrees).
constexpr auto kNq = makeCurve({0, 5, 10, 15, 20, 30, 32, 36, 38, 39, 40, 45, 50},
                               {1.0, 1.6, 2.7, 4.4, 7.4, 23.0, 30.0, 56.0, 68.0, 79.0, 88.0, 200.0, 415.1});

constexpr real kHeld = 1.0e-5;   // a held stress below this is not held
constexpr real kLoosePhi = 33;   // below: loose, held from 10 diameters
constexpr real kDensePhi = 36;   // from: dense, held from 20 diameters
constexpr real kDepthBeyondDiameters = 1.0; // ft / m added to the depths by density
constexpr real kLeastBearingLimit = 0.001;  // a qMax below this sets no limit

struct CriticalDepths { real d10, d15, d20; };

CriticalDepths criticalDepths(const RunState& s) {
  const ProjectInput& in = s.input;
  if (in.criticalDepthOption > 0) {
    real d = s.chain.usaceHasCriticalDepth ? s.chain.usaceCriticalDepth : std::numeric_limits<real>::infinity();
    return {d, d, d};
  }
  const real od = diameterAsLength(in, in.outsideDiameter);
  return {10 * od + kDepthBeyondDiameters, 15 * od + kDepthBeyondDiameters, 20 * od + kDepthBeyondDiameters};
}

} // namespace

NodePair usaceSandEndBearing(RunState& s, int k) {
  const Profile& p = s.profile;
  const Segment& seg = p.seg[k];
  ChainState& c = s.chain;
  const real nq = interpolate(kNq, seg.phi);
  const CriticalDepths d = criticalDepths(s);
  // The top as the row depth (k - 1) INC, not the running sum of the segment
  // lengths, which may fall a last bit short of a critical depth on a segment top.
  const real z = (k - 1) * s.input.increment;
  const auto reached = [z](real depth) { return z >= depth - kDepthTolerance; };
  const real stressBelow = p.sigmaVc[2 * k];

  if (seg.phi < kLoosePhi && reached(d.d10) && c.heldStress < kHeld) c.heldStress = stressBelow;
  if (seg.phi >= kLoosePhi && reached(d.d15)) {
    if (c.heldStressMedium < kHeld && seg.phi < kDensePhi) c.heldStressMedium = stressBelow;
    c.heldStress = c.heldStressMedium;
  }
  if (seg.phi >= kDensePhi && reached(d.d20)) {
    if (c.heldStressDense < kHeld) c.heldStressDense = stressBelow;
    c.heldStress = c.heldStressDense;
  }

  NodePair q{p.sigmaV[2 * k - 1] * nq, p.sigmaV[2 * k] * nq};
  if (c.heldStress > kHeld && c.heldStress < p.sigmaV[2 * k]) q = {c.heldStress * nq, c.heldStress * nq};
  if (seg.qMax != kNoLimit && seg.qMax >= kLeastBearingLimit) q = {std::min(q.top, seg.qMax), std::min(q.bottom, seg.qMax)};
  return q;
}

} // namespace korva
