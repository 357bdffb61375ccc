/*
 * Builds the general method's capacity rows straight from user input: each row's tip capacity is
 * the tip area times its segment's qUser, and skin friction adds perimeter times fUser times the
 * increment row by row.
 */
#include "methods/general_method.h"

#include "methods/pile_geometry.h"
#include "methods/row_friction.h"

namespace korva {

bool generalMethodApplies(const Profile& p) {
  for (int k = 1; k <= p.nSegments; ++k)
    if (p.seg[k].fUser != 0 || p.seg[k].qUser != 0) return true;
  return false;
}

void generalMethod(RunState& s) {
  const ProjectInput& in = s.input;
  const Profile& p = s.profile;
  CapacityRows& out = s.capacity[kCodeGeneral];
  const real od = diameterAsLength(in, in.outsideDiameter);
  const real perimeter = kPi5 * od;
  // A noncircular tip area above 1.0e-4 replaces the circular area of the outside diameter.
  const real tipArea = in.tipAreaNc > 1.0e-4 ? in.tipAreaNc : kQuarterPi * od * od;

  // Rows run from 1 to np + 1, so the first row's depth starts the running total at zero.
  out.rows = p.np + 1;
  for (int i = 1; i <= out.rows; ++i) {
    const real z = p.rowDepth[i];
    const int j = segmentAt(p, z);
    out.depth[i] = z;
    out.tip[i] = tipArea * p.seg[j].qUser;
    out.unitFriction[i] = p.seg[segmentOfRow(p, i)].fUser;
    if (i == 1) {
      out.skinFriction[i] = 0;
    } else {
      // The increment ending at z lies in segment j; no factor in the first segment.
      real increment = perimeter * p.seg[j].fUser * in.increment;
      if (j > 1) increment *= p.seg[j].lrfdFriction;
      out.skinFriction[i] = out.skinFriction[i - 1] + increment;
    }
    out.reportedSkinFriction[i] = out.skinFriction[i];
    out.plugState[i] = 0;
  }
  out.computed = true;
}

} // namespace korva
