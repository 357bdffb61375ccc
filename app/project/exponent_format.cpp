#include "app/project/exponent_format.h"

#include <charconv>
#include <cmath>

namespace korva {

std::string FormatExponent(long double value, int significantDigits, int minExponentDigits) {
  if (value == 0 || !std::isfinite(value)) value = 0; // no "-0" and nothing non-finite in a file
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                 significantDigits - 1);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  // to_chars writes "1.23e+02": at least two exponent digits, lower-case e.
  const size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  const char sign = text[e + 1];
  std::string digits = text.substr(e + 2);
  while (digits.size() > static_cast<size_t>(minExponentDigits) && digits.front() == '0') digits.erase(0, 1);
  while (digits.size() < static_cast<size_t>(minExponentDigits)) digits.insert(0, "0");
  return mantissa + 'E' + sign + digits;
}

} // namespace korva
