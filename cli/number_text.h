// Numbers for data files: the shortest text that reads back to the same
// double, in the C notation whatever the user's locale.
#pragma once

#include <charconv>
#include <string>

namespace korva::cli {

inline void appendNumber(std::string& out, double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

} // namespace korva::cli
