// The files of one run as `korva run` names them: the report (.kv6o) and the
// plot data file (.kv6p) beside the project, and the cone data file (.cpt)
// beside it when there is one.
#pragma once

#include <string>

#include "driver/names_file.h"

namespace korva::cli {

RunFiles filesBeside(const std::string& project);

} // namespace korva::cli
