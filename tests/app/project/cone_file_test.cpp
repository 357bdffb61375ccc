#include "app/project/cone_file.h"

#include <gtest/gtest.h>

#include "app/project/word_reader.h"

namespace korva {
namespace {

TEST(ConeFile, WithoutPointsOneLine) {
  EXPECT_EQ(ConeFileText(1, {}), " 1 0\r\n");
  EXPECT_EQ(ConeFileText(2, {}), " 2 0\r\n");
}

TEST(ConeFile, ThreeSignificantDigitsAndEnglishValuesInPoundsPerSquareFoot) {
  EXPECT_EQ(ConeFileText(1, {{12.34L, 4.67L}, {0, 0.5L}, {100, 250}}),
            " 1 3\r\n"
            "  1.23E+01  4.67E+03\r\n"
            "  0.00E+00  5.00E+02\r\n"
            "  1.00E+02  2.50E+05\r\n");
  EXPECT_EQ(ConeFileText(2, {{12.5L, 4000}}), " 2 1\r\n  1.25E+01  4.00E+03\r\n");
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
