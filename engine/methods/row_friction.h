// From unit skin friction at the segment nodes to skin friction versus
// penetration: the value at each row depth and the integration over the
// rows that every method shares.
#pragma once

#include <functional>

#include "methods/profile.h"
#include "model/method_arrays.h"
#include "model/project_input.h"

namespace korva {

// The segment that holds depth d: the first whose bottom lies within 1E-6 of
// d or deeper, so a row at d = i*INC belongs to segment i (segment 1 at the
// surface); below the last segment, the last one.
int segmentAt(const Profile& p, real d);

// The segment of row i (its segments and rows share the spacing INC),
// kept within the profile.
int segmentOfRow(const Profile& p, int row);

// A node array at depth d, linear between the nodes of the segment holding d.
real nodeValueAt(const Profile& p, const NodeArray& values, real d);

// rowFriction from unitFriction: 0 above the zero-friction length.
void rowFrictionFromNodes(const ProjectInput& in, const Profile& p, MethodArrays& m);

// rowFrictionLimit of row i: fMax of segment i.
void rowLimitsFromSegments(const Profile& p, MethodArrays& m);

struct RowIntegration {
  // Under tension rowFriction is multiplied by the tension reduction factor.
  bool tensionReduction = true;
  // rowFriction itself is capped at its limit once its increment is formed
  // (otherwise rowFrictionUsed holds the capped value).
  bool capRowFriction = false;
  // Outside perimeter (ft / m) for the increment that ends at depth d.
  std::function<real(real d)> perimeter;
};

// Integrates rowFriction over the rows into skinFriction (factored by the
// side-friction resistance factor of the segment holding each increment)
// and the method's reportedSkinFriction.
void integrateRowFriction(const ProjectInput& in, const Profile& p, MethodArrays& m, int methodNo,
                          const RowIntegration& rule);

} // namespace korva
