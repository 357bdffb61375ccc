// The unit label of an axis caption: the unit string with its force and
// length tokens replaced by the symbols of the unit system.
#pragma once

#include <string>
#include <string_view>

namespace korva::plot {

// System 3 keeps the string as written. Otherwise force tokens first, then
// length tokens: all "F2" when present, else all "F1", else every "F"
// (length: "L2", else "L1", else every "L").
std::string AxisUnitLabel(std::string_view units, int system);

} // namespace korva::plot
