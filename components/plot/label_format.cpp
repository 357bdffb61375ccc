/*
 * Formats a real in the graph's general number format. std::to_chars rounds it once to the wanted
 * significant digits in scientific form. The mantissa digits and the decimal exponent are read
 * back out of that text, then laid out either in fixed notation or as mantissa and exponent, with
 * trailing zeros dropped.
 */
#include "label_format.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace korva::plot {
namespace {

constexpr real SmallestFixed = 0.00001L;

// Drops trailing '0' characters; an empty or all-zero view comes back empty.
std::string_view trimZeros(std::string_view digits) {
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  return digits;
}

} // namespace

std::string FormatGeneral(real value, int digits) {
  // NaN is the only value unequal to itself; the infinities are told apart by sign.
  if (!std::isfinite(value)) return value != value ? "NAN" : value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";
  // A count below 1 counts as 1, so the precision passed to to_chars is never negative.
  if (digits < 1) digits = 1;
  // Rounded once to the significant digits: "d.ddddE±x".
  char buf[64];
  // With digits - 1 places after the point, there are digits significant digits: 1500 with 6 gives
  // "1.50000e+03".
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
  const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = text.find('e');
  const bool negative = text.front() == '-';
  std::string mantissa;
  // Keeps only the digits before the 'e', dropping the sign and point: "150000".
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') mantissa += c;
  int exponent = 0;
  // A '+' after the 'e' is skipped because from_chars does not take a leading plus; a '-' stays so
  // the exponent parses negative.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

  std::string out = negative ? "-" : "";
  const real absolute = std::fabs(value);
  // Fixed notation. 1500 with 6 digits has exponent 3, so it gives "1500" with the fraction "00"
  // trimmed away; 0.005 has exponent -3, so it gives "0." then two zeros then "5".
  if (exponent < digits && absolute >= SmallestFixed) {
    if (exponent >= 0) {
      const size_t whole = static_cast<size_t>(exponent) + 1;
      out += mantissa.substr(0, whole);
      const std::string_view fraction = trimZeros(std::string_view(mantissa).substr(whole));
      if (!fraction.empty()) (out += '.') += fraction;
    } else {
      out += "0.";
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += trimZeros(mantissa);
    }
    return out;
  }
  // Scientific notation: 250000 with 5 digits has exponent 5, which is not below 5, so it gives
  // "2.5E05"; 0.000001 lies under SmallestFixed and gives "1E-06".
  const std::string_view m = trimZeros(mantissa); // not empty: the value is not zero
  out += m.front();
  if (m.size() > 1) (out += '.') += m.substr(1);
  out += 'E';
  if (exponent < 0) out += '-';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  // Pads the exponent to at least two digits.
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

} // namespace korva::plot
