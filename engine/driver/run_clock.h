// The clock of a run started by the program: the machine's local time.
#pragma once

#include "model/date_time.h"

namespace korva {

// Local time of the machine.
DateTime systemClock();

} // namespace korva
