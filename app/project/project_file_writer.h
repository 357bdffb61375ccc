// The project data file (.kv6d) as the project is saved: records in order,
// lines ended by CR LF, the project's own reals in general format with 10
// significant digits and table values as their cells show them.
#pragma once

#include <string>

namespace korva {

class TProgramData;

std::string ProjectFileText(const TProgramData& project);

// Whether the user unit skin friction and end bearing are kept: under the
// user-specified load-transfer method or capacity method; otherwise they are
// saved as 0.
bool KeepsUserUnitValues(const TProgramData& project);

} // namespace korva
