/*
 * Filters the run's messages by dropping the progress note, and offers the remaining notes as a
 * list or joined on one line with single spaces; both are empty when no other message exists.
 */
#include "run_messages.h"

namespace korva::cli {

std::vector<std::string> runNotes(const RunResult& result) {
  std::vector<std::string> notes;
  for (const std::string& m : result.messages)
    if (m != "COMPUTATION IS PROCEEDING........") notes.push_back(m);
  return notes;
}

std::string runMessage(const RunResult& result) {
  std::string text;
  for (const std::string& m : runNotes(result)) {
    // A space goes only between notes, never before the first or after the last.
    if (!text.empty()) text += ' ';
    text += m;
  }
  return text;
}

} // namespace korva::cli
