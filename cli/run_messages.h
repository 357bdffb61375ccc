// What a stopped run says about why it stopped.
#pragma once

#include <string>

#include "model/run_result.h"

namespace korva::cli {

// The first message of the run other than the note that it is proceeding.
std::string firstMessage(const RunResult& result);

} // namespace korva::cli
