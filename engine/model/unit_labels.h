// The six unit labels that every unit column and suffix of the report uses.
#pragma once

#include <string>

namespace korva {

struct UnitLabels {
  std::string length;      // "FT." / "M. "
  std::string smallLength; // "IN." / "MM."
  std::string force;       // "KIP" / "KN."
  std::string stress;      // "KSF" / "KPA"
  std::string unitWeight;  // "LB/CF" / "KN/CM"
  std::string area;        // "IN2" / "M2 "
};

// Code 1 gives the English labels, every other code the SI ones.
UnitLabels SetUnitLabels(int unitSystem);

} // namespace korva
