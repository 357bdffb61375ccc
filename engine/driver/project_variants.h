// Variants of a project as read, for a sweep over parameters: each change
// leaves the project as the reader would have made it from a file edited
// the same way.
#pragma once

#include <string>

#include "model/project_input.h"

namespace korva {

// A new outside diameter (in / mm) keeping the wall thickness of the pipe
// and of its end section; an inside diameter of 0 stays 0. Returns an empty
// string, or why the project cannot take it (a noncircular pile, a diameter
// that is not positive or not larger than the wall).
std::string setOutsideDiameter(ProjectInput& input, real diameter);

// A new total length (ft / m); the end section, when none was given, is
// again the whole pile. Returns an empty string, or why not.
std::string setTotalLength(ProjectInput& input, real length);

// Every undrained and remolded shear strength of the soil rows times factor.
void scaleShearStrengths(ProjectInput& input, real factor);

} // namespace korva
