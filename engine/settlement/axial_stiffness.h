// The axial stiffness AE of the pile along its length (lb / kN), from its
// elastic modulus and cross-section area.
#pragma once

#include <vector>

#include "model/project_input.h"
#include "settlement/console_notes.h"
#include "settlement/transfer_pile.h"

namespace korva {

struct StiffnessPoint {
  real depth;     // from the pile top, in / m
  real stiffness; // AE, lb / kN
};

struct StiffnessTable {
  std::vector<StiffnessPoint> points; // at least two
  Notes notes;
};

// The area of a pile with one cross-section (in2 / m2): the constant area
// when entered, else the tip area of a noncircular pile, else the ring
// pi/4 (OD^2 - ID^2).
real singleSectionArea(const ProjectInput& input, const TransferPile& pile);

// Section option 2: the project's rows of (distance from the pile head,
// area); below it, or with fewer than two rows, the single section from the
// pile top to the pile bottom (TL + PSL).
StiffnessTable buildStiffnessTable(const ProjectInput& input, const TransferPile& pile);

// AE at a depth from the pile top (in / m): linear between the first point
// at or below the depth and the one before it (extrapolated above the
// first point), the last AE below the last point; across two points at the
// same depth, the lower one's. points is not empty.
real stiffnessAt(const std::vector<StiffnessPoint>& points, real depth);

} // namespace korva
