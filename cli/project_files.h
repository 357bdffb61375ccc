// The files of one run as `korva run` names them: the report (.kv6o) and the
// plot data file (.kv6p) beside the project, and the cone data file (.cpt)
// beside it when there is one.
#pragma once

#include <string>
#include <utility>

#include "common/output_clash.h"
#include "driver/names_file.h"
#include "model/cone_data.h"
#include "model/project_input.h"

namespace korva::cli {

RunFiles filesBeside(const std::string& project);

// Why `project` is not analysed: the analysis reads project data files of
// the current layout (.kv6d, in any case), and it names its outputs after
// them. Empty when it is one.
std::string projectTypeProblem(const std::string& project);

// An output named on the command line, for the check that it overwrites no
// input: "-" is standard output, no file.
inline FileRole commandOutput(std::string role, const std::string& path) {
  return {std::move(role), path == "-" ? "" : path};
}

// Reads the project and the cone data file beside it, for a run in memory.
// Returns an empty string, or the message when they cannot be read.
std::string readProjectBeside(const std::string& project, ProjectInput& input, ConeData& cone);

} // namespace korva::cli
