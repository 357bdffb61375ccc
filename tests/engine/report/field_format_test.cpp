#include "report/field_format.h"

#include <cmath>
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
      {-2.5, 16, 4, "     -0.2500E+01"},
      {1.0, 7, 2, ".10E+01"},         // the leading zero gives way to fit
      {1.0, 6, 2, "******"},
      {std::numeric_limits<real>::quiet_NaN(), 8, 2, "********"},
  };
  for (const auto& c : cases) EXPECT_EQ(E(c.value, c.w, c.d), c.expected) << c.value << " E" << c.w << "." << c.d;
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
