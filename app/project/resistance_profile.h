// The static resistance profile of the load-transfer method from the last
// analysis, as the plot data file gives it; the driveability file carries it.
#pragma once

#include <vector>

namespace korva {

struct TResistancePoint {
  long double depth = 0;            // ft / m
  long double unitSkinFriction = 0; // kips/ft2 / kPa
  long double tipResistance = 0;    // kips / kN
};

using TResistanceProfile = std::vector<TResistancePoint>;

} // namespace korva
