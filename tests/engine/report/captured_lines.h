// Report text taken apart into lines for the report tests.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace korva::test {

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// `count` lines from the first line equal to `first` on (fewer at the end of
// the text, none when no line equals `first`).
inline std::vector<std::string> linesFrom(const std::vector<std::string>& lines, const std::string& first,
                                          size_t count) {
  auto at = std::find(lines.begin(), lines.end(), first);
  size_t available = static_cast<size_t>(lines.end() - at);
  return {at, at + static_cast<std::ptrdiff_t>(std::min(count, available))};
}

inline long countOf(const std::vector<std::string>& lines, const std::string& text) {
  return std::count(lines.begin(), lines.end(), text);
}

} // namespace korva::test
