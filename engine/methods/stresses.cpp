// Effective vertical stresses along the profile, the soil strengths derived
// from them where none was entered, and the stresses limited at the
// critical depth.
#include "methods/critical_depth.h"
#include "methods/profile.h"
#include "methods/run_units.h"
#include "model/constants.h"

namespace korva {
namespace {

// su = qc / Nk with the cone factor Nk = 15 on the measured tip resistance.
constexpr real kConeFactor = 15;

// The friction angle from the blow count at the segment's bottom stress, and
// the undrained strength from the cone resistance, each where none was
// entered. Both rules apply to every segment, whatever its soil type; the
// friction angle shift of the run applies to sand.
void deriveMissingStrengths(const ProjectInput& input, Segment& segment, real bottomStress, real phiShift) {
  if (segment.phi < kNotGivenBelow && segment.nSpt > 0) {
    segment.phi = frictionAngleFromSpt(segment.nSpt, stressInPsi(input, bottomStress));
    if (segment.soilType == 1 && phiShift != 0) segment.phi += phiShift;
  }
  if (segment.su < kNotGivenBelow) segment.su = enteredStress(input, segment.qc) / kConeFactor;
}

} // namespace

void computeStresses(const ProjectInput& input, Profile& profile) {
  profile.sigmaV[1] = 0;
  for (int k = 1; k <= profile.nSegments; ++k) {
    Segment& segment = profile.seg[k];
    profile.sigmaV[2 * k] =
        profile.sigmaV[2 * k - 1] + columnStress(input, segment.length, segment.gammaEff);
    profile.sigmaV[2 * k + 1] = profile.sigmaV[2 * k];
    deriveMissingStrengths(input, segment, profile.sigmaV[2 * k], profile.phiShift);
  }
  limitStressesAtCriticalDepth(input, profile);
}

} // namespace korva
