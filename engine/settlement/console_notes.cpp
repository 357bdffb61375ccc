/*
 * Formatting and plumbing for console notes: a length with two decimals and its unit, one list
 * appended after another in order, and one note per line.
 */
#include "settlement/console_notes.h"

#include <cstdio>

namespace korva {

std::string lengthText(real inputLength, const WorkingUnits& units) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f %s", inputLength, units.english ? "ft" : "m");
  return text;
}

void appendNotes(Notes& to, const Notes& from) { to.insert(to.end(), from.begin(), from.end()); }

void writeNotes(std::ostream& console, const Notes& notes) {
  for (const std::string& note : notes) console << note << '\n';
}

} // namespace korva
