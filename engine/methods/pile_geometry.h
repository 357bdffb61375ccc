// Pile dimensions in the units the capacity methods integrate with: a
// diameter (in / mm) used as a length becomes ft / m, an area from diameters
// becomes ft2 / m2.
#pragma once

#include "methods/run_units.h"
#include "model/constants.h"
#include "model/project_input.h"

namespace korva {

// pi/4 (od^2 - id^2) in ft2 / m2, diameters in in / mm.
inline real annulusArea(const ProjectInput& in, real od, real id) {
  return kQuarterPi * (od * od - id * id) / (in.english() ? kSquareInchesPerSquareFoot : kSquareMillimetresPerSquareMetre);
}

// Outside perimeter of a straight pile, ft / m.
inline real pilePerimeter(const ProjectInput& in) { return kPi5 * diameterAsLength(in, in.outsideDiameter); }

} // namespace korva
