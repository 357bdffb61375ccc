// The pile divided into the elements of the load-settlement solution.
#pragma once

#include <vector>

#include "settlement/axial_stiffness.h"
#include "settlement/console_notes.h"

namespace korva {

struct PileElement {
  real depth;       // of the element's midpoint from the pile top, in / m
  real length;      // dz, in / m
  real stiffness;   // AE at the midpoint, lb / kN; not positive for a rigid element
};

struct ElementSet {
  std::vector<PileElement> elements; // from the pile tip upwards
  Notes notes;
};

// count equal elements over pileLength (in / m) from the pile top; element e
// (1 at the tip) has its midpoint at pileLength - (e - 1/2) dz. An element
// whose AE is not positive cannot shorten by a finite amount; it is taken
// as rigid, and a note says how many are. count is at least 1.
ElementSet buildElements(real pileLength, int count, const std::vector<StiffnessPoint>& stiffness);

} // namespace korva
