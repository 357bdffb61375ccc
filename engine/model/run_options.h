// Options of one run that are not part of the project data file.
#pragma once

#include "model/limits.h"

namespace korva {

struct RunOptions {
  // Degrees added to the friction angle of every sand layer, entered or read
  // from its blow count: a lower or upper bound soil profile.
  real phiShift = 0;
  // Work out the load-transfer springs of the elements (they take time).
  bool springs = false;
};

} // namespace korva
