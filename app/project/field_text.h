// Lines of the field files (GEF, AGS4) as the word reader hands them out.
#pragma once

#include <string>
#include <string_view>

#include "app/project/word_reader.h"

namespace korva {

// The text without blanks and control characters at either end.
inline std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

struct TFileLine {
  int number = 0; // from 1
  std::string text;
};

// The reader's next line (the reader skips a byte-order mark that starts the
// file). Call only while the reader is not at its end.
inline TFileLine NextFileLine(TWordReader& reader) { return {reader.LineNumber(), reader.ReadLine()}; }

} // namespace korva
