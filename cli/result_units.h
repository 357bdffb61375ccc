// The units of a result's values, as data files name them.
#pragma once

#include <string_view>

namespace korva::cli {

struct ResultUnits {
  std::string_view system;   // "english" / "si"
  std::string_view depth;    // ft / m: depths and lengths
  std::string_view force;    // kip / kN: capacities and loads
  std::string_view stress;   // ksf / kPa: unit skin friction of the capacity tables
  std::string_view movement; // in / m: pile and tip movements
  std::string_view transfer; // psi / kPa: unit load transfer of the t-z curves
};

inline ResultUnits resultUnits(int unitSystem) {
  if (unitSystem == 1) return {"english", "ft", "kip", "ksf", "in", "psi"};
  return {"si", "m", "kN", "kPa", "m", "kPa"};
}

} // namespace korva::cli
