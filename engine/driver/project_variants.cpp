#include "driver/project_variants.h"

#include "model/constants.h"

namespace korva {

std::string setOutsideDiameter(ProjectInput& input, real diameter) {
  if (input.perimeterNc > kNotGivenBelow) return "a noncircular pile has no outside diameter to change";
  if (!(diameter > 0)) return "the outside diameter must be positive";
  const real od = input.outsideDiameterEntered;
  // The wall thickness is kept. With an od of 24, an id of 22.5 and a new diameter of 30, the id
  // becomes 28.5. An id of 0 stays 0 and is not checked.
  const real id = input.insideDiameterEntered > 0 ? diameter - (od - input.insideDiameterEntered) : 0;
  const real endId = input.enhancedInsideDiameter > 0 ? diameter - (od - input.enhancedInsideDiameter) : 0;
  if ((input.insideDiameterEntered > 0 && !(id > 0)) || (input.enhancedInsideDiameter > 0 && !(endId > 0)))
    return "the outside diameter is not larger than the wall thickness";
  input.outsideDiameterEntered = input.outsideDiameter = diameter;
  input.insideDiameterEntered = input.insideDiameter = id;
  input.enhancedInsideDiameter = endId;
  return "";
}

std::string setTotalLength(ProjectInput& input, real length) {
  if (!(length > 0)) return "the total pile length must be positive";
  input.totalLength = length;
  if (!input.endSectionGiven) input.enhancedLength = length - 1.0e-7;
  return "";
}

void scaleShearStrengths(ProjectInput& input, real factor) {
  for (int i = 0; i < input.nSoilPoints; ++i) {
    SoilPoint& point = input.soil[static_cast<size_t>(i)];
    point.su *= factor;
    point.suRemolded *= factor;
  }
}

} // namespace korva
