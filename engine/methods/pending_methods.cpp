// Temporary: method routines not written yet. Each is removed from here when
// its own file defines it.
#include "methods/offshore_methods.h"
#include "methods/onshore_methods.h"

namespace korva {

void fhwaMethod(RunState&) {}
void usaceMethod(RunState&) {}
void lambdaMethod(RunState&) {}

} // namespace korva
