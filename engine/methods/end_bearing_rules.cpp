// End-bearing rules shared by several methods: clay, the API sand rule and
// the ICP clay rule of the CPT-based methods.
#include "methods/end_bearing_rules.h"

#include <algorithm>

#include "methods/api_method.h"

namespace korva {
namespace {

constexpr real kBearingFactorClay = 9;

} // namespace

NodePair clayEndBearing(const Segment& seg) { return {kBearingFactorClay * seg.su, kBearingFactorClay * seg.su}; }

NodePair apiSandEndBearing(const RunState& s, int k) {
  const Segment& seg = s.profile.seg[k];
  real limit = seg.qMax != kNoLimit ? seg.qMax : apiSandEndBearingLimit(seg.phi, s.input.english());
  return {std::min(seg.nq * s.profile.sigmaV[2 * k - 1], limit), std::min(seg.nq * s.profile.sigmaV[2 * k], limit)};
}

} // namespace korva
