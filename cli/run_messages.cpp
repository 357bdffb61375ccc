#include "run_messages.h"

namespace korva::cli {

std::string firstMessage(const RunResult& result) {
  for (const std::string& m : result.messages)
    if (m != "COMPUTATION IS PROCEEDING........") return m;
  return "";
}

} // namespace korva::cli
