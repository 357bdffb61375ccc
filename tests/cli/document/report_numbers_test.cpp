// The report's numbers: fixed decimals, and four significant digits written
// out positionally from 0.001 to below 10,000,000, else with an exponent,
// each rounded as the text report rounds (a tie away from zero).
#include <gtest/gtest.h>

#include "document/report_numbers.h"

namespace korva::doc {
namespace {

TEST(ReportNumbers, FourSignificantDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {123.44, "123.4"},         // 0.1234E+03
      {0.00123456, "0.001235"},  // 0.1235E-02, the smallest exponent written out
      {0.000123456, "1.235E-04"},
      {1234567.0, "1235000"},    // 0.1235E+07
      {12345678.0, "1.235E+07"}, // 0.1235E+08
      {9999.9, "10000"},         // rounds up into the next decade: 0.1000E+05
      {2.0, "2.000"},            // the digits of the report, trailing zeros kept
      {-0.5, "-0.5000"},
      {0.0, "0"},
      {1.0e-300, "1.000E-300"},  // an exponent of three digits
  };
  for (const auto& c : cases) EXPECT_EQ(FourDigits(c.value), c.text) << c.value;
}

TEST(ReportNumbers, FixedDecimals) {
  EXPECT_EQ(Fixed(386.04, 1), "386.0");
  EXPECT_EQ(Fixed(0.125, 2), "0.13"); // an exact tie (0.125 is a binary fraction) away from zero
  EXPECT_EQ(Fixed(-0.04, 1), "0.0");  // zero carries no sign
  EXPECT_EQ(Fixed(-12.25, 1), "-12.3");
}

} // namespace
} // namespace korva::doc
