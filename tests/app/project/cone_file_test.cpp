#include "app/project/cone_file.h"

#include <gtest/gtest.h>

#include "app/project/word_reader.h"

namespace korva {
namespace {

TEST(ConeFile, WithoutPointsOneLine) {
  EXPECT_EQ(ConeFileText(1, {}), " 1 0\r\n");
  EXPECT_EQ(ConeFileText(2, {}), " 2 0\r\n");
}

TEST(ConeFile, FewestDigitsFromThreeToSixAndEnglishValuesInPoundsPerSquareFoot) {
  // Each number takes the fewest significant digits, at least 3, that give it
  // to 6: 4.67 ksf is 4670 lb/ft2 = 4.67E+03; 12.34 needs 4 digits.
  EXPECT_EQ(ConeFileText(1, {{12.34L, 4.67L}, {0, 0.5L}, {100, 250}}),
            " 1 3\r\n"
            "  1.234E+01  4.67E+03\r\n"
            "  0.00E+00  5.00E+02\r\n"
            "  1.00E+02  2.50E+05\r\n");
  EXPECT_EQ(ConeFileText(2, {{12.5L, 4000}}), " 2 1\r\n  1.25E+01  4.00E+03\r\n");
  // 14000 / 3 = 4666.666..., to 6 digits 4666.67; 12.3456789 to 6 digits
  // 12.3457; 9.9999996 rounds to 10.0000 and needs no more than 3; 0.01 m
  // steps keep their own depths (10.01, 10.02 would both be 1.00E+01 in 3).
  EXPECT_EQ(ConeFileText(2, {{12.3456789L, 14000.0L / 3}, {9.9999996L, -0.5L}, {10.01L, 0.0001234567L}}),
            " 2 3\r\n"
            "  1.23457E+01  4.66667E+03\r\n"
            "  1.00E+01  -5.00E-01\r\n"
            "  1.001E+01  1.23457E-04\r\n");
}

TEST(ConeFile, AFileOfThreeDigitsSavesByteIdentical) {
  // English values go through ksf (/ 1000) and back (* 1000): rounding to 6
  // digits absorbs what the division leaves.
  const std::pair<int, std::string> files[] = {
      {1, " 1 3\r\n  1.00E+00  4.67E+03\r\n  2.00E+00  9.42E+02\r\n  3.33E+00  1.13E+04\r\n"},
      {2, " 2 2\r\n  1.23E+01  5.33E+03\r\n  4.50E+01  2.60E+04\r\n"}};
  for (const auto& [system, text] : files) {
    TWordReader reader = TWordReader::fromText(text);
    EXPECT_EQ(ConeFileText(system, ReadConeFile(reader, system).points), text);
  }
}

TEST(ConeFile, ReadsBackIntoTheProjectsUnits) {
  TWordReader english = TWordReader::fromText(ConeFileText(1, {{12.5L, 4.67L}, {20, 12}}));
  const TConeFile a = ReadConeFile(english, 1);
  EXPECT_EQ(a.unitCode, 1);
  ASSERT_EQ(a.points.size(), 2u);
  EXPECT_DOUBLE_EQ(static_cast<double>(a.points[0].qc), 4.67);
  EXPECT_DOUBLE_EQ(static_cast<double>(a.points[1].depth), 20);
  TWordReader si = TWordReader::fromText(" 2 1\r\n  1.25E+01  4.00E+03\r\n");
  EXPECT_DOUBLE_EQ(static_cast<double>(ReadConeFile(si, 2).points[0].qc), 4000);
}

TEST(ConeFile, RefusesWhatDoesNotRead) {
  struct Case {
    std::string text, start;
  } cases[] = {
      {" 1 1001\r\n", "Error on Line 1 Item 2\n"}, // more points than the analysis holds, refused before reading them
      {" 1 -1\r\n", "Error on Line 1 Item 2\n"},
      {" 1 2\r\n 1 2\r\n 3 x\r\n", "Error on Line 3 Item 2\n"},
      {" 1 2\r\n 1 2\r\n", "This file either invalid or incomplete."},
  };
  for (const Case& c : cases) {
    TWordReader reader = TWordReader::fromText(c.text);
    try {
      ReadConeFile(reader, 1);
      ADD_FAILURE() << c.text;
    } catch (const EInOutError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.start, 0), 0u) << e.what();
    }
  }
}

} // namespace
} // namespace korva
