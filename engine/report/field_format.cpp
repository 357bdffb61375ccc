#include "report/field_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace korva::fmt {
namespace {

// A field built from its right end in a buffer that holds the longest
// digits a double prints (309 before the point, 30 after) and its sign.
class Text {
 public:
  static constexpr size_t kCapacity = 400;
  Text() = default;
  Text(const Text&) = delete; // the cursor points into the buffer
  Text& operator=(const Text&) = delete;
  void push(char c) { *--start_ = c; }
  // Loops write through a local cursor: a char store may alias the member.
  void pushDigits(std::uint64_t n, int minWidth) {
    char* p = start_;
    do {
      *--p = static_cast<char>('0' + n % 10);
      n /= 10;
      --minWidth;
    } while (n != 0 || minWidth > 0);
    start_ = p;
  }
  void pushText(std::string_view s) {
    start_ -= s.size();
    s.copy(start_, s.size());
  }
  char front() const { return *start_; }
  void dropFront() { ++start_; }
  std::string_view view() const { return {start_, size_t(end() - start_)}; }
  int size() const { return static_cast<int>(end() - start_); }

 private:
  const char* end() const { return c_.data() + kCapacity; }
  std::array<char, kCapacity> c_; // only the written part is read
  char* start_ = c_.data() + kCapacity;
};

void stars(char* field, int w) { std::fill(field, field + (w > 0 ? w : 0), '*'); }

// Writes the text right-aligned in the w columns, or asterisks when it does
// not fit.
void putRight(char* field, const Text& t, int w) {
  if (t.size() > w) return stars(field, w);
  t.view().copy(field + (w - t.size()), static_cast<size_t>(t.size()));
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
// floor(x) for x >= 0 without a call: from 9e15 on every double is whole.
real wholePart(real x) { return x < kExactIntegers ? static_cast<real>(static_cast<std::int64_t>(x)) : x; }

bool mayBeTie(real scaled) {
  real fraction = scaled - wholePart(scaled);
  return std::fabs(fraction - 0.5) <= 1.0e-9 + scaled * 4.0e-16;
}

// scaled rounded to the nearest whole number; for values that are no tie.
std::uint64_t nearestWhole(real scaled) {
  real whole = wholePart(scaled);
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

// Pushes |v| with d decimals from its exact decimal expansion, always with
// an integer digit and a point ("0.50", "3."); returns whether any digit is
// not zero.
bool pushExactFixed(Text& t, real av, int d) {
  std::string s = roundHalfAway(av, std::chars_format::fixed, d);
  if (d == 0) t.push('.');
  t.pushText(s);
  return s.find_first_not_of("0.") != std::string::npos;
}

// The binary exponent of av > 0, as std::ilogb gives it, read from the bits
// of a normal number.
int binaryExponent(real av) {
  const int biased = static_cast<int>(std::bit_cast<std::uint64_t>(av) >> 52) & 0x7ff;
  return biased != 0 ? biased - 1023 : std::ilogb(av);
}

// The decimal exponent of av > 0 (1.23e+04: 4), from its binary exponent and
// the table of powers, without a logarithm; log10 where the table ends.
int decimalExponent(real av) {
  const int e2 = binaryExponent(av);
  int e10 = (e2 * 78913) >> 18; // floor(e2 log10 2): the exponent or one less
  if (e10 + 1 > kExactPowers || e10 + 1 < -kExactPowers) return static_cast<int>(std::floor(std::log10(av)));
  if (av >= powerOfTen(e10 + 1)) ++e10;
  return e10;
}

// The d significant digits of av > 0 as a whole number and the decimal
// exponent of the first, as scientific notation counts it (1.23e+04: 123
// and 4), where binary arithmetic rounds them surely; false elsewhere.
bool significantUnits(real av, int d, std::uint64_t& units, int& e10) {
  e10 = decimalExponent(av);
  for (int attempt = 0; attempt < 3 && d - 1 <= kWholePowers - 1; ++attempt) {
    const int shift = d - 1 - e10;
    if (shift > kExactPowers || shift < -kExactPowers) return false;
    const real scaled = av * powerOfTen(shift);
    if (mayBeTie(scaled)) return false;
    units = nearestWhole(scaled);
    const std::uint64_t low = kWholePowersOfTen[static_cast<size_t>(d - 1)];
    if (units < low) { --e10; continue; } // the exponent was one too large
    if (units > low * 10 - 1) {
      if (units != low * 10) { ++e10; continue; } // one too small: a digit too many
      units = low;                                // 9.996 rounds to 10.00
      ++e10;
    }
    return true;
  }
  return false;
}

// The same digits as text, for any value, from its exact decimal expansion.
std::string significantText(real av, int d, int& e10) {
  std::string sci = roundHalfAway(av, std::chars_format::scientific, d - 1);
  size_t ePos = sci.find('e');
  e10 = std::stoi(sci.substr(ePos + 1));
  return sci.substr(0, 1) + (d > 1 ? sci.substr(2, ePos - 2) : "");
}

// Pushes the exponent of the 0.ddd form: E+dd, or +ddd without the E;
// false when it has more digits.
bool pushExponent(Text& t, int exponent) {
  const int ae = exponent < 0 ? -exponent : exponent;
  if (ae > 999) return false;
  t.pushDigits(static_cast<std::uint64_t>(ae), ae <= 99 ? 2 : 3);
  t.push(exponent < 0 ? '-' : '+');
  if (ae <= 99) t.push('E');
  return true;
}

// The number of decimal digits of n, at least one.
int digitCount(std::uint64_t n) {
  int count = 1;
  while (count <= kWholePowers && n >= kWholePowersOfTen[static_cast<size_t>(count)]) ++count;
  return count;
}

// "00" to "99", for writing digits two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the last `count` digits of n leftwards, ending before `end`;
// returns where they begin.
char* writeDigits(char* end, std::uint64_t n, int count) {
  for (; count >= 2; count -= 2) {
    const size_t pair = 2 * static_cast<size_t>(n % 100);
    n /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  if (count > 0) *--end = static_cast<char>('0' + n % 10);
  return end;
}

} // namespace

char* appendBlanks(std::string& out, int w) {
  const size_t at = out.size();
  out.append(static_cast<size_t>(w > 0 ? w : 0), ' ');
  return out.data() + at;
}

void putI(char* field, long long value, int w, int m) {
  Text t;
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  t.pushDigits(magnitude, m < 1 ? 1 : m);
  if (value < 0) t.push('-');
  putRight(field, t, w);
}

void putF(char* field, real value, int w, int d) {
  // A value with more digits before the point than the field holds cannot fit.
  if (!std::isfinite(value) || d < 0 || d > kMaxPrecision || std::fabs(value) >= powerOfTen(w))
    return stars(field, w);
  const real av = std::fabs(value);
  const real scaled = av * powerOfTen(d);
  if (d > kWholePowers || scaled >= kExactIntegers || mayBeTie(scaled)) {
    Text t;
    const bool negative = pushExactFixed(t, av, d) && value < 0;
    if (t.size() + (negative ? 1 : 0) > w && t.size() > 1 && t.front() == '0') t.dropFront();
    if (negative) t.push('-');
    return putRight(field, t, w);
  }
  // Most values: the digits as one whole number, written in place.
  const std::uint64_t units = nearestWhole(scaled);
  const std::uint64_t one = kWholePowersOfTen[static_cast<size_t>(d)];
  const std::uint64_t whole = units / one;
  const bool negative = value < 0 && units != 0;
  int wholeDigits = digitCount(whole);
  int length = wholeDigits + 1 + d + (negative ? 1 : 0);
  // The leading zero of a value below one is optional and dropped to fit.
  if (length > w && whole == 0) {
    wholeDigits = 0;
    --length;
  }
  if (length > w) return stars(field, w);
  char* p = field + w;
  p = writeDigits(p, units % one, d);
  *--p = '.';
  if (wholeDigits > 0) p = writeDigits(p, whole, wholeDigits);
  if (negative) *--p = '-';
}

void putE(char* field, real value, int w, int d) {
  if (!std::isfinite(value) || d < 1 || d > kMaxPrecision) return stars(field, w);
  const real av = std::fabs(value);
  std::uint64_t units = 0;
  int e10 = -1; // zero prints as 0.00E+00
  if (av != 0 && !significantUnits(av, d, units, e10)) {
    const std::string digits = significantText(av, d, e10);
    Text t;
    if (!pushExponent(t, e10 + 1)) return stars(field, w);
    t.pushText(digits);
    t.push('.');
    const bool negative = value < 0;
    if (t.size() + (negative ? 1 : 0) + 1 <= w) t.push('0');
    if (negative) t.push('-');
    return putRight(field, t, w);
  }
  // Most values: the d digits as one whole number, written in place.
  const int exponent = e10 + 1; // 0.ddd form: one power of ten higher
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude > 999) return stars(field, w);
  // Every mantissa of a value that is not zero has a digit that is not zero.
  const bool negative = value < 0 && av > 0;
  constexpr int kExponentLength = 4; // E+dd, or +ddd without the E
  const int core = 1 + d + kExponentLength + (negative ? 1 : 0);
  const bool leadingZero = core + 1 <= w; // the zero before the point is optional
  if (core + (leadingZero ? 1 : 0) > w) return stars(field, w);
  char* p = field + w;
  p = writeDigits(p, static_cast<std::uint64_t>(magnitude), magnitude <= 99 ? 2 : 3);
  *--p = exponent < 0 ? '-' : '+';
  if (magnitude <= 99) *--p = 'E';
  p = writeDigits(p, units, d);
  *--p = '.';
  if (leadingZero) *--p = '0';
  if (negative) *--p = '-';
}

void appendI(std::string& out, long long value, int w, int m) { putI(appendBlanks(out, w), value, w, m); }
void appendF(std::string& out, real value, int w, int d) { putF(appendBlanks(out, w), value, w, d); }
void appendE(std::string& out, real value, int w, int d) { putE(appendBlanks(out, w), value, w, d); }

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
