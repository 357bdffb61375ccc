// What every reader of KORVA's text files shares beyond the numbers: a UTF-8
// byte-order mark at the start of a file is skipped, and a comma between two
// digits is refused as a decimal comma (files take "." as the decimal point
// whatever the locale, and a reader that parts values at commas would
// otherwise read 0,8 as the two values 0 and 8). A reader that parts values
// at commas too takes them as separators on a line without blanks between
// its values ("0,0,24,22.5").
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace korva {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The text without a byte-order mark at its start.
inline std::string_view withoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  return text;
}

// The offset of the first comma with a digit on both sides, or npos.
inline std::size_t decimalCommaAt(std::string_view text) {
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == ',' && digit(text[i - 1]) && digit(text[i + 1])) return i;
  return std::string_view::npos;
}

inline bool hasDecimalComma(std::string_view text) { return decimalCommaAt(text) != std::string_view::npos; }

// Whether blanks or tabs part the values of a line: then its commas
// between digits are decimal commas.
inline bool blankParted(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  const std::size_t last = line.find_last_not_of(" \t\r");
  return first != std::string_view::npos && line.substr(first, last - first).find_first_of(" \t") != std::string_view::npos;
}

// The blank- or tab-separated word of a line around offset `at`: what the
// user typed as one value, commas included.
inline std::string_view wordAround(std::string_view line, std::size_t at) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t start = at, end = at;
  while (start > 0 && !blank(line[start - 1])) --start;
  while (end < line.size() && !blank(line[end])) ++end;
  return line.substr(start, end - start);
}

// The message for a value written with a decimal comma, e.g. "0,8".
inline std::string decimalCommaMessage(std::string_view value) {
  return std::string(value) + " looks like a decimal comma; KORVA reads '.' as the decimal point";
}

} // namespace korva
