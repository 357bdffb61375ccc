#include "report/field_format.h"

#include <cmath>
#include <charconv>
#include <vector>

namespace korva::fmt {
namespace {

std::string stars(int w) { return std::string(static_cast<size_t>(w > 0 ? w : 0), '*'); }

std::string rightAlign(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<size_t>(w) - s.size(), ' ') + s;
}

// Adds one unit in the last place of a string of decimal digits (and an
// optional '.'), carrying leftwards; returns true when a new leading digit
// was needed ("99.9" -> "100.0").
bool incrementDigits(std::string& s) {
  for (size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] < '9') { ++s[i]; return false; }
    s[i] = '0';
  }
  s.insert(s.begin(), '1');
  return true;
}

// Extra digits printed beyond the rounding position to recognise an exact
// tie: a double that is not a tie differs from one within far fewer digits.
constexpr int kTieDigits = 30;

// Decimal digits of v in the given notation, independent of any locale
// (the C library's printf would follow a decimal comma of the user).
std::string toChars(std::chars_format form, int prec, real v) {
  std::vector<char> buf(static_cast<size_t>(prec) + 400);
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, form, prec);
  return std::string(buf.data(), res.ptr);
}

// |v| in fixed notation with d decimals, exact ties away from zero.
std::string fixedDigits(real av, int d) {
  std::string longForm = toChars(std::chars_format::fixed, d + kTieDigits, av);
  size_t cut = longForm.find('.') + 1 + static_cast<size_t>(d);
  std::string tail = longForm.substr(cut);
  bool tie = tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
  if (!tie) return toChars(std::chars_format::fixed, d, av);
  std::string head = longForm.substr(0, d == 0 ? cut - 1 : cut);
  incrementDigits(head);
  return head;
}

bool allZero(const std::string& digits) {
  return digits.find_first_not_of("0.") == std::string::npos;
}

} // namespace

std::string X(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

std::string I(long long value, int w) { return rightAlign(std::to_string(value), w); }

std::string I(long long value, int w, int m) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string s = value < 0 ? "-" : "";
  if (static_cast<int>(digits.size()) < m) s.append(static_cast<size_t>(m) - digits.size(), '0');
  s += digits;
  return rightAlign(s, w);
}

std::string F(real value, int w, int d) {
  if (!std::isfinite(value)) return stars(w);
  std::string digits = fixedDigits(std::fabs(value), d);
  if (d == 0) digits += '.';
  bool negative = value < 0 && !allZero(digits);
  std::string s = negative ? "-" : "";
  s += digits;
  // The leading zero of a value below one is optional and dropped to fit.
  if (static_cast<int>(s.size()) > w && digits.rfind("0.", 0) == 0)
    s.erase(negative ? 1 : 0, 1);
  return rightAlign(s, w);
}

std::string E(real value, int w, int d) {
  if (!std::isfinite(value) || d < 1) return stars(w);
  real av = std::fabs(value);
  std::string mantissa(static_cast<size_t>(d), '0');
  int exponent = 0;
  if (av > 0) {
    // Scientific notation gives d.ddd...e+xx; the digits without the point are the mantissa.
    std::string longForm = toChars(std::chars_format::scientific, d - 1 + kTieDigits, av);
    size_t ePos = longForm.find('e');
    exponent = std::stoi(longForm.substr(ePos + 1)) + 1;
    std::string all = longForm.substr(0, 1) + longForm.substr(2, ePos - 2);
    std::string tail = all.substr(static_cast<size_t>(d));
    bool tie = tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
    if (tie) {
      mantissa = all.substr(0, static_cast<size_t>(d));
      if (incrementDigits(mantissa)) { mantissa.pop_back(); ++exponent; }
    } else {
      std::string shortForm = toChars(std::chars_format::scientific, d - 1, av);
      size_t e2 = shortForm.find('e');
      mantissa = shortForm.substr(0, 1) + (d > 1 ? shortForm.substr(2, e2 - 2) : "");
      exponent = std::stoi(shortForm.substr(e2 + 1)) + 1;
    }
  }
  bool negative = value < 0 && !allZero(mantissa);
  std::string expText;
  int ae = exponent < 0 ? -exponent : exponent;
  if (ae <= 99) {
    expText = std::string("E") + (exponent < 0 ? "-" : "+") + I(ae, 2, 2);
  } else if (ae <= 999) {
    expText = std::string(exponent < 0 ? "-" : "+") + I(ae, 3);
  } else {
    return stars(w);
  }
  std::string sign = negative ? "-" : "";
  // The leading zero of the mantissa is optional and dropped to fit.
  const bool leadingZero = static_cast<int>(sign.size() + 2 + mantissa.size() + expText.size()) <= w;
  std::string s = sign;
  s += leadingZero ? "0." : ".";
  s += mantissa;
  s += expText;
  return rightAlign(s, w);
}

std::string A(std::string_view text, int w) {
  std::string s(text.substr(0, static_cast<size_t>(w > 0 ? w : 0)));
  s.append(static_cast<size_t>(w) - s.size(), ' ');
  return s;
}

std::string A(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

} // namespace korva::fmt
