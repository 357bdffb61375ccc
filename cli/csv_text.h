// Fields of the CSV files: numbers as number_text.h writes them; text quoted
// when it holds a comma, a quote or a line end.
#pragma once

#include <string>
#include <string_view>

#include "number_text.h"

namespace korva::cli {

inline void appendTextField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

} // namespace korva::cli
