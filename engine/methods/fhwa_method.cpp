// The FHWA method routine: unit skin friction at the segment nodes by
// Nordlund's method in sand and Tomlinson's adhesion in clay, integrated over
// the penetration rows with the perimeter of a tapered pile narrowing with
// depth.
#include "methods/fhwa_method.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "methods/nordlund.h"
#include "methods/onshore_methods.h"
#include "methods/pile_geometry.h"
#include "methods/pile_types.h"
#include "methods/row_friction.h"
#include "methods/tomlinson.h"

namespace korva {
namespace {

// The Nordlund charts read the displaced volume in ft3/ft.
constexpr real kSquareMetresPerSquareFoot = 0.0929;

constexpr int kPlugged = 1;
constexpr int kUnplugged = 2;
constexpr real kTipAreaGiven = 1.0e-6;
// An end section longer than this with an inside diameter below the next
// closes the pipe, so the pile displaces its full section.
constexpr real kClosingSectionLength = 0.001;
constexpr real kClosingSectionDiameter = 1.0e-5;
constexpr real kNoDiameter = 1.0e-10;

real suInKsf(const ProjectInput& in, real su) { return in.english() ? su : su / kKilopascalsPerKsf; }

real inSquareFeet(const ProjectInput& in, real area) {
  return in.english() ? area : area / kSquareMetresPerSquareFoot;
}

void warnOfPileTypeWithoutCurve(const ProjectInput& in, std::ostream& console) {
  if (in.pileType >= kFirstPileType && in.pileType <= kLastPileType) return;
  console << "FHWA method: pile type " << in.pileType << " has no Nordlund delta/phi curve; the curve of pile type "
          << std::clamp(in.pileType, kFirstPileType, kLastPileType) << " is used.\n";
}

} // namespace

real fhwaPenetrationRatio(const ProjectInput& in) {
  return in.totalLength / std::max(diameterAsLength(in, in.outsideDiameter), kNoDiameter);
}

// The rules override one another in this order: the wall, a given tip area,
// the full section of a plugged or closed pile, the tip area of an H-pile,
// and in English the wall again where the pile cores.
real displacedVolume(const RunState& s, int k) {
  const ProjectInput& in = s.input;
  const int plugState = s.chain.plugState[kLambda][k];
  const bool tipAreaGiven = in.tipAreaNc > kTipAreaGiven;
  const bool closingSection =
      in.enhancedLength > kClosingSectionLength && in.enhancedInsideDiameter < kClosingSectionDiameter;
  const real wall = annulusArea(in, in.outsideDiameter, in.insideDiameter);

  real area = wall;
  if (tipAreaGiven) area = in.tipAreaNc;
  if (plugState == kPlugged || closingSection) area = annulusArea(in, in.outsideDiameter, 0);
  if (in.pileType == kHPile && tipAreaGiven) area = in.tipAreaNc;
  if (in.english() && plugState == kUnplugged) area = wall;
  return inSquareFeet(in, area);
}

real fhwaPerimeterAt(const ProjectInput& in, real d) {
  if (in.taperAngle <= 0) return pilePerimeter(in);
  const real od = diameterAsLength(in, in.outsideDiameter);
  return kPi5 * (od - 2 * std::tan(in.taperAngle * kRadPerDegree) * d);
}

void fhwaMethod(RunState& s) {
  const ProjectInput& in = s.input;
  const Profile& p = s.profile;
  MethodArrays& m = s.work;
  NodeArray& inner = m.innerFriction[kFhwa];
  const real penetrationRatio = fhwaPenetrationRatio(in);
  warnOfPileTypeWithoutCurve(in, s.console);

  // Tomlinson's situation is judged once, at the first clay below the top
  // segment; clay above that point carries no adhesion.
  std::optional<TomlinsonCase> situation;
  for (int k = 1; k <= p.nSegments; ++k) {
    const Segment& seg = p.seg[k];
    const int top = 2 * k - 1, bottom = 2 * k;
    if (seg.soilType != 1) {
      if (!situation && k >= 2 && p.nSegments > 2) {
        const Segment& above = p.seg[k - 1];
        situation = tomlinsonCaseBelow(above.soilType, suInKsf(in, above.su));
      }
      const real alpha = situation ? tomlinsonAlpha(*situation, penetrationRatio, suInKsf(in, seg.su)) : 0;
      m.unitFriction[top] = m.unitFriction[bottom] = alpha * seg.su;
      inner[top] = inner[bottom] = alpha * seg.suRemolded;
    } else {
      const real volume = displacedVolume(s, k);
      const real deltaOverPhi = nordlundDeltaOverPhi(in.pileType, volume);
      const real correctionFactor = nordlundCorrectionFactor(deltaOverPhi, seg.phi);
      const real kDelta = nordlundKDelta(seg.phi, in.taperAngle, volume);
      for (int n : {top, bottom}) {
        inner[n] = m.unitFriction[n] =
            nordlundUnitFriction(kDelta, correctionFactor, p.sigmaV[n], deltaOverPhi * seg.phi, in.taperAngle);
      }
    }
  }

  rowFrictionFromNodes(in, p, m);
  rowLimitsFromSegments(p, m);
  integrateRowFriction(in, p, m, kFhwa,
                       {.tensionReduction = true, .capRowFriction = true,
                        .perimeter = [&in](real d) { return fhwaPerimeterAt(in, d); }});
}

} // namespace korva
