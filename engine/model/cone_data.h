// Cone penetration points of the cone data file (.cpt).
#pragma once

#include <array>

#include "model/limits.h"

namespace korva {

struct ConeData {
  int unitCode = 0;  // read and not used: values follow the project's units
  int count = 0;     // 0: no cone data
  std::array<real, kMaxConePoints> depth{}; // ft / m
  std::array<real, kMaxConePoints> value{}; // psf / kPa
};

} // namespace korva
