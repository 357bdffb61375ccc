// Writing the lines of the report. Every line ends with a newline. Literal
// texts are written at their full length: several headings end in blanks
// that belong to the line.
#pragma once

#include <ostream>
#include <string_view>

#include "report/field_format.h"

namespace korva::report {

inline void writeLine(std::ostream& out, const fmt::Line& line) { out << line.str() << '\n'; }

// A stream without a buffer stands for a file that is not written (a run in
// memory): nothing need be formatted for it.
inline bool wanted(const std::ostream& out) { return out.rdbuf() != nullptr; }

// `blanks` blanks followed by a literal text; more fields may be chained on.
inline fmt::Line indented(int blanks, std::string_view literal) {
  return fmt::Line().x(blanks).text(literal);
}

inline void writeText(std::ostream& out, int blanks, std::string_view literal) {
  writeLine(out, indented(blanks, literal));
}

inline void writeEmptyLines(std::ostream& out, int count) {
  for (int n = 0; n < count; ++n) out << '\n';
}

// The carriage-control "1" in column 1 that starts a new page when the
// report is printed.
inline void writePageMark(std::ostream& out) { out << "1\n"; }

} // namespace korva::report
