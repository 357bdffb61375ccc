/*
 * Turns a method's unit end bearing into tip resistance at every penetration row.
 * computeUnitEndBearing picks a rule per segment and writes top and bottom node values,
 * computeEndBearingForce multiplies them by a tip or wall area, computePlugFriction sums
 * inner-wall friction down the profile, and combineTip adds the two per node. interpolateTipRows
 * carries node totals to row depths and removes plug friction above the end section, and
 * assembleTipRows averages bearing over a window around each row, chooses plugged or unplugged and
 * records the plug state. The steps share s.chain and must run in runChain's order, since each
 * reads arrays the one before wrote.
 */
#include "methods/chain.h"

#include <algorithm>
#include <cmath>

#include "methods/api_method.h"
#include "methods/end_bearing_rules.h"
#include "methods/offshore_terms.h"
#include "methods/pile_geometry.h"
#include "methods/pile_types.h"
#include "methods/profile.h"
#include "methods/row_friction.h"

namespace korva {
namespace {

constexpr real kOpenEndedDiameter = 1.0e-4; // an inside diameter above this is an open pipe
// A given tip area above this replaces the wall area in the end-bearing force and the circle of
// the tip diameter in the tip area.
constexpr real kTipAreaGiven = 1.0e-4;
constexpr real kClosedEnded = 1.0e-10;

// Method numbers from kNgi up, so Unified counts as well as NGI to UWA.
bool offshore(int methodNo) { return methodNo >= kNgi; }
bool openEnded(const ProjectInput& in) { return in.enhancedInsideDiameter > kOpenEndedDiameter; }

// Unit weights of the self weight: pile material by pile type, and water.
struct SelfWeightUnits { real timber, concrete, steel, water; };
constexpr SelfWeightUnits kKcf{0.05, 0.15, 0.49, 0.0624};
constexpr SelfWeightUnits kKnPerM3{7.85435, 23.56305, 76.97263, 9.8};
constexpr real kWaterDepth = 0.1; // ft / m below which the pile weighs buoyant

} // namespace

void computeUnitEndBearing(RunState& s, int methodNo) {
  const Profile& p = s.profile;
  // Reset before the loop because the USACE sand rule updates the held stresses of s.chain segment
  // by segment.
  s.chain.heldStress = 0;
  for (int k = 1; k <= p.nSegments; ++k) {
    const Segment& seg = p.seg[k];
    NodePair q;
    // Unified applies to every soil, so it is tested before the clay branch; other clay goes to
    // the ICP rule from kIcp up and to 9 su below.
    if (methodNo == kUnified) {
      q = unifiedEndBearing(s, k);
    } else if (seg.soilType != 1) {
      q = (methodNo >= kIcp) ? icpClayEndBearing(s, k) : clayEndBearing(seg);
    } else if (methodNo == kFhwa) {
      q = fhwaSandEndBearing(s, k);
    } else if (methodNo == kUsace) {
      q = usaceSandEndBearing(s, k);
    } else if (methodNo == kLambda || methodNo == kApi) {
      q = apiSandEndBearing(s, k);
    } else {
      q = offshoreSandEndBearing(s, methodNo, k);
    }
    // Segment k owns node 2k-1 at its top and node 2k at its bottom.
    s.chain.unitEndBearing[2 * k - 1] = q.top;
    s.chain.unitEndBearing[2 * k] = q.bottom;
  }
}

void computeEndBearingForce(RunState& s, int methodNo) {
  const ProjectInput& in = s.input;
  const Profile& p = s.profile;
  const real wallArea = annulusArea(in, in.outsideDiameter, in.enhancedInsideDiameter);
  const bool wallFromCone = offshore(methodNo) && openEnded(in);
  int coneSegment = 0; // two neighbouring nodes read the same segment
  real coneQc = 0;
  for (int n = 1; n <= 2 * p.nSegments; ++n) {
    real q = s.chain.unitEndBearing[n];
    // The offshore methods bear on the wall of an open pipe with the full
    // cone resistance of the segment that begins at or below the node: a
    // bottom node reads the next segment (one past the last at the profile's
    // bottom, where qcAt finds the cone data or nothing).
    if (wallFromCone) {
      // Node n reads segment n/2 + 1: n = 2 and n = 3 both give 2 and n = 4 gives 3, so the cached
      // qc serves two neighbouring nodes and qcAt runs about once per segment.
      if (coneSegment != n / 2 + 1) {
        coneSegment = n / 2 + 1;
        coneQc = qcAt(in, s.cone, p, coneSegment, endBearingPa(in));
      }
      q = coneQc;
    }
    s.chain.endBearingForce[n] = in.tipAreaNc > kTipAreaGiven ? in.tipAreaNc * q : wallArea * q;
  }
}

void computePlugFriction(RunState& s, int methodNo) {
  const ProjectInput& in = s.input;
  const Profile& p = s.profile;
  const NodeArray& methodInner = s.work.innerFriction[methodNo];
  NodeArray& plug = s.chain.plugFriction;
  const real innerPerimeter = kPi5 * diameterAsLength(in, in.enhancedInsideDiameter);
  plug[1] = 0;
  for (int k = 1; k <= p.nSegments; ++k) {
    const Segment& seg = p.seg[k];
    const int top = 2 * k - 1, bottom = 2 * k;
    real fTop, fBottom;
    if (seg.soilType != 1) {
      // Lambda computes its own inner friction here; every other method takes its routine's
      // innerFriction instead.
      fTop = fBottom = apiClayAlpha(seg.su, p.sigmaV[bottom]) * seg.suRemolded;
      // A clay segment's inner friction acts over the whole segment at its top-node value.
      if (methodNo != kLambda) fTop = fBottom = methodInner[top];
    } else {
      fTop = std::min(apiSandUnitFriction(seg.k, p.sigmaV[top], seg.phi), seg.fMax);
      fBottom = std::min(apiSandUnitFriction(seg.k, p.sigmaV[bottom], seg.phi), seg.fMax);
      if (methodNo != kLambda) {
        fTop = methodInner[top];
        fBottom = methodInner[bottom];
      }
    }
    // Trapezoid over the segment times the inner perimeter, added to the total at its top: length
    // 2 with fTop 1 and fBottom 3 adds 4 times the perimeter.
    plug[bottom] = plug[top] + seg.length * (fTop + fBottom) / 2 * innerPerimeter;
    // Copied to the next segment's top node so the running sum carries on without a jump.
    plug[bottom + 1] = plug[bottom];
  }
}

void combineTip(RunState& s) {
  const Profile& p = s.profile;
  // Option 2 drops the plug friction, so the node tip is end bearing alone and interpolateTipRows
  // subtracts nothing.
  if (s.input.plugOption == 2) std::fill(s.chain.plugFriction.begin(), s.chain.plugFriction.end(), 0.0);
  for (int n = 1; n <= 2 * p.nSegments; ++n)
    s.chain.tipResistanceNode[n] = s.chain.endBearingForce[n] + s.chain.plugFriction[n];
}

void interpolateTipRows(RunState& s) {
  const ProjectInput& in = s.input;
  const Profile& p = s.profile;
  for (int i = 1; i <= p.np + 1; ++i) {
    real d = p.rowDepth[i];
    real tip = nodeValueAt(p, s.chain.tipResistanceNode, d);
    // Only the plug inside the end section acts on an unplugged tip.
    real above = d - in.enhancedLength;
    // Plug friction is summed from the surface, so subtracting its value at d minus enhancedLength
    // keeps only the end section: d = 30 and enhancedLength 10 keep the plug from 20 to 30.
    real plugAbove = above > 1.0e-6 ? nodeValueAt(p, s.chain.plugFriction, above) : 0;
    s.chain.unpluggedTip[i] = tip - plugAbove;
  }
}

DepthIntegral::DepthIntegral(const Profile& p, const NodeArray& values) : p_(p), values_(values) {
  // prefix_[k] is the trapezoid sum down to the bottom of segment k: values 1 and 3 over length 2
  // add 4.
  prefix_[0] = 0;
  for (int k = 1; k <= p.nSegments; ++k)
    prefix_[k] = prefix_[k - 1] + (values[2 * k - 1] + values[2 * k]) / 2 * p.seg[k].length;
}

int DepthIntegral::segmentFor(real x) const {
  const int n = p_.nSegments;
  // A depth exactly at the first top or the last bottom falls outside, where upTo gives 0 or the
  // full total.
  if (n < 1 || x <= p_.seg[1].top) return 0;
  if (x >= p_.seg[n].bottom) return n + 1;
  // segmentAt gives a start; the walks move to the segment holding x, and a shared boundary stays
  // with the upper segment.
  int k = segmentAt(p_, x);
  while (k < n && x > p_.seg[k].bottom) ++k;
  while (k > 1 && x < p_.seg[k].top) --k;
  return k;
}

real DepthIntegral::upTo(real x, int k) const {
  if (k == 0) return 0;
  if (k > p_.nSegments) return prefix_[p_.nSegments];
  const Segment& seg = p_.seg[k];
  const real top = values_[2 * k - 1], bottom = values_[2 * k];
  // A zero-length segment reads its top value, so nothing is divided by zero.
  const real atX = seg.length > 0 ? top + (bottom - top) * (x - seg.top) / seg.length : top;
  return prefix_[k - 1] + (top + atX) / 2 * (x - seg.top);
}

real pileSelfWeight(const ProjectInput& in, real d) {
  const SelfWeightUnits& u = in.english() ? kKcf : kKnPerM3;
  real gammaPile = in.pileType == kTimberPile ? u.timber : in.pileType == kConcretePile ? u.concrete : u.steel;
  real area = in.constantArea > 1.0e-6
                  ? (in.english() ? in.constantArea / kSquareInchesPerSquareFoot : in.constantArea)
                  : annulusArea(in, in.outsideDiameter, in.insideDiameter);
  // Full weight above 0.1, buoyant below: steel in kcf with area 1 ft2 at d = 10 gives 0.049 +
  // 0.4276 × 9.9 ≈ 4.28 kip.
  if (d <= kWaterDepth) return area * gammaPile * d;
  return area * (gammaPile * kWaterDepth + (gammaPile - u.water) * (d - kWaterDepth));
}

void assembleTipRows(RunState& s, int methodNo) {
  const ProjectInput& in = s.input;
  const Profile& p = s.profile;
  const real od = diameterAsLength(in, in.outsideDiameter);
  real tipDiameter = od;
  // A taper narrows the tip by twice totalLength times the tangent of the angle.
  if (in.taperAngle > 0) tipDiameter -= 2 * in.totalLength * std::tan(in.taperAngle * kRadPerDegree);
  const real tipArea = in.tipAreaNc > kTipAreaGiven ? in.tipAreaNc : kQuarterPi * tipDiameter * tipDiameter;

  NodeArray limit; // the nodes of the segments are all set
  for (int k = 1; k <= p.nSegments; ++k) limit[2 * k - 1] = limit[2 * k] = p.seg[k].qMax;

  const DepthIntegral bearingAlong(p, s.chain.unitEndBearing), limitAlong(p, limit);
  // The Unified method bears on the gross area whatever the plug: its
  // effective area ratio carries the plugging.
  const bool grossArea = methodNo == kUnified;
  const bool closed = in.insideDiameter < kClosedEnded || in.enhancedInsideDiameter < kClosedEnded;
  auto& state = s.chain.plugState[methodNo];
  for (int i = 1; i <= p.np + 1; ++i) {
    const real d = p.rowDepth[i];
    const real window = 3 * od;
    real plugged = 0;
    if (window > 0) {
      // Parts of the window outside the segments add nothing but still count in the division by
      // its width 3 od.
      const DepthIntegral::Window around = bearingAlong.window(d - window / 2, d + window / 2);
      real bearing = tipArea * bearingAlong.over(around) / window;
      real cap = tipArea * limitAlong.over(around) / window;
      plugged = std::min(bearing, cap);
    }
    const real unplugged = s.chain.unpluggedTip[i];
    real tip = plugged;
    int plugState = 1;
    // Unplugged takes over only when it is not larger; plugOption 1 or 2 then forces the choice,
    // while a closed pile or Unified keeps the plugged value.
    if (!closed && !grossArea && unplugged <= plugged + 1.0e-6) {
      tip = unplugged;
      plugState = (in.enhancedInsideDiameter < kOpenEndedDiameter && in.enhancedLength > 1.0e-4) ? 1 : 2;
      if (in.plugOption == 1) { tip = plugged; plugState = 1; }
      if (in.plugOption == 2) { tip = unplugged; plugState = 2; }
    }
    state[i] = plugState;
    // Under load type 1 the self weight replaces the tip, while the plug state is still recorded.
    s.chain.tipResistance[i] = in.loadType == 1 ? pileSelfWeight(in, d) : tip;
  }
}

void runChain(RunState& s, int methodNo) {
  computeUnitEndBearing(s, methodNo);
  computeEndBearingForce(s, methodNo);
  computePlugFriction(s, methodNo);
  combineTip(s);
  interpolateTipRows(s);
  assembleTipRows(s, methodNo);
}

} // namespace korva
