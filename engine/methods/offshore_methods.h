// The CPT-based offshore method routines: each fills s.work for its method
// number, before the chain runs for it.
#pragma once

#include "model/run_state.h"

namespace korva {

void ngiMethod(RunState& s);     // method number 5
void icpMethod(RunState& s);     // method number 6
void fugroMethod(RunState& s);   // method number 7
void uwaMethod(RunState& s);     // method number 8
void unifiedMethod(RunState& s); // method number 9

} // namespace korva
