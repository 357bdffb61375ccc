// A run's result as one JSON document.
#pragma once

#include <string>

#include "model/run_result.h"

namespace korva::cli {

// `project` names the project file. The text ends with a newline.
std::string resultJson(const RunResult& result, const std::string& project);

} // namespace korva::cli
