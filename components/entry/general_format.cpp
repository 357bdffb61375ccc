/*
 * Writes a finite long double as text with a given number of significant digits. std::to_chars in
 * scientific form does the rounding, and the digits and exponent are then taken from its output
 * and laid out in fixed or exponent notation. The point is always "." and the exponent is marked
 * with "E".
 */
#include "components/entry/general_format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace korva {

std::string FormatGeneral(long double value, int significantDigits) {
  // Exponent notation below this, as in fixed notation the digits would run out.
  constexpr int kSmallestFixedExponent = -5;
  if (!std::isfinite(value)) throw std::domain_error("a value that is not a finite number cannot be written");
  if (value == 0) return "0";
  // The digits and the decimal exponent after rounding, from "d.dddde+xx".
  char buffer[64];
  // The fractional precision is one less than the digit count, so the output has exactly
  // significantDigits digits, rounded. Rounding can raise the exponent: 9.99999999996 at 10 digits
  // becomes "1.000000000e+01", which is why the exponent is read from this output.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                 significantDigits - 1);
  std::string_view scientific(buffer, static_cast<size_t>(end - buffer));
  size_t e = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::string_view exponentText = scientific.substr(e + 1);
  // std::from_chars does not accept a leading '+', so it is removed first.
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  // For example, 1.5E20 at 18 digits has exponent 20 ≥ 18 and 0.000001 has exponent -6 < -5, so
  // both are written in exponent notation.
  if (exponent < kSmallestFixedExponent || exponent >= significantDigits) {
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    // The exponent -5 needs four zeros after the point: 0.00001.
    text += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    size_t integerDigits = static_cast<size_t>(exponent) + 1;
    // With the digits "1" and exponent 2, zeros are padded up to three integer digits, giving
    // "100"; "12345" with exponent 3 gives "1234.5".
    if (digits.size() <= integerDigits) {
      text += digits + std::string(integerDigits - digits.size(), '0');
    } else {
      text += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
  }
  return text;
}

} // namespace korva
