// The files of one run as `korva run` names them: the report (.kv6o) and the
// plot data file (.kv6p) beside the project, and the cone data file (.cpt)
// beside it when there is one.
#pragma once

#include <string>

#include "driver/names_file.h"
#include "model/cone_data.h"
#include "model/project_input.h"

namespace korva::cli {

RunFiles filesBeside(const std::string& project);

// Reads the project and the cone data file beside it, for a run in memory.
// Returns an empty string, or the message when they cannot be read.
std::string readProjectBeside(const std::string& project, ProjectInput& input, ConeData& cone);

} // namespace korva::cli
