#include "report/field_format.h"

#include <cmath>
#include <charconv>
#include <array>
#include <cstdint>
#include <utility>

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
constexpr int kMaxPrecision = 60;

// Decimal digits of v in the given notation, independent of any locale
// (the C library's printf would follow a decimal comma of the user).
// Correctly rounded, exact ties to even.
std::string toChars(std::chars_format form, int prec, real v) {
  std::array<char, 400 + kMaxPrecision> buf; // the longest fixed form of a double and its decimals
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, form, prec);
  return std::string(buf.data(), res.ptr);
}

// Whether av, scaled so that the last printed digit is the units digit,
// could lie exactly halfway between two printed values. Cheap and
// conservative: only values that pass are examined digit by digit.
bool mayBeTie(real scaled) {
  real fraction = scaled - std::floor(scaled);
  return std::fabs(fraction - 0.5) <= 1.0e-9 + scaled * 4.0e-16; // a few units of the last place
}

// The digits of av rounded to prec places in the given notation, an exact
// tie rounded away from zero; `scaled` is av with the last place as units.
std::string roundHalfAway(real av, std::chars_format form, int prec, real scaled) {
  if (!mayBeTie(scaled)) return toChars(form, prec, av);
  std::string longForm = toChars(form, prec + kTieDigits, av);
  size_t ePos = longForm.find('e');
  std::string exponent = ePos == std::string::npos ? "" : longForm.substr(ePos);
  std::string digits = longForm.substr(0, ePos);
  size_t cut = digits.find('.') + 1 + static_cast<size_t>(prec);
  std::string tail = digits.substr(cut);
  bool tie = tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
  if (!tie) return toChars(form, prec, av);
  std::string head = digits.substr(0, prec == 0 ? cut - 1 : cut);
  if (incrementDigits(head) && !exponent.empty()) {
    // 9.99e+04 rounded up is 10.00e+04: shift back to one leading digit.
    head.erase(head.size() - 1);
    std::swap(head[1], head[2]);
    return head + "e" + std::to_string(std::stoi(exponent.substr(1)) + 1);
  }
  return head + exponent;
}

// Powers of ten that a double holds exactly.
constexpr int kExactPowers = 22;
constexpr std::array<real, kExactPowers + 1> kPowersOfTen = [] {
  std::array<real, kExactPowers + 1> p{};
  p[0] = 1;
  for (int i = 1; i <= kExactPowers; ++i) p[static_cast<size_t>(i)] = p[static_cast<size_t>(i - 1)] * 10;
  return p;
}();

real powerOfTen(int n) {
  if (n >= 0 && n <= kExactPowers) return kPowersOfTen[static_cast<size_t>(n)];
  if (n < 0 && n >= -kExactPowers) return 1 / kPowersOfTen[static_cast<size_t>(-n)];
  return std::pow(10.0, n);
}

// Below this a scaled value is a whole number of units in a double exactly.
constexpr real kExactIntegers = 9.0e15;

// scaled rounded to the nearest whole number; only for values that are no tie.
std::uint64_t nearestWhole(real scaled) {
  real whole = std::floor(scaled);
  return static_cast<std::uint64_t>(whole) + (scaled - whole > 0.5 ? 1 : 0);
}

// n as exactly `width` digits with leading zeros (width 0: as many as needed).
std::string zeroPadded(std::uint64_t n, int width) {
  std::string digits = std::to_string(n);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return digits;
}

// |v| in fixed notation with d decimals, exact ties away from zero. Most
// values are rounded in whole units of the last decimal; values that may be
// a tie, or too large for that, are examined digit by digit.
std::string fixedDigits(real av, int d) {
  const real scaled = av * powerOfTen(d);
  if (d > kExactPowers || scaled >= kExactIntegers || mayBeTie(scaled))
    return roundHalfAway(av, std::chars_format::fixed, d, scaled);
  const std::uint64_t units = nearestWhole(scaled);
  const std::uint64_t one = static_cast<std::uint64_t>(kPowersOfTen[static_cast<size_t>(d)]);
  std::string s = std::to_string(units / one);
  if (d > 0) s += '.' + zeroPadded(units % one, d);
  return s;
}

// The d significant digits of av > 0 and the decimal exponent of the first,
// as scientific notation counts it (1.23e+04: digits "123", exponent 4).
std::pair<std::string, int> significantDigits(real av, int d) {
  int e10 = static_cast<int>(std::floor(std::log10(av)));
  for (int attempt = 0; attempt < 2 && d - 1 <= kExactPowers; ++attempt) {
    const int shift = d - 1 - e10;
    const real scaled = av * powerOfTen(shift);
    if (shift > kExactPowers || shift < -kExactPowers || mayBeTie(scaled)) break;
    std::uint64_t units = nearestWhole(scaled);
    const auto low = static_cast<std::uint64_t>(kPowersOfTen[static_cast<size_t>(d - 1)]);
    if (units < low) { --e10; continue; } // log10 rounded up across a power of ten
    if (units >= low * 10) { units /= 10; ++e10; } // 9.996 rounds to 10.00
    return {zeroPadded(units, d), e10};
  }
  std::string sci = roundHalfAway(av, std::chars_format::scientific, d - 1, av * powerOfTen(d - 1 - e10));
  size_t ePos = sci.find('e');
  return {sci.substr(0, 1) + (d > 1 ? sci.substr(2, ePos - 2) : ""), std::stoi(sci.substr(ePos + 1))};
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
  // A value with more digits before the point than the field holds cannot fit.
  if (!std::isfinite(value) || d > kMaxPrecision - kTieDigits || std::fabs(value) >= powerOfTen(w)) return stars(w);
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
  if (!std::isfinite(value) || d < 1 || d > kMaxPrecision - kTieDigits) return stars(w);
  real av = std::fabs(value);
  std::string mantissa(static_cast<size_t>(d), '0');
  int exponent = 0;
  if (av > 0) {
    // Scientific notation d.ddd...e+xx: the digits without the point are the
    // mantissa 0.dddd, one decimal exponent higher.
    auto [digits, e10] = significantDigits(av, d);
    mantissa = digits;
    exponent = e10 + 1;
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
