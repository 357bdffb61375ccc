/*
 * Splits the pile into equal elements, numbered from the tip, and reads each element's AE at its
 * midpoint from the stiffness table.
 */
#include "settlement/pile_elements.h"

#include <string>

namespace korva {

ElementSet buildElements(real pileLength, int count, const std::vector<StiffnessPoint>& stiffness) {
  ElementSet set;
  const real dz = pileLength / count;
  int rigid = 0;
  for (int e = 1; e <= count; ++e) {
    // E.g. length 100, count 4: dz 25, element 1 at 87.5, element 4 at 12.5.
    const real depth = pileLength - (e - 0.5) * dz;
    const real ae = stiffnessAt(stiffness, depth);
    if (!(ae > 0)) ++rigid;
    set.elements.push_back({depth, dz, ae});
  }
  if (rigid > 0)
    set.notes.push_back(std::to_string(rigid) + " of the " + std::to_string(count) +
                        " pile elements have no positive axial stiffness AE (check the elastic modulus and the "
                        "cross-section area): they are taken as rigid.");
  return set;
}

} // namespace korva
