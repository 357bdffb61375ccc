/*
 * Computes API-method unit skin friction at the nodes of the profile, where segment k has a top
 * node 2k-1 and a bottom node 2k. Clay uses the alpha factor from su and effective vertical
 * stress; sand uses K times sigmaV times tan(phi minus 5 degrees). The shared row routines then
 * turn the node values into row friction and limits. Sand rows that ask for it by the 9999 value
 * get the API table limit, and the rows are integrated with the pile perimeter.
 */
#include "methods/api_method.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "methods/chart.h"
#include "methods/pile_geometry.h"
#include "methods/row_friction.h"

namespace korva {
namespace {

// API RP-2A (1994), limiting skin friction and end bearing for siliceous
// soils, read by friction angle (degrees) and held beyond the ends.
constexpr auto kFrictionLimitKsf = makeCurve({20, 25, 30, 35, 40}, {1.0, 1.4, 1.7, 2.0, 2.4});
constexpr auto kFrictionLimitKpa = makeCurve({20, 25, 30, 35, 40}, {47.8, 67.0, 83.1, 95.5, 114.8});
constexpr auto kEndBearingLimitKsf = makeCurve({20, 25, 30, 35, 40}, {40, 60, 100, 200, 250});
constexpr auto kEndBearingLimitKpa = makeCurve({20, 25, 30, 35, 40}, {1900, 2900, 4800, 9600, 12000});

// An fMax of exactly this value (9,999,000 psf or 9999 kPa as typed) asks for
// the API limit by friction angle; 9999999 means no limit at all.
constexpr real kApiLimitRequest = 9999;

constexpr real kInterfaceAngleReductionDeg = 5;
constexpr real kTiny = 1.0e-10;

real radians(real deg) { return deg * std::numbers::pi / 180; }

} // namespace

real apiClayAlpha(real su, real sigmaV) {
  // sigmaV is held above kTiny so the ratio never divides by zero at the surface. For example, su
  // 1 over sigmaV 4 gives psi 0.25, so 0.5/0.5 = 1. su 2 over sigmaV 1 gives psi 2, so 0.5/2^0.25
  // is about 0.42.
  real psi = std::max(su / std::max(sigmaV, kTiny), kTiny);
  real alpha = psi <= 1 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25);
  return std::min(alpha, 1.0);
}

real apiSandFrictionLimit(real phiDeg, bool english) {
  return interpolate(english ? kFrictionLimitKsf : kFrictionLimitKpa, phiDeg);
}

real apiSandEndBearingLimit(real phiDeg, bool english) {
  return interpolate(english ? kEndBearingLimitKsf : kEndBearingLimitKpa, phiDeg);
}

real apiSandUnitFriction(real k, real sigmaV, real phiDeg) {
  // For example, phi 30 uses tan 25°, about 0.466; with K 0.8 and sigmaV 1 the friction is about
  // 0.373.
  return k * sigmaV * std::tan(radians(phiDeg - kInterfaceAngleReductionDeg));
}

void apiMethod(RunState& s) {
  const ProjectInput& in = s.input;
  const Profile& p = s.profile;
  MethodArrays& m = s.work;
  NodeArray& inner = m.innerFriction[kApi];

  for (int k = 1; k <= p.nSegments; ++k) {
    const Segment& seg = p.seg[k];
    const int top = 2 * k - 1, bottom = 2 * k;
    if (seg.soilType != 1) {
      // Both clay nodes use the stress at the segment's bottom node; the inner friction uses the
      // remolded strength.
      real alpha = apiClayAlpha(seg.su, p.sigmaV[bottom]);
      m.unitFriction[top] = m.unitFriction[bottom] = alpha * seg.su;
      inner[top] = inner[bottom] = alpha * seg.suRemolded;
    } else {
      for (int n : {top, bottom}) inner[n] = m.unitFriction[n] = apiSandUnitFriction(seg.k, p.sigmaV[n], seg.phi);
    }
  }

  rowFrictionFromNodes(in, p, m);
  rowLimitsFromSegments(p, m);
  for (int i = 1; i <= p.np + 1; ++i) {
    const Segment& seg = p.seg[segmentOfRow(p, i)];
    // Only an exact 9999 in a sand row selects the table; a limit read as 0 is already kNoLimit.
    if (seg.fMax == kApiLimitRequest && seg.soilType == 1) m.rowFrictionLimit[i] = apiSandFrictionLimit(seg.phi, in.english());
  }
  const real perimeter = pilePerimeter(in);
  // The lambda ignores depth, so the perimeter is taken as constant along the whole pile.
  integrateRowFriction(in, p, m, kApi, {true, false, [perimeter](real) { return perimeter; }});
}

} // namespace korva
