// Critical depth for sand: below it the effective vertical stress of the
// sand rules is held at its value at that depth.
#include "methods/critical_depth.h"

#include <optional>

#include "methods/run_units.h"

namespace korva {
namespace {

constexpr int kOptionAtStress = 1;
constexpr int kOptionUserDepth = 2;

// Option 1: the effective stress that marks the critical depth, 3,500 psf
// in English; the SI threshold of the method is 167.58 kPa (the report's
// wording quotes 185 kPa).
constexpr real kCriticalStressKsf = 3.5;
constexpr real kCriticalStressKpa = 167.58;

// Option 0: the density of a sand judged by its friction angle (degrees).
constexpr real kMediumDensePhi = 33;
constexpr real kDensePhi = 36;

bool byDensity(const ProjectInput& input) {
  return input.criticalDepthOption != kOptionAtStress &&
         input.criticalDepthOption != kOptionUserDepth;
}

bool isSand(const Segment& segment) { return segment.soilType == 1; }

// Ten pile diameters in loose sand, fifteen in medium dense and twenty in
// dense sand, as the USACE pile design manual (EM 1110-2-2906) sets the
// critical depth.
real criticalDepthByDensity(const ProjectInput& input, const Segment& segment) {
  const real diameters = segment.phi < kMediumDensePhi ? 10 : segment.phi < kDensePhi ? 15 : 20;
  return diameters * diameterAsLength(input, input.outsideDiameter);
}

// The stress pass has set Zc at every sand segment in turn, so the depth it
// leaves is that of the deepest sand segment.
std::optional<real> deepestSandCriticalDepth(const ProjectInput& input, const Profile& profile) {
  for (int k = profile.nSegments; k >= 1; --k) {
    if (isSand(profile.seg[k])) return criticalDepthByDensity(input, profile.seg[k]);
  }
  return std::nullopt;
}

std::optional<real> firstBottomOverCriticalStress(const ProjectInput& input,
                                                  const Profile& profile) {
  const real threshold = input.english() ? kCriticalStressKsf : kCriticalStressKpa;
  for (int k = 1; k <= profile.nSegments; ++k) {
    if (profile.sigmaV[2 * k] > threshold) return profile.seg[k].bottom;
  }
  return std::nullopt;
}

std::optional<real> criticalDepth(const ProjectInput& input, const Profile& profile) {
  if (input.criticalDepthOption == kOptionAtStress) {
    return firstBottomOverCriticalStress(input, profile);
  }
  if (input.criticalDepthOption == kOptionUserDepth) return input.criticalDepthUser;
  return deepestSandCriticalDepth(input, profile);
}

// The stress at Zc for segment k, whose bottom lies at or below Zc: the
// stress at the top of the segment above the first one (from segment 2 on)
// that reaches Zc, carried down to Zc with that segment's unit weight.
real stressAtCriticalDepth(const ProjectInput& input, const Profile& profile, real zc, int k) {
  int reaching = 2;
  while (reaching < k && profile.seg[reaching].bottom < zc - kDepthTolerance) ++reaching;
  const int above = reaching - 1;
  const Segment& segment = profile.seg[above];
  return profile.sigmaV[2 * above - 1] + columnStress(input, zc - segment.top, segment.gammaEff);
}

} // namespace

void limitStressesAtCriticalDepth(const ProjectInput& input, Profile& profile) {
  std::optional<real> zc = criticalDepth(input, profile);
  profile.hasCriticalDepth = zc.has_value();
  profile.criticalDepth = zc.value_or(0);

  profile.sigmaVc[1] = 0;
  if (profile.nSegments == 0) return;
  // The first segment is never limited.
  profile.sigmaVc[2] = profile.sigmaV[2];
  profile.sigmaVc[3] = profile.sigmaVc[2];
  for (int k = 2; k <= profile.nSegments; ++k) {
    const Segment& segment = profile.seg[k];
    // By density, each sand segment sets the Zc that holds from it down.
    if (byDensity(input) && isSand(segment)) zc = criticalDepthByDensity(input, segment);
    profile.sigmaVc[2 * k] = (!zc || segment.bottom < *zc - kDepthTolerance)
                                 ? profile.sigmaV[2 * k]
                                 : stressAtCriticalDepth(input, profile, *zc, k);
    profile.sigmaVc[2 * k + 1] = profile.sigmaVc[2 * k];
  }
}

} // namespace korva
