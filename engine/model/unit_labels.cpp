/*
 * Returns the six report unit labels; short SI labels carry a trailing blank.
 */
#include "model/unit_labels.h"

namespace korva {

UnitLabels SetUnitLabels(int unitSystem) {
  if (unitSystem == 1) return {"FT.", "IN.", "KIP", "KSF", "LB/CF", "IN2"};
  return {"M. ", "MM.", "KN.", "KPA", "KN/CM", "M2 "};
}

} // namespace korva
