// The onshore method routines: each fills s.work (unit friction at the
// nodes, inner friction, row friction, limits and the integrated skin
// friction) for its method number, before the chain runs for it.
#pragma once

#include "model/run_state.h"

namespace korva {

void fhwaMethod(RunState& s);   // method number 1: Nordlund in sand, Tomlinson in clay
void usaceMethod(RunState& s);  // method number 2
void lambdaMethod(RunState& s); // method number 3: the revised lambda method

} // namespace korva
