#include "components/entry/units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korva {
namespace {

constexpr long double kLbsPerKN = 224.8089237L;
constexpr long double kFtPerM = 3.280839895L;
constexpr long double kInPerM = 39.37007874L;

TEST(Units, ConversionFactorsAsWritten) {
  EXPECT_EQ(ConversionFactor(1, 2, "L2"), 1 / kFtPerM); // feet to metres
  EXPECT_EQ(ConversionFactor(2, 1, "L1"), 0.03937007874L);
  EXPECT_EQ(ConversionFactor(2, 1, "F/L2^3"), kLbsPerKN / (kFtPerM * kFtPerM * kFtPerM));
  EXPECT_NEAR(static_cast<double>(ConversionFactor(2, 1, "F/L2^2")), 20.885, 0.0005); // 1 kPa in lbs/ft^2
  EXPECT_EQ(ConversionFactor(2, 1, "F1"), 0.2248089237L);
  EXPECT_EQ(ConversionFactor(2, 1, "F2/L2"), 0.1124044745L / kFtPerM);
  EXPECT_EQ(ConversionFactor(2, 1, "L3"), 1);
  // No conversion between equal systems or to and from the dimension string itself.
  for (int from : {1, 2, 3}) {
    for (int to : {1, 2, 3}) {
      if (from == to || from == 3 || to == 3) {
        EXPECT_EQ(ConversionFactor(from, to, "F/L2^2"), 1) << from << " to " << to;
      }
    }
  }
}

TEST(Units, TermWithoutTokenDigitTakesItsExponent) {
  // An area in in^2 per m^2: 39.37007874^2.
  EXPECT_NEAR(static_cast<double>(ConversionFactor(2, 1, "L^2")), 1550.0031, 0.00005);
  EXPECT_EQ(UnitFactor("L^2"), kInPerM * kInPerM);
  EXPECT_EQ(UnitFactor("F^2"), kLbsPerKN * kLbsPerKN);
  EXPECT_EQ(ConversionFactor(2, 1, "F/L^2"), kLbsPerKN / (kInPerM * kInPerM));
}

TEST(Units, SideFactors) {
  EXPECT_EQ(UnitFactor(""), 1);
  EXPECT_EQ(UnitFactor("F0"), kLbsPerKN);
  EXPECT_EQ(UnitFactor("F3"), kLbsPerKN); // no F3: counts as F0
  EXPECT_EQ(UnitFactor("L0"), kInPerM);
  EXPECT_EQ(UnitFactor("F1^2*L2"), 0.2248089237L * 0.2248089237L * kFtPerM);
  EXPECT_EQ(UnitFactor("F1.L2^2"), 0.2248089237L * kFtPerM * kFtPerM);
  EXPECT_EQ(UnitFactor("F4"), 5.7101483L);
  EXPECT_EQ(UnitFactor("F6"), 68.364249L);
}

TEST(Units, ColumnHeadingsReplaceEveryToken) {
  struct Case {
    const char* dimension;
    const char* english;
    const char* si;
  };
  const Case cases[] = {
      {"F/L2^2", "lbs/ft^2", "kN/m^2"}, {"F1", "kips", "kN"},          {"F", "lbs", "kN"},
      {"L2*L2", "ft*ft", "m*m"},        {"F1/L1", "kips/in", "kN/mm"}, {"F2-F5-F6", "tons-sec-slug", "kN-sec-Mg"},
      {"F4", "lb-sec2/in", "Mg"},       {"L3", "rad", "rad"},          {"L1 L2 L", "in ft in", "mm m m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitLabel(c.dimension, kEnglishUnits), c.english) << c.dimension;
    EXPECT_EQ(UnitLabel(c.dimension, kSIUnits), c.si) << c.dimension;
    EXPECT_EQ(UnitLabel(c.dimension, kDimensionUnits), c.dimension);
  }
}

TEST(Units, EditLabelReplacesOneKindOfEachToken) {
  struct Case {
    const char* dimension;
    const char* english;
    const char* si;
  };
  const Case cases[] = {
      {"L2", "ft", "m"},
      {"F/L2^2", "lbs/ft^2", "kN/m^2"},
      {"L^2", "in^2", "m^2"},
      {"L1", "in", "mm"},
      {"L1 L2", "L1 ft", "L1 m"}, // only the first kind found, L2 before L1
      {"F2 F", "tons F", "kN F"},
      {"F1/L2^3", "kips/ft^3", "kN/m^3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditLabel(c.dimension, kEnglishUnits), c.english) << c.dimension;
    EXPECT_EQ(EditLabel(c.dimension, kSIUnits), c.si) << c.dimension;
    EXPECT_EQ(EditLabel(c.dimension, kDimensionUnits), c.dimension);
  }
}

TEST(Units, SymbolsOfTokens) {
  EXPECT_EQ(UnitSymbol("L1", kSIUnits), "mm");
  EXPECT_EQ(UnitSymbol("F0", kEnglishUnits), "lbs");
  EXPECT_EQ(UnitSymbol("L0", kSIUnits), "m");
  EXPECT_EQ(UnitSymbol("F3", kEnglishUnits), "F3");
  EXPECT_EQ(UnitSymbol("L2", kDimensionUnits), "L2");
}

} // namespace
} // namespace korva
