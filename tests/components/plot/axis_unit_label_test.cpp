#include "axis_unit_label.h"

#include <gtest/gtest.h>

namespace korva::plot {
namespace {

TEST(AxisUnitLabel, OneKindOfForceThenOneKindOfLength) {
  const struct {
    const char* units;
    int system;
    const char* label;
  } cases[] = {
      {"F1/L2^2", 1, "kips/ft^2"},
      {"F1/L2^2", 2, "kN/m^2"},
      {"F/L^2", 1, "lbs/in^2"},
      {"F/L^2", 2, "kN/m^2"},
      {"L", 1, "in"},
      {"L", 2, "m"},
      {"L1", 2, "mm"},
      {"L2", 1, "ft"},
      {"F1", 1, "kips"},
      {"F2", 1, "tons"},
      {"F2/F", 2, "kN/F"},        // the two-letter token wins; the single letter stays
      {"L1/L2", 1, "L1/ft"},      // L2 before L1
      {"F1.L2/L2", 2, "kN.m/m"},  // every occurrence of the kind
      {"F1/L2^2", 3, "F1/L2^2"},  // as written
      {"", 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AxisUnitLabel(c.units, c.system), c.label) << c.units << " in " << c.system;
}

} // namespace
} // namespace korva::plot
