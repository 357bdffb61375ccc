// What a stopped run says about why it stopped.
#pragma once

#include <string>
#include <vector>

#include "model/run_result.h"

namespace korva::cli {

// The messages of the run, without the note that it is proceeding.
std::vector<std::string> runNotes(const RunResult& result);
// The same on one line.
std::string runMessage(const RunResult& result);

} // namespace korva::cli
