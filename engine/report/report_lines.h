// Writing the lines of the report. Every line ends with a newline. Literal
// texts are written at their full length: several headings end in blanks
// that belong to the line.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "report/field_format.h"

namespace korva::report {

inline void writeLine(std::ostream& out, const fmt::Line& line) { out << line.str() << '\n'; }

// A stream without a buffer stands for a file that is not written (a run in
// memory): nothing need be formatted for it.
inline bool wanted(const std::ostream& out) { return out.rdbuf() != nullptr; }

// The records of a long table, gathered in a text and written in pieces:
// one write per piece rather than per line, and a text small enough to be
// reused (fresh memory costs a page fault at its first touch). The same
// text may go to a second stream.
class PieceWriter {
 public:
  explicit PieceWriter(std::ostream& out, std::ostream* copy = nullptr) : out_(out), copy_(copy) {
    text_.reserve(kPiece + kLongestRecord);
  }
  PieceWriter(const PieceWriter&) = delete;
  PieceWriter& operator=(const PieceWriter&) = delete;
  ~PieceWriter() { flush(); }

  // Where the next record is built; it ends with its newline.
  std::string& text() { return text_; }
  void endRecord() {
    if (text_.size() >= kPiece) flush();
  }

 private:
  static constexpr size_t kPiece = 16384;
  static constexpr size_t kLongestRecord = 160;
  void flush() {
    out_ << text_;
    if (copy_) *copy_ << text_;
    text_.clear();
  }
  std::ostream& out_;
  std::ostream* copy_;
  std::string text_;
};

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
