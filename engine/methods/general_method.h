// The general method: capacity versus penetration straight from the unit
// skin friction and unit end bearing the user entered, with no soil
// mechanics, no limits and no plug analysis.
#pragma once

#include "model/run_state.h"

namespace korva {

// Whether any segment carries a user unit skin friction or end bearing.
bool generalMethodApplies(const Profile& p);

// Fills s.capacity[kCodeGeneral].
void generalMethod(RunState& s);

} // namespace korva
