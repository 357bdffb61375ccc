// The capacity profile that the capacity analysis hands to the load-transfer
// curves: for every penetration row (printed or not), the cumulative skin
// friction and the tip value of the project's load-transfer method.
#pragma once

#include <array>

#include "model/limits.h"

namespace korva {

struct CapacityProfile {
  int rows = 0;                                   // NP + 1 penetration rows, 1..rows
  std::array<real, kMaxRows + 1> depth{};         // ft / m
  std::array<real, kMaxRows + 1> skinFriction{};  // kip / kN, cumulative
  std::array<real, kMaxRows + 1> tipResistance{}; // kip / kN (self weight in tension)
};

} // namespace korva
