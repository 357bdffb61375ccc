#include "report/field_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace korva::fmt {
namespace {

struct FixedCase { real value; int w, d; const char* expected; };

TEST(FieldFormat, FixedNotation) {
  const FixedCase cases[] = {
      {1.5, 5, 1, "  1.5"},
      {0.125, 5, 2, " 0.13"},     // exact tie rounds away from zero
      {-0.125, 6, 2, " -0.13"},
      {0.25, 5, 1, "  0.3"},      // exact tie
      {2.45, 5, 1, "  2.5"},      // 2.4500000000000001776 lies above the tie
      {2.675, 6, 2, "  2.67"},    // 2.6749999999999998224 lies below it
      {-0.04, 5, 1, "  0.0"},     // rounds to zero: no minus sign
      {-0.0, 5, 1, "  0.0"},
      {0.5, 3, 2, ".50"},         // the leading zero gives way to fit
      {-0.5, 4, 2, "-.50"},
      {12345.6, 6, 1, "******"},
      {99.96, 5, 1, "100.0"},     // carry into a new digit
      {99.96, 4, 1, "****"},
      {3.0, 4, 0, "  3."},
      {2.5, 4, 0, "  3."},        // exact tie with no decimals
      {1.0e20, 8, 1, "********"},
      {std::numeric_limits<real>::quiet_NaN(), 5, 1, "*****"},
      {std::numeric_limits<real>::infinity(), 5, 1, "*****"},
  };
  for (const auto& c : cases) EXPECT_EQ(F(c.value, c.w, c.d), c.expected) << c.value << " F" << c.w << "." << c.d;
}

TEST(FieldFormat, ExponentNotation) {
  const FixedCase cases[] = {
      {12345.0, 10, 3, " 0.123E+05"},
      {9999999.0, 8, 2, "0.10E+08"},
      {0.0, 8, 2, "0.00E+00"},
      {-1.5e-5, 9, 2, "-0.15E-04"},
      {1.0e100, 10, 3, " 0.100+101"}, // three exponent digits drop the E
      {0.99996, 10, 3, " 0.100E+01"}, // rounding carries into the exponent
      {0.125, 9, 2, " 0.13E+00"},     // exact tie rounds away from zero
      {9.5, 7, 1, "0.1E+02"},         // ... and carries into the exponent
      {-2.5, 16, 4, "     -0.2500E+01"},
      {1.0, 7, 2, ".10E+01"},         // the leading zero gives way to fit
      {1.0, 6, 2, "******"},
      {std::numeric_limits<real>::quiet_NaN(), 8, 2, "********"},
  };
  for (const auto& c : cases) EXPECT_EQ(E(c.value, c.w, c.d), c.expected) << c.value << " E" << c.w << "." << c.d;
}

// Whether |v| lies exactly halfway at `places` decimals (its exact decimal
// expansion ends in a 5 right after them).
bool exactTie(real v, int places) {
  char buf[512];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, places + 30);
  std::string digits(buf, r.ptr);
  std::string tail = digits.substr(digits.find('.') + 1 + static_cast<size_t>(places));
  return tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
}

// The same at d significant digits.
bool exactTieSignificant(real v, int d) {
  char buf[128];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, d - 1 + 30);
  std::string digits(buf, r.ptr);
  std::string tail = digits.substr(static_cast<size_t>(d) + 1, 30); // after "d." and d-1 more digits
  return tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
}

// Away from exact ties every field must equal the correctly rounded digits
// that the standard library gives.
TEST(FieldFormat, AgreesWithCorrectRoundingOnRandomValues) {
  std::mt19937_64 random(2014);
  std::uniform_real_distribution<real> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 12), decimals(1, 6);
  for (int n = 0; n < 200000; ++n) {
    const real v = mantissa(random) * std::pow(10.0, exponent(random));
    const int d = decimals(random);
    char buf[128];
    auto fixed = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, d);
    std::string expectedFixed(buf, fixed.ptr);
    if (expectedFixed.find_first_not_of("0.") != std::string::npos && v < 0) expectedFixed.insert(0, "-");
    if (expectedFixed.size() <= 40 && !exactTie(v, d)) {
      ASSERT_EQ(F(v, 40, d), std::string(40 - expectedFixed.size(), ' ') + expectedFixed) << v;
    }
    auto sci = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, d - 1);
    std::string text(buf, sci.ptr);
    size_t e = text.find('e');
    int exp10 = std::stoi(text.substr(e + 1)) + 1;
    std::string digits = text.substr(0, 1) + (d > 1 ? text.substr(2, e - 2) : "");
    std::string expectedE = std::string(v < 0 ? "-" : "") + "0." + digits + "E" + (exp10 < 0 ? "-" : "+") +
                            (std::abs(exp10) < 10 ? "0" : "") + std::to_string(std::abs(exp10));
    if (!exactTieSignificant(v, d)) {
      ASSERT_EQ(E(v, 20, d), std::string(20 - expectedE.size(), ' ') + expectedE) << v;
    }
  }
}

// --- A reference from the exact decimal expansion -----------------------------
// Every double has a finite decimal expansion, which the standard library
// prints in full at a large enough precision. Rounding it by hand, an exact
// tie away from zero, gives what every field must print.

std::string exactDigits(real av, std::chars_format form) {
  static constexpr int kAllDigits = 1100; // beyond the 1074 decimals of the smallest double
  std::string buf(1500, ' ');
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), av, form, kAllDigits);
  buf.resize(static_cast<size_t>(r.ptr - buf.data()));
  return buf;
}

// Adds one in the last digit of s, skipping a point; a carry out of the
// first digit puts a 1 in front.
void roundUp(std::string& s) {
  for (size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] != '9') { ++s[i]; return; }
    s[i] = '0';
  }
  s.insert(s.begin(), '1');
}

std::string rightAligned(const std::string& text, int w) {
  if (static_cast<int>(text.size()) > w) return std::string(static_cast<size_t>(w), '*');
  return std::string(static_cast<size_t>(w) - text.size(), ' ') + text;
}

std::string referenceF(real v, int w, int d) {
  if (!std::isfinite(v)) return std::string(static_cast<size_t>(w), '*');
  const std::string exact = exactDigits(std::fabs(v), std::chars_format::fixed);
  const size_t cut = exact.find('.') + 1 + static_cast<size_t>(d);
  std::string digits = exact.substr(0, cut);
  if (exact[cut] >= '5') roundUp(digits);
  const bool negative = v < 0 && digits.find_first_not_of("0.") != std::string::npos;
  if (static_cast<int>(digits.size()) + (negative ? 1 : 0) > w && digits.size() > 1 && digits[0] == '0')
    digits.erase(0, 1);
  return rightAligned((negative ? "-" : "") + digits, w);
}

std::string referenceE(real v, int w, int d) {
  if (!std::isfinite(v)) return std::string(static_cast<size_t>(w), '*');
  std::string digits(static_cast<size_t>(d), '0');
  int exponent = 0; // of the 0.ddd form
  if (v != 0) {
    const std::string exact = exactDigits(std::fabs(v), std::chars_format::scientific);
    const size_t e = exact.find('e');
    const std::string all = exact.substr(0, 1) + exact.substr(2, e - 2);
    exponent = std::stoi(exact.substr(e + 1)) + 1;
    digits = all.substr(0, static_cast<size_t>(d));
    if (all[static_cast<size_t>(d)] >= '5') roundUp(digits);
    if (static_cast<int>(digits.size()) > d) { // 9.99 up to 10.0
      digits.pop_back();
      ++exponent;
    }
  }
  const int magnitude = std::abs(exponent);
  if (magnitude > 999) return std::string(static_cast<size_t>(w), '*');
  std::string power = magnitude < 10 ? "0" + std::to_string(magnitude) : std::to_string(magnitude);
  power = (magnitude <= 99 ? "E" : "") + std::string(exponent < 0 ? "-" : "+") + power;
  std::string text = (v < 0 ? "-" : "") + std::string(".") + digits + power;
  if (static_cast<int>(text.size()) + 1 <= w) text.insert(v < 0 ? 1 : 0, "0");
  return rightAligned(text, w);
}

// Values that put the fields to the test: exact ties at the printed place,
// values a hair either side of one, carries into a new digit, both signs,
// zero, and the largest, the smallest and subnormal magnitudes.
std::vector<real> hardValues() {
  std::vector<real> values = {0.0, -0.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 1e-100, 1e100,
                              0.5, 2.5, 0.125, 0.375, 9.5, 99.5, 99.95, 99.96, 0.99996, 9.9999999, 1e15 + 0.5,
                              4503599627370495.5, 0.05, 0.15, 0.25, 0.35, 1e21, 1e22, 1e23, 123456789012.345};
  for (int j = 1; j <= 12; ++j) // (2m+1) / 2^j: a tie at j decimals
    for (int m = 0; m < 40; ++m) values.push_back(std::ldexp(2.0 * m + 1, -j) + m * 7);
  std::vector<real> all;
  for (real v : values)
    for (real x : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)}) all.push_back(x);
  return all;
}

TEST(FieldFormat, EqualsTheExactDecimalExpansionRoundedByHand) {
  std::vector<real> values = hardValues();
  std::mt19937_64 random(1994);
  std::uniform_real_distribution<real> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int n = 0; n < 20000; ++n) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  for (int n = 0; n < 5000; ++n) { // any bit pattern: huge, tiny and subnormal magnitudes
    const std::uint64_t bits = random();
    real v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  std::uniform_int_distribution<int> width(1, 26), places(0, 12);
  for (real v : values) {
    for (int k = 0; k < 4; ++k) {
      const int w = width(random), d = places(random);
      ASSERT_EQ(F(v, w, d), referenceF(v, w, d)) << std::hexfloat << v << " F" << w << "." << d;
      if (d >= 1) {
        ASSERT_EQ(E(v, w, d), referenceE(v, w, d)) << std::hexfloat << v << " E" << w << "." << d;
      }
    }
  }
  // The widths and places the report and the plot data file use, on every hard value.
  const struct { int w, d; } fixedFields[] = {{7, 2}, {8, 1}, {9, 1}, {9, 3}, {10, 2}, {10, 3}, {3, 0}};
  const struct { int w, d; } exponentFields[] = {{10, 3}, {16, 4}, {17, 4}, {18, 4}, {19, 4}, {9, 2}};
  for (real v : hardValues()) {
    for (auto f : fixedFields) ASSERT_EQ(F(v, f.w, f.d), referenceF(v, f.w, f.d)) << std::hexfloat << v;
    for (auto f : exponentFields) ASSERT_EQ(E(v, f.w, f.d), referenceE(v, f.w, f.d)) << std::hexfloat << v;
  }
}

TEST(FieldFormat, RecordsIntoATextOfTheirOwnOrOneBeingBuilt) {
  std::string table = "head\n";
  LineInto(table).x(1).e(1.5, 10, 3).text("\n");
  LineInto(table).f(-2.25, 6, 1).i(42, 4);
  EXPECT_EQ(table, "head\n  0.150E+01\n  -2.3  42");
  EXPECT_EQ(Line().x(1).e(1.5, 10, 3).str(), "  0.150E+01");

  // A record longer than the stack buffer of a gathered line reaches the
  // text in parts, in order; a field wider than the buffer too.
  const std::string longText(300, 'k');
  std::string gathered = "head\n";
  LineInto(gathered).x(150).f(1.25, 8, 2).text(longText).i(7, 3).x(2).rep('=', 170).f(-3.5, 200, 1).text("|");
  const Line own = Line().x(150).f(1.25, 8, 2).text(longText).i(7, 3).x(2).rep('=', 170).f(-3.5, 200, 1).text("|");
  EXPECT_EQ(gathered, "head\n" + own.str());
  EXPECT_EQ(own.str().size(), 150u + 8 + 300 + 3 + 2 + 170 + 200 + 1);
  EXPECT_EQ(own.str().substr(150, 8), "    1.25");
  EXPECT_EQ(own.str().substr(own.str().size() - 6), " -3.5|");
}

TEST(FieldFormat, IntegersTextAndBlanks) {
  EXPECT_EQ(I(5, 2, 2), "05");
  EXPECT_EQ(I(7, 4, 3), " 007");
  EXPECT_EQ(I(-3, 4), "  -3");
  EXPECT_EQ(I(12345, 4), "****");
  EXPECT_EQ(I(2014, 4), "2014");
  EXPECT_EQ(A("KORVA", 3), "KOR");
  EXPECT_EQ(A("ab", 4), "ab  ");
  EXPECT_EQ(A("ab  "), "ab");
  EXPECT_EQ(A("   "), "");
  EXPECT_EQ(X(3), "   ");
  EXPECT_EQ(Line().x(2).f(1.25, 6, 2).a("|").i(3, 3).str(), "    1.25|  3");
}

} // namespace
} // namespace korva::fmt
