// Reads the project data file (.kv6d, current layout) into ProjectInput and
// makes the unit conversions of reading. A file that does not follow the
// layout throws InputError naming the file, record and field.
#pragma once

#include <istream>
#include <string>

#include "model/project_input.h"

namespace korva {

// A file whose first records (the three text lines and the control integers)
// do not read is not a project at all.
inline constexpr int kProjectStartRecords = 4;

ProjectInput readProjectFile(std::istream& in, const std::string& fileLabel);

} // namespace korva
