/*
 * Builds the text of the wave-equation driveability input file from a pile and a resistance
 * profile. The file is a fixed template of CR LF lines in which only a few fields vary. These are
 * the title and unit flag on the first line, then the pile's length, area, modulus, unit weight
 * and perimeter. After them come one line per profile point and four lines at a quarter, half,
 * three quarters and all of the pile length. Numbers are written in exponent notation with three
 * significant digits.
 */
#include "app/project/driveability_file.h"

#include "app/project/exponent_format.h"

namespace korva {
namespace {

constexpr const char* kEnd = "\r\n";

// Unit weight of the pile material by pile type, lb/ft3 and kN/m3.
struct TUnitWeight {
  long double english, si;
};
// Any pile type other than 2 and 3 takes the steel weight, including types out of range.
TUnitWeight UnitWeight(int pileType) {
  if (pileType == 2) return {50, 7.9};     // timber
  if (pileType == 3) return {150, 23.56};  // precast concrete
  return {492, 77.28};                     // steel
}

std::string E32(long double value) { return FormatExponent(value, 3, 2); }
std::string E31(long double value) { return FormatExponent(value, 3, 1); }

} // namespace

long double CircularDriveabilityArea(int unitSystem, long double outsideDiameter, long double insideDiameter) {
  const long double area = 0.7854L * (outsideDiameter * outsideDiameter - insideDiameter * insideDiameter);
  // SI diameters in millimetres give mm2, which is divided by 100 for cm2; English inches give in2
  // directly.
  return unitSystem == 1 ? area : area / 100;
}

std::string DriveabilityFileText(const TDriveabilityPile& pile, const TResistanceProfile& profile) {
  const bool english = pile.unitSystem == 1;
  // The last point's depth is taken as the pile length, and an empty profile gives a length of 0.
  const long double length = profile.empty() ? 0 : profile.back().depth;
  const TUnitWeight weight = UnitWeight(pile.pileType);
  std::string t;
  // The title runs straight into the template text with no separator; the last flag is 1 for
  // English and 0 for SI.
  t += pile.title + "GRLWeap Driviability file VER. 2  VER. 1994 1 " + (english ? "1" : "0") + kEnd;
  t += "-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000";
  t += kEnd;
  t += std::string("   32.1700   32.1700") + kEnd;
  t += std::string("      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00") + kEnd;
  t += std::string("   3600.00    207.00    0.0000    0.5000    3.0000         0") + kEnd;
  // The modulus is written divided by 1000, so 29,000,000 lb/in2 becomes 2.90E+04.
  t += "  " + E32(length) + "  " + E32(pile.area) + "  " + E32(pile.elasticModulus / 1000) + "  " +
       E32(english ? weight.english : weight.si) + "  " + E32(pile.perimeter) + "     4.000     1.000     0.010" + kEnd;
  for (int i = 0; i < 2; ++i)
    t += std::string("     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000") + kEnd;
  for (int i = 0; i < 2; ++i) t += std::string("    0.0000    0.0000    0.0000    0.0000") + kEnd;
  // The tail of each point line depends on the unit system but is the same for every point.
  const char* pointTail = english ? "   0.100   0.600   0.200   0.150   2.000    6.56    1.00"
                                  : "   2.540   5.000   0.160   0.500   1.000    1.50    1.00";
  for (const TResistancePoint& p : profile)
    t += " " + E31(p.depth) + " " + E31(p.unitSkinFriction) + " " + E31(p.tipResistance) + pointTail + kEnd;
  for (int i = 0; i < 2; ++i)
    t += std::string("  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000") + kEnd;
  for (long double f : {0.25L, 0.5L, 0.75L, 1.0L})
    t += "  " + E32(f * length) + "      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000" + kEnd;
  t += std::string("      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000") + kEnd;
  return t;
}

} // namespace korva
