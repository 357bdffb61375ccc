#include "report/field_format.h"

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <limits>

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
