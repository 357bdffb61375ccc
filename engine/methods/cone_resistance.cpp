// Cone tip resistance at a segment, for the rules that need one.
#include <algorithm>
#include <cassert>
#include <span>

#include "methods/chart.h"
#include "methods/profile.h"
#include "methods/run_units.h"
#include "model/constants.h"

namespace korva {
namespace {

// Without a measured cone resistance the rules take qc = 2.8 pa N from the
// blow count.
constexpr real kConeResistancePerBlow = 2.8;

} // namespace

// The segment's own qc when one was entered; else the project's cone data
// at the segment's top (held at its first and last values beyond its
// depths); else the blow-count estimate, already in ksf / kPa through pa.
real qcAt(const ProjectInput& input, const ConeData& cone, const Profile& profile, int k,
          real pa) {
  assert(k >= 1 && k <= profile.nSegments + 1);
  const Segment& segment = profile.seg[k];
  if (segment.qc >= kConeNotGivenBelow) return enteredStress(input, segment.qc);

  const auto points = static_cast<std::size_t>(std::clamp(cone.count, 0, kMaxConePoints));
  if (points > 0) {
    const std::span<const real> depth(cone.depth.data(), points);
    const std::span<const real> value(cone.value.data(), points);
    return enteredStress(input, interpolate(depth, value, segment.top));
  }
  return kConeResistancePerBlow * pa * segment.nSpt;
}

} // namespace korva
