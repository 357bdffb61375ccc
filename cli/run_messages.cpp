#include "run_messages.h"

namespace korva::cli {

std::string runMessage(const RunResult& result) {
  std::string text;
  for (const std::string& m : result.messages) {
    if (m == "COMPUTATION IS PROCEEDING........") continue;
    if (!text.empty()) text += ' ';
    text += m;
  }
  return text;
}

} // namespace korva::cli
