// Free-format reading of the engine's input files: every record starts on a
// new line, values are separated by blanks or commas, a short record goes on
// to the next line and values after the last one needed on a line are
// ignored. CRLF and LF line ends read alike; a byte-order mark before the
// first line is skipped. Numbers are read in the C notation whatever the
// user's locale, and a comma between two digits is refused as a decimal comma.
#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "model/limits.h"

namespace korva {

class RecordReader {
 public:
  // fileLabel names the file in messages (its name without the folder).
  RecordReader(std::string fileLabel, std::istream& in);

  // Starts record `number`; `what` says which one in messages, e.g. "soil row 3".
  void beginRecord(int number, std::string what);

  real readReal(std::string_view field);
  int readInt(std::string_view field);
  // A code written as a whole number, with or without a fraction of zeros (1 or 1.0).
  int readCode(std::string_view field);
  // A count that must lie in [lo, hi].
  int readCount(std::string_view field, int lo, int hi);
  // The next whole line as fixed-width text (padded or cut to width).
  std::string readText(std::string_view field, size_t width);
  // "file, record n (what)", for messages about a value already read.
  std::string where() const;

  // Whether the line being read holds another value.
  bool moreOnLine() const;
  // Whether the record begun is in the file: false when only blank lines
  // follow, for a record that a file may end before.
  bool recordPresent();

 private:
  std::string nextToken(std::string_view field);
  bool nextLine();
  [[noreturn]] void fail(const std::string& problem) const;

  std::string fileLabel_;
  std::istream& in_;
  std::string line_;
  size_t pos_ = 0;
  bool lineLoaded_ = false;
  int lineNumber_ = 0;    // of line_, counted from 1
  int itemsOnLine_ = 0;   // values of line_ handed out
  int record_ = 0;
  std::string what_;
};

} // namespace korva
