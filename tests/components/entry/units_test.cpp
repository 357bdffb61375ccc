#include "components/entry/units.h"

#include <gtest/gtest.h>

#include "components/entry/general_format.h"

#include <cmath>

namespace korva {
namespace {

// The exact definitions: 1 lbf = 4.4482216152605 N, 1 ft = 0.3048 m, 1 in = 0.0254 m.
constexpr long double kKNPerLbf = 4.4482216152605e-3L;
constexpr long double kMPerFt = 0.3048L;
constexpr long double kMPerIn = 0.0254L;

double D(long double value) { return static_cast<double>(value); }

TEST(Units, ConversionFactorsFromTheExactDefinitions) {
  EXPECT_EQ(ConversionFactor(1, 2, "L2"), kMPerFt); // feet to metres
  EXPECT_EQ(ConversionFactor(1, 2, "L1"), 25.4L);   // inches to millimetres
  EXPECT_EQ(ConversionFactor(2, 1, "L1"), 1 / 25.4L);
  EXPECT_EQ(ConversionFactor(2, 1, "F1"), 1 / 4.4482216152605L);         // 0.2248089431 kips per kN
  EXPECT_NEAR(D(ConversionFactor(2, 1, "F2/L2") / (kMPerFt / 8.896443230521L)), 1.0, 1e-15); // a short ton is 2000 lbf
  EXPECT_EQ(ConversionFactor(2, 1, "L3"), 1);
  // 1 kPa in lbs/ft^2: 0.3048^2 / 0.0044482216152605 = 20.88543423.
  EXPECT_NEAR(D(ConversionFactor(2, 1, "F/L2^2")), 20.88543423, 1e-8);
  // 1 lbs/ft^3 in kN/m^3: 0.0044482216152605 / 0.3048^3 = 0.1570874638.
  EXPECT_NEAR(D(ConversionFactor(1, 2, "F/L2^3")), 0.1570874638, 1e-10);
  // No conversion between equal systems or to and from the dimension string itself.
  for (int from : {1, 2, 3}) {
    for (int to : {1, 2, 3}) {
      if (from == to || from == 3 || to == 3) {
        EXPECT_EQ(ConversionFactor(from, to, "F/L2^2"), 1) << from << " to " << to;
      }
    }
  }
}

TEST(Units, ConvertedValuesShowAsTheirDefinitionsAndComeBack) {
  struct Case {
    long double english;
    const char* dimension;
    const char* si; // at the ten digits a field shows
  } cases[] = {
      {24, "L1", "609.6"},              // 24 in
      {40, "L2", "12.192"},             // 40 ft
      {29000000, "F/L^2", "199947961.5"}, // 29,000,000 psi: x 6.894757293168361 kPa
      {0.5L, "F1/L2^2", "23.94012949"}, // 0.5 ksf: x 4.4482216152605 / 0.3048^2 = 47.88025898 kPa per ksf
      {120, "F/L2^3", "18.85049566"},   // 120 pcf: x 0.1570874638
  };
  for (const Case& c : cases) {
    const long double si = c.english * ConversionFactor(1, 2, c.dimension);
    EXPECT_EQ(FormatGeneral(si, kFieldDigits), c.si) << c.dimension;
    const long double back = si * ConversionFactor(2, 1, c.dimension);
    EXPECT_NEAR(D(back / c.english), 1.0, 1e-15) << c.dimension;
  }
}

TEST(Units, TermWithoutTokenDigitTakesItsExponent) {
  // A square metre in square inches: 1 / 0.0254^2 = 1550.0031.
  EXPECT_NEAR(D(ConversionFactor(2, 1, "L^2")), 1550.0031, 0.00005);
  EXPECT_EQ(UnitFactor("L^2"), kMPerIn * kMPerIn);
  EXPECT_EQ(UnitFactor("F^2"), kKNPerLbf * kKNPerLbf);
  EXPECT_EQ(ConversionFactor(1, 2, "F/L^2"), kKNPerLbf / (kMPerIn * kMPerIn));
}

TEST(Units, SideFactors) {
  EXPECT_EQ(UnitFactor(""), 1);
  EXPECT_EQ(UnitFactor("F0"), kKNPerLbf);
  EXPECT_EQ(UnitFactor("F3"), kKNPerLbf); // no F3: counts as F0
  EXPECT_EQ(UnitFactor("L0"), kMPerIn);
  EXPECT_EQ(UnitFactor("F1^2*L2"), 4.4482216152605L * 4.4482216152605L * kMPerFt);
  EXPECT_EQ(UnitFactor("F1.L2^2"), 4.4482216152605L * kMPerFt * kMPerFt);
  // Masses: 1 lbf s^2/in = 4.4482216152605 N / 0.0254 m = 175.1268352 kg; a slug
  // (lbf s^2/ft) = 4.4482216152605 N / 0.3048 m = 14.59390294 kg.
  EXPECT_NEAR(D(UnitFactor("F4")), 0.1751268352, 1e-10);
  EXPECT_NEAR(D(UnitFactor("F6")), 0.01459390294, 1e-11);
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
