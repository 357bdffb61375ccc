// The project commands of the command-line program: check, convert, save,
// gwi and cpt. Each reads either layout (".kvd", in any case, is the older one)
// with the cone and plot data files beside it, and writes nothing when the
// project does not read.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korva {

inline constexpr int kDoorDone = 0;
inline constexpr int kDoorFailed = 1;
inline constexpr int kDoorUsage = 2;

// Whether args[0] names one of these commands.
bool IsDoorCommand(const std::string& command);

// Runs the command of args (args[0] the command); returns the exit status.
int RunDoorCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korva
