// Notes for the console: what the load-transfer analysis had to work around.
// The kernels collect them in their results; the sections write them out, so
// that no note ever reaches the report.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "settlement/transfer_pile.h"

namespace korva {

using Notes = std::vector<std::string>;

// A length given in ft / m, as a note prints it: "12.50 ft", "3.80 m".
std::string lengthText(real inputLength, const WorkingUnits& units);

void appendNotes(Notes& to, const Notes& from);

void writeNotes(std::ostream& console, const Notes& notes);

} // namespace korva
