/*
 * Checks that FormatGeneral writes a long double with at most the given number of significant
 * digits. It keeps fixed notation while the integer digits fit that count and the value is at
 * least 0.00001; otherwise it writes "E" notation with no plus sign or leading zeros in the
 * exponent. Rounding comes first, so it can change the notation. A non-finite value throws
 * std::domain_error, and "." is written whatever the locale.
 */
#include "components/entry/general_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <stdexcept>
#include <string>

namespace korva {
namespace {

// A value, the digit count passed to FormatGeneral and the exact text expected.
struct FormatCase {
  long double value;
  int digits;
  const char* text;
};

// For example, 9999999999.5 at 10 digits rounds to 10000000000, whose 11 integer digits do not
// fit, so "1E10" is written.
TEST(GeneralFormat, ShorterOfFixedAndExponentNotation) {
  const FormatCase cases[] = {
      {64, 18, "64"},
      {0.5L, 18, "0.5"},
      {-2.5L, 18, "-2.5"},
      {0, 18, "0"},
      {-0.0L, 18, "0"},                       // a sign only when negative
      {0.1L, 18, "0.1"},                      // trailing zeros removed
      {1e20L, 18, "1E20"},                    // 21 integer digits do not fit in 18
      {1.5e20L, 18, "1.5E20"},
      {1e17L, 18, "100000000000000000"},      // 18 integer digits still fixed
      {1e18L, 18, "1E18"},
      {0.00001L, 18, "0.00001"},              // the smallest fixed value
      {0.000001L, 18, "1E-6"},
      {-1.5e-7L, 18, "-1.5E-7"},
      {9.999999999999999999999e-6L, 18, "0.00001"}, // rounding decides the notation
      {1.0L / 3, 18, "0.333333333333333333"},
      {2.0L / 3, 18, "0.666666666666666667"},
      {1e4000L, 18, "1E4000"},                // beyond a double
      {1.0L / 3, 10, "0.3333333333"},
      {123456.7891234L, 10, "123456.7891"},
      {12345678901.0L, 10, "1.23456789E10"},
      {9999999999.5L, 10, "1E10"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(FormatGeneral(c.value, c.digits), c.text) << c.text;
}

TEST(GeneralFormat, NothingNonFiniteIsWritten) {
  for (long double value : {std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity(),
                            std::numeric_limits<long double>::quiet_NaN()})
    EXPECT_THROW(FormatGeneral(value), std::domain_error);
  // These two calls use the default digit count and check the largest and smallest positive long
  // double.
  EXPECT_EQ(FormatGeneral(std::numeric_limits<long double>::max()), "1.18973149535723177E4932");
  EXPECT_EQ(FormatGeneral(std::numeric_limits<long double>::denorm_min()), "3.6451995318824746E-4951");
}

TEST(GeneralFormat, DecimalPointWhateverTheLocale) {
  // Skipped when the comma locale is missing; the locale is reset to "C" before the check.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  std::string text = FormatGeneral(1234.5L);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(text, "1234.5");
}

} // namespace
} // namespace korva
