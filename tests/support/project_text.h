// Project data files for tests, as lists of records that a test can change
// before joining them into a file.
#pragma once

#include <string>
#include <vector>

namespace korva::test {

// One open-ended steel pipe (24 in x 22.5 in, 60 ft) in two English clay
// layers 0-40 ft and 40-80 ft; API selected, load-transfer method API.
inline std::vector<std::string> englishClayProject() {
  return {
      "Open-ended steel pipe in stiff clay",
      "Test designer",
      "T-1",
      "1 1 4",
      "0  0 24 22.5 29000000 60 0",
      "0 0",
      "0 1 1 0 4 0 0",
      "0 0 0 1 0 0 0 0 0 ",
      "80 0",
      "0.0 2 0.0 50 0.0 0.0",
      "0 0 1000 500 1 20 0 0 0 1 1",
      "40 2 0.0 50 0.0 0.0",
      "0 0 2000 1000 1 20 0 0 0 1 1",
      "40 2 0.0 55 0.0 0.0",
      "0 0 2000 1000 1.5 25 0 0 0 1 1",
      "80 2 0.0 55 0.0 0.0",
      "0 0 3000 1500 1.5 25 0 0 0 1 1",
      "0",
      "0 1",
      "0 0",
      "2 0",
      "0 0",
      "60 0",
      "0 0",
  };
}

// Record indexes (0-based) of englishClayProject().
inline constexpr int kControlLine = 3, kSectionLine = 4, kEndSectionLine = 5, kOptionsLine = 6, kFlagsLine = 7,
                     kBottomLine = 8, kFirstSoilLine = 9, kExtraTzLine = 17, kLoadingLine = 18,
                     kPlugLine = 19, kSectionHeaderLine = 20, kCriticalDepthLine = 23;

inline std::string joinLines(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string s;
  for (const auto& l : lines) s += l + end;
  return s;
}

// The records of a project data file's text, each without its CRLF.
inline std::vector<std::string> projectRecords(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

} // namespace korva::test
