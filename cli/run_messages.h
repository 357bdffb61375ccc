// What a stopped run says about why it stopped.
#pragma once

#include <string>

#include "model/run_result.h"

namespace korva::cli {

// The messages of the run on one line, without the note that it is proceeding.
std::string runMessage(const RunResult& result);

} // namespace korva::cli
