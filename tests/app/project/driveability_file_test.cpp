/*
 * Tests DriveabilityFileText, which writes a pile and a resistance profile as a fixed-layout
 * driveability file, and FormatExponent, which prints its exponent fields. As the line counts
 * show, the file is ten header lines, one line per profile point, two fixed lines, four lines at a
 * quarter, half, three quarters and all of the pile length, and a closing line, 17 lines plus the
 * points. The length is the last profile depth, zero with no profile; the unit weight follows the
 * pile type and unit system, and the area and perimeter come from the pile as given.
 */
#include "app/project/driveability_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/project/exponent_format.h"

namespace korva {
namespace {

// Splits on CR LF and fails the test if any text is left after the last CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

TEST(ExponentFormat, ThreeDigitsWithTheExponentWidthAsked) {
  struct Case {
    long double value;
    int exponentDigits;
    const char* text;
  } cases[] = {
      {12.5L, 2, "1.25E+01"},   {12.34L, 2, "1.23E+01"},   {0, 2, "0.00E+00"},      {-0.0L, 2, "0.00E+00"},
      {-4670, 2, "-4.67E+03"},  {0.000123L, 2, "1.23E-04"}, {1.5e120L, 2, "1.50E+120"}, {123, 1, "1.23E+2"},
      {0, 1, "0.00E+0"},        {0.05L, 1, "5.00E-2"},      {9.999L, 2, "1.00E+01"},
  };
  // Three significant digits; rounding can carry into the exponent (9.999 gives 1.00E+01),
  // negative zero prints without a sign, and the exponent grows past the width asked for (1.5e120
  // gives E+120).
  for (const Case& c : cases) EXPECT_EQ(FormatExponent(c.value, 3, c.exponentDigits), c.text) << c.text;
}

TDriveabilityPile SteelPipe() {
  TDriveabilityPile pile;
  pile.title = "New Pile";
  pile.unitSystem = 1;
  pile.pileType = 1;
  // 0.7854 * (24² - 23²) = 0.7854 * 47 = 36.91 in².
  pile.area = CircularDriveabilityArea(1, 24, 23);
  pile.elasticModulus = 29000000;
  // The perimeter in feet: 3.1416 * 24 in / 12 = 6.28 ft.
  pile.perimeter = 3.1416L * 24 / 12;
  return pile;
}

TEST(DriveabilityFile, SteelPipeLineSixFromTheProfileAndSection) {
  TResistanceProfile profile;
  // Eleven points at depths 0 to 50 in steps of 5, so the pile is 50 long and its quarter lines
  // are at 12.5, 25, 37.5 and 50.
  for (int i = 0; i <= 10; ++i) profile.push_back({5.0L * i, 0.1L * i, 2.0L * i});
  const std::vector<std::string> lines = Lines(DriveabilityFileText(SteelPipe(), profile));
  // 10 header lines, 11 point lines, 2 fixed lines, 4 quarter-length lines and 1 closing line.
  ASSERT_EQ(lines.size(), 10u + 11u + 2u + 4u + 1u);
  EXPECT_EQ(lines[0], "New PileGRLWeap Driviability file VER. 2  VER. 1994 1 1");
  // 0.7854 (24^2 - 23^2) = 36.91 in2, 29,000 ksi, steel 492 pcf, 75.40 in = 6.28 ft.
  EXPECT_EQ(lines[5], "  5.00E+01  3.69E+01  2.90E+04  4.92E+02  6.28E+00     4.000     1.000     0.010");
  // The point with i = 3: depth 15, 0.3 and 6 with one-digit exponents, then the constants the
  // template gives each English point.
  EXPECT_EQ(lines[10 + 3], " 1.50E+1 3.00E-1 6.00E+0   0.100   0.600   0.200   0.150   2.000    6.56    1.00");
  EXPECT_EQ(lines[23], "  1.25E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");
  EXPECT_EQ(lines[26], "  5.00E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");
}

TEST(DriveabilityFile, WithoutProfileTheTemplateAloneAndZeroLength) {
  TDriveabilityPile pile = SteelPipe();
  const std::string text = DriveabilityFileText(pile, {});
  const std::vector<std::string> lines = Lines(text);
  // 17 lines with no profile points; the length, and so every quarter depth, is 0.
  ASSERT_EQ(lines.size(), 10u + 2u + 4u + 1u);
  EXPECT_EQ(lines[5].substr(0, 10), "  0.00E+00");
  EXPECT_EQ(lines[9], "    0.0000    0.0000    0.0000    0.0000");
  EXPECT_EQ(lines[10], "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000");
  for (int i = 12; i < 16; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)].substr(0, 10), "  0.00E+00");
  EXPECT_EQ(text,
            "New PileGRLWeap Driviability file VER. 2  VER. 1994 1 1\r\n"
            "-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000\r\n"
            "   32.1700   32.1700\r\n"
            "      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00\r\n"
            "   3600.00    207.00    0.0000    0.5000    3.0000         0\r\n"
            "  0.00E+00  3.69E+01  2.90E+04  4.92E+02  6.28E+00     4.000     1.000     0.010\r\n"
            "     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000\r\n"
            "     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000\r\n"
            "    0.0000    0.0000    0.0000    0.0000\r\n"
            "    0.0000    0.0000    0.0000    0.0000\r\n"
            "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000\r\n"
            "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000\r\n"
            "  0.00E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
            "  0.00E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
            "  0.00E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
            "  0.00E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
            "      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n");
}

TEST(DriveabilityFile, UnitWeightByPileTypeAndSystem) {
  struct Case {
    int unitSystem, pileType;
    const char* weight;
  } cases[] = {{1, 1, "4.92E+02"}, {1, 6, "4.92E+02"}, {1, 3, "1.50E+02"}, {1, 2, "5.00E+01"},
               {2, 2, "7.90E+00"}, {2, 3, "2.36E+01"}, {2, 7, "7.73E+01"}};
  for (const Case& c : cases) {
    TDriveabilityPile pile = SteelPipe();
    pile.unitSystem = c.unitSystem;
    pile.pileType = c.pileType;
    const std::vector<std::string> lines = Lines(DriveabilityFileText(pile, {}));
    EXPECT_EQ(lines[5].substr(30, 10), std::string("  ") + c.weight) << c.unitSystem << " " << c.pileType;
  }
}

TEST(DriveabilityFile, SiHeaderPointTemplateAndAreaInSquareCentimetres) {
  TDriveabilityPile pile = SteelPipe();
  pile.unitSystem = 2;
  pile.title = "Pile";
  // The SI header ends in 1 0 instead of 1 1, and the SI point template carries its own constants
  // after the three values.
  const std::vector<std::string> lines = Lines(DriveabilityFileText(pile, {{10, 20, 300}}));
  EXPECT_EQ(lines[0], "PileGRLWeap Driviability file VER. 2  VER. 1994 1 0");
  EXPECT_EQ(lines[10], " 1.00E+1 2.00E+1 3.00E+2   2.540   5.000   0.160   0.500   1.000    1.50    1.00");
  // 610 mm outside, 0 inside: 0.7854 * 610^2 mm2 = 2922.47 cm2.
  EXPECT_NEAR(static_cast<double>(CircularDriveabilityArea(2, 610, 0)), 2922.4734, 1e-9);
}

} // namespace
} // namespace korva
