// One whole token read as a number in the C notation, whatever the locale:
// an optional sign, digits with an optional "." and an optional exponent.
// Hexadecimal, "inf", "nan", blanks and values beyond the type are refused.
// Separators, and any other notation a file allows, stay with the caller.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <string_view>
#include <system_error>

namespace korva {

enum class ParseResult { ok, invalid, outOfRange };

namespace detail {

// std::from_chars takes no "+"; a second sign after it is still refused.
inline std::string_view withoutPlus(std::string_view token) {
  if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+') token.remove_prefix(1);
  return token;
}

} // namespace detail

// A finite real; value is left unchanged unless the result is ok.
template <std::floating_point T>
ParseResult parseReal(std::string_view token, T& value) {
  std::string_view text = detail::withoutPlus(token);
  T parsed{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
  if (text.empty() || end != text.data() + text.size()) return ParseResult::invalid;
  if (ec == std::errc::result_out_of_range) return ParseResult::outOfRange;
  if (ec != std::errc() || !std::isfinite(parsed)) return ParseResult::invalid;
  value = parsed;
  return ParseResult::ok;
}

// A whole number within 32 bits; value is left unchanged unless the result is ok.
inline ParseResult parseInteger(std::string_view token, int& value) {
  std::string_view text = detail::withoutPlus(token);
  int parsed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || end != text.data() + text.size()) return ParseResult::invalid;
  if (ec == std::errc::result_out_of_range) return ParseResult::outOfRange;
  if (ec != std::errc()) return ParseResult::invalid;
  value = parsed;
  return ParseResult::ok;
}

} // namespace korva
