/*
 * Carries node values onto the penetration rows and integrates them into skin friction. Segment
 * lookup by depth serves nodeValueAt, which rowFrictionFromNodes uses. The limits must be set
 * before integrateRowFriction, which sums trapezoids row by row and rewrites rowFriction in place.
 */
#include "methods/row_friction.h"

#include <algorithm>

namespace korva {

int segmentAt(const Profile& p, real d) {
  const int n = p.nSegments;
  if (n < 1) return 1;
  // Segments are INC long from the surface: start from the estimate and step
  // to the first segment whose bottom reaches d.
  const real inc = p.seg[1].bottom - p.seg[1].top;
  // For inc = 0.1 and d = 0.3 the estimate is about 3. The two loops then correct any rounding of
  // the estimate by stepping up or down.
  const real estimate = inc > 0 ? (d - kDepthTolerance) / inc : 1;
  // A NaN or small estimate starts at 1, one past n starts at n, so the index stays within 1..n.
  int j = !(estimate > 1) ? 1 : estimate >= n ? n : static_cast<int>(estimate);
  while (j > 1 && p.seg[j - 1].bottom >= d - kDepthTolerance) --j;
  while (j < n && p.seg[j].bottom < d - kDepthTolerance) ++j;
  return j;
}

int segmentOfRow(const Profile& p, int row) { return std::clamp(row, 1, std::max(p.nSegments, 1)); }

real nodeValueAt(const Profile& p, const NodeArray& values, real d) {
  int j = segmentAt(p, d);
  const Segment& s = p.seg[j];
  real top = values[2 * j - 1], bottom = values[2 * j];
  // A zero-length segment returns its top node value.
  if (s.length <= 0) return top;
  return top + (bottom - top) * (d - s.top) / s.length;
}

void rowFrictionFromNodes(const ProjectInput& in, const Profile& p, MethodArrays& m) {
  for (int i = 1; i <= p.np + 1; ++i) {
    real d = p.rowDepth[i];
    // Rows above the zero-friction length get 0.
    m.rowFriction[i] = d >= in.zeroFrictionLength - kDepthTolerance ? nodeValueAt(p, m.unitFriction, d) : 0;
  }
}

void rowLimitsFromSegments(const Profile& p, MethodArrays& m) {
  // Row i takes segment i; the tip row np+1 is clamped to the last segment.
  for (int i = 1; i <= p.np + 1; ++i) m.rowFrictionLimit[i] = p.seg[segmentOfRow(p, i)].fMax;
}

void integrateRowFriction(const ProjectInput& in, const Profile& p, MethodArrays& m, int methodNo,
                          const RowIntegration& rule) {
  const bool tension = in.loadType == 1 && rule.tensionReduction;
  RowArray& rf = m.rowFriction;
  const RowArray& lim = m.rowFrictionLimit;
  RowArray& reported = m.reportedSkinFriction[methodNo];
  RowArray factored; // rows 1..NP+1 are all set
  factored[1] = 0;

  // Tension scales rowFriction in place, so the caller sees the reduced values afterwards.
  if (tension) rf[1] *= in.tensionReduction;
  m.rowFrictionUsed[1] = std::min(rf[1], lim[1]);
  m.skinFriction[1] = 0;
  reported[1] = 0;
  for (int i = 1; i <= p.np; ++i) {
    if (tension) rf[i + 1] *= in.tensionReduction;
    m.rowFrictionUsed[i + 1] = std::min(rf[i + 1], lim[i + 1]);
    real perimeterInc = rule.perimeter(p.rowDepth[i + 1]) * in.increment;
    // For rf of 1 and 2 with perimeter 3 ft and increment 0.1 ft: 1.5 * 0.3 = 0.45.
    real increment = (rf[i] + rf[i + 1]) / 2 * perimeterInc;
    real limitIncrement = (lim[i] + lim[i + 1]) / 2 * perimeterInc;
    if (increment > limitIncrement + 1.0e-6) increment = limitIncrement;
    if (rule.capRowFriction) rf[i + 1] = m.rowFrictionUsed[i + 1];
    m.skinFriction[i + 1] = m.skinFriction[i] + increment;
    // The increment between rows i and i+1 lies in segment i.
    factored[i + 1] = factored[i] + increment * p.seg[segmentOfRow(p, i)].lrfdFriction;
    reported[i + 1] = in.useReducedValues == 1 ? factored[i + 1] : m.skinFriction[i + 1];
  }
  // The unfactored running sum is needed inside the loop. It is replaced by the factored sums only
  // after reported has taken whichever one it needs.
  for (int i = 2; i <= p.np + 1; ++i) m.skinFriction[i] = factored[i];
}

} // namespace korva
