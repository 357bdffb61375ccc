// The echo of the project under "INPUT INFORMATION" and the banner that
// opens the computation results.
#pragma once

#include <ostream>

#include "model/project_input.h"
#include "model/unit_labels.h"

namespace korva {

// Titles, methods and options, loading, pile data and the soil tables, with
// every value as the engine holds it after reading.
void writeInputEcho(std::ostream& out, const ProjectInput& in, const UnitLabels& labels);

// The "COMPUTATION RESULT" banner on a new page.
void writeResultsBanner(std::ostream& out);

} // namespace korva
