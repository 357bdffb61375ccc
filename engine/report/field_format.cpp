#include "report/field_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace korva::fmt {
namespace {

// Digits built from the right end of a small buffer.
class Text {
 public:
  void push(char c) { c_[--start_] = c; }
  void pushDigits(std::uint64_t n, int minWidth) {
    do {
      push(static_cast<char>('0' + n % 10));
      n /= 10;
      --minWidth;
    } while (n != 0 || minWidth > 0);
  }
  void pushText(std::string_view s) {
    for (size_t i = s.size(); i-- > 0;) push(s[i]);
  }
  std::string_view view() const { return {c_.data() + start_, c_.size() - start_}; }
  size_t size() const { return c_.size() - start_; }

 private:
  std::array<char, 160> c_; // only the written part is read
  size_t start_ = 160;
};

void appendStars(std::string& out, int w) { out.append(static_cast<size_t>(w > 0 ? w : 0), '*'); }

// Appends text right-aligned in w columns, or asterisks when it does not fit.
void appendRight(std::string& out, std::string_view text, int w) {
  if (static_cast<int>(text.size()) > w) return appendStars(out, w);
  out.append(static_cast<size_t>(w) - text.size(), ' ');
  out.append(text);
}

// Powers of ten that a double holds exactly, and as whole numbers.
constexpr int kExactPowers = 22;
constexpr int kWholePowers = 19;
constexpr std::array<real, kExactPowers + 1> kPowersOfTen = [] {
  std::array<real, kExactPowers + 1> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();
constexpr std::array<std::uint64_t, kWholePowers + 1> kWholePowersOfTen = [] {
  std::array<std::uint64_t, kWholePowers + 1> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

real powerOfTen(int n) {
  if (n >= 0 && n <= kExactPowers) return kPowersOfTen[static_cast<size_t>(n)];
  if (n < 0 && n >= -kExactPowers) return 1 / kPowersOfTen[static_cast<size_t>(-n)];
  return std::pow(10.0, n);
}

// --- Exact ties -----------------------------------------------------------
// Most values are rounded in whole units of the last printed place. A value
// that may lie exactly halfway is examined digit by digit: its exact decimal
// expansion (which every double has) ends in a 5 right after that place.

constexpr int kTieDigits = 30;       // digits beyond the last place that decide a tie
constexpr int kMaxPrecision = 30;    // decimals or significant digits a field may ask for
constexpr real kExactIntegers = 9.0e15; // below this a double holds every whole number

// Whether `scaled` (the value with its last printed place as units) may lie
// halfway between two whole numbers: within a few units of its last bit.
bool mayBeTie(real scaled) {
  real fraction = scaled - std::floor(scaled);
  return std::fabs(fraction - 0.5) <= 1.0e-9 + scaled * 4.0e-16;
}

// scaled rounded to the nearest whole number; for values that are no tie.
std::uint64_t nearestWhole(real scaled) {
  real whole = std::floor(scaled);
  return static_cast<std::uint64_t>(whole) + (scaled - whole > 0.5 ? 1 : 0);
}

// Digits of v in the C notation, correctly rounded (ties to even).
std::string toChars(std::chars_format form, int prec, real v) {
  std::array<char, 400 + kMaxPrecision + kTieDigits> buf; // the longest fixed form of a double
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, form, prec);
  return std::string(buf.data(), res.ptr);
}

// Adds one unit in the last place of decimal digits (skipping a '.'),
// carrying leftwards; returns true when a new leading digit was needed.
bool incrementDigits(std::string& s) {
  for (size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] < '9') { ++s[i]; return false; }
    s[i] = '0';
  }
  s.insert(s.begin(), '1');
  return true;
}

// av rounded to prec places of the notation, an exact tie away from zero.
std::string roundHalfAway(real av, std::chars_format form, int prec) {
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
    // 9.99e+04 rounded up is 10.00e+04: back to one leading digit.
    head.erase(head.size() - 1);
    std::swap(head[1], head[2]);
    return head + "e" + std::to_string(std::stoi(exponent.substr(1)) + 1);
  }
  return head + exponent;
}

// --- Fixed and significant digits --------------------------------------------

// |v| with d decimals, always with an integer digit and a point ("0.50", "3.").
Text fixedDigits(real av, int d) {
  Text t;
  const real scaled = av * powerOfTen(d);
  if (d > kWholePowers || scaled >= kExactIntegers || mayBeTie(scaled)) {
    std::string s = roundHalfAway(av, std::chars_format::fixed, d);
    if (d == 0) t.push('.');
    t.pushText(s);
    return t;
  }
  const std::uint64_t units = nearestWhole(scaled);
  const std::uint64_t one = kWholePowersOfTen[static_cast<size_t>(d)];
  if (d > 0) t.pushDigits(units % one, d);
  t.push('.');
  t.pushDigits(units / one, 1);
  return t;
}

// The decimal exponent of av > 0 (1.23e+04: 4), from its binary exponent and
// the table of powers, without a logarithm; log10 where the table ends.
int decimalExponent(real av) {
  const int e2 = std::ilogb(av);
  int e10 = (e2 * 78913) >> 18; // floor(e2 log10 2): the exponent or one less
  if (e10 + 1 > kExactPowers || e10 + 1 < -kExactPowers) return static_cast<int>(std::floor(std::log10(av)));
  if (av >= powerOfTen(e10 + 1)) ++e10;
  return e10;
}

// The d significant digits of av > 0 and the decimal exponent of the first,
// as scientific notation counts it (1.23e+04: digits 123, exponent 4).
struct Significant {
  Text digits;
  int exponent = 0;
};

Significant significantDigits(real av, int d) {
  Significant out;
  int e10 = decimalExponent(av);
  for (int attempt = 0; attempt < 3 && d - 1 <= kWholePowers - 1; ++attempt) {
    const int shift = d - 1 - e10;
    if (shift > kExactPowers || shift < -kExactPowers) break;
    const real scaled = av * powerOfTen(shift);
    if (mayBeTie(scaled)) break;
    std::uint64_t units = nearestWhole(scaled);
    const std::uint64_t low = kWholePowersOfTen[static_cast<size_t>(d - 1)];
    if (units < low) { --e10; continue; } // the exponent was one too large
    if (units > low * 10 - 1) {
      if (units != low * 10) { ++e10; continue; } // one too small: a digit too many
      units = low;                                // 9.996 rounds to 10.00
      ++e10;
    }
    out.digits.pushDigits(units, d);
    out.exponent = e10;
    return out;
  }
  std::string sci = roundHalfAway(av, std::chars_format::scientific, d - 1);
  size_t ePos = sci.find('e');
  out.digits.pushText(sci.substr(0, 1) + (d > 1 ? sci.substr(2, ePos - 2) : ""));
  out.exponent = std::stoi(sci.substr(ePos + 1));
  return out;
}

bool allZero(std::string_view digits) { return digits.find_first_not_of("0.") == std::string_view::npos; }

} // namespace

void appendI(std::string& out, long long value, int w, int m) {
  Text t;
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  t.pushDigits(magnitude, m < 1 ? 1 : m);
  if (value < 0) t.push('-');
  appendRight(out, t.view(), w);
}

void appendF(std::string& out, real value, int w, int d) {
  // A value with more digits before the point than the field holds cannot fit.
  if (!std::isfinite(value) || d < 0 || d > kMaxPrecision || std::fabs(value) >= powerOfTen(w))
    return appendStars(out, w);
  Text t = fixedDigits(std::fabs(value), d);
  std::string_view digits = t.view();
  const bool negative = value < 0 && !allZero(digits);
  // The leading zero of a value below one is optional and dropped to fit.
  if (static_cast<int>(digits.size()) + (negative ? 1 : 0) > w && digits.size() > 1 && digits[0] == '0')
    digits.remove_prefix(1);
  const int length = static_cast<int>(digits.size()) + (negative ? 1 : 0);
  if (length > w) return appendStars(out, w);
  out.append(static_cast<size_t>(w - length), ' ');
  if (negative) out += '-';
  out.append(digits);
}

void appendE(std::string& out, real value, int w, int d) {
  if (!std::isfinite(value) || d < 1 || d > kMaxPrecision) return appendStars(out, w);
  const real av = std::fabs(value);
  Text mantissa;
  int exponent = 0;
  if (av > 0) {
    Significant s = significantDigits(av, d);
    mantissa = s.digits;
    exponent = s.exponent + 1; // 0.ddd form: one power of ten higher
  } else {
    mantissa.pushDigits(0, d);
  }
  const bool negative = value < 0 && !allZero(mantissa.view());
  Text expText;
  const int ae = exponent < 0 ? -exponent : exponent;
  if (ae <= 99) {
    expText.pushDigits(static_cast<std::uint64_t>(ae), 2);
    expText.push(exponent < 0 ? '-' : '+');
    expText.push('E');
  } else if (ae <= 999) {
    expText.pushDigits(static_cast<std::uint64_t>(ae), 3); // three exponent digits drop the E
    expText.push(exponent < 0 ? '-' : '+');
  } else {
    return appendStars(out, w);
  }
  const int core = static_cast<int>(1 + mantissa.size() + expText.size()) + (negative ? 1 : 0);
  const bool leadingZero = core + 1 <= w; // the zero before the point is optional
  const int length = core + (leadingZero ? 1 : 0);
  if (length > w) return appendStars(out, w);
  out.append(static_cast<size_t>(w - length), ' ');
  if (negative) out += '-';
  if (leadingZero) out += '0';
  out += '.';
  out.append(mantissa.view());
  out.append(expText.view());
}

std::string X(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

std::string I(long long value, int w) { return I(value, w, 1); }

std::string I(long long value, int w, int m) {
  std::string s;
  appendI(s, value, w, m);
  return s;
}

std::string F(real value, int w, int d) {
  std::string s;
  appendF(s, value, w, d);
  return s;
}

std::string E(real value, int w, int d) {
  std::string s;
  appendE(s, value, w, d);
  return s;
}

std::string A(std::string_view text, int w) {
  std::string s(text.substr(0, static_cast<size_t>(w > 0 ? w : 0)));
  s.append(static_cast<size_t>(w > 0 ? w : 0) - s.size(), ' ');
  return s;
}

std::string A(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

} // namespace korva::fmt
