#include "label_format.h"

#include <gtest/gtest.h>

namespace korva::plot {
namespace {

struct FormatCase {
  real value;
  int digits;
  const char* text;
};

TEST(FormatGeneral, FixedWithinTheDigitsElseScientific) {
  const FormatCase cases[] = {
      {0.005L, 4, "0.005"},
      {20, 4, "20"},
      {1500, 4, "1500"},
      {250000, 4, "2.5E05"},
      {0, 4, "0"},
      {-0.0L, 4, "0"},
      {-37, 4, "-37"},
      {0.07L, 4, "0.07"},
      {0.1L + 0.2L, 4, "0.3"},         // the step sum's last-place error is rounded away
      {3 * 0.002L, 4, "0.006"},
      {10000, 4, "1E04"},              // five digits before the point
      {9999.6L, 4, "1E04"},            // rounds up into the fifth digit
      {1234.4L, 4, "1234"},
      {12.3456L, 4, "12.35"},
      {0.00001L, 4, "0.00001"},        // the smallest fixed value
      {0.0000099L, 4, "9.9E-06"},
      {-0.0000099L, 4, "-9.9E-06"},
      {1e-20L, 4, "1E-20"},
      {1.5e100L, 4, "1.5E100"},
      {12345.6L, 5, "12346"},
      {123456, 5, "1.2346E05"},
      {-0.012345L, 5, "-0.012345"},
      {1, ShortestDigits, "1"},
      {12, ShortestDigits, "12"},
      {0.25L, ShortestDigits, "0.25"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(FormatGeneral(c.value, c.digits), c.text) << static_cast<double>(c.value) << " at " << c.digits;
}

} // namespace
} // namespace korva::plot
