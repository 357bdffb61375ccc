// A run's result as one JSON document.
#pragma once

#include <string>

#include "model/run_result.h"

namespace korva::cli {

// `project` names the project file. The text ends with a newline.
std::string resultJson(const RunResult& result, const std::string& project);

// A document of resultJson read back, with the project it names. Throws
// std::runtime_error saying what does not read.
struct ResultDocument {
  RunResult result;
  std::string project;
  std::string version;
};
ResultDocument resultFromJson(const std::string& text);

} // namespace korva::cli
