#include "app/project/cone_file.h"

#include "app/project/exponent_format.h"
#include "app/project/read_place.h"
#include "app/project/word_reader.h"

namespace korva {
namespace {

constexpr long double kPoundsPerKip = 1000;

// Exponent notation with the fewest significant digits, from 3 up to 6, that
// keep the value to 6 significant digits: 4670 is 4.67E+03 as it always was,
// 12.34 is 1.234E+01 and 4666.667 is 4.66667E+03, so readings 1 cm apart
// keep their own depths.
std::string ConeNumber(long double value) {
  constexpr std::size_t kLeastDigits = 3, kMostDigits = 6;
  std::string text = FormatExponent(value, kMostDigits, 2);
  const std::size_t e = text.find('E');
  // "d." and the digits after the point: the sign, if any, comes first.
  const std::size_t least = (text[0] == '-' ? 1 : 0) + 2 + (kLeastDigits - 1);
  std::size_t end = e;
  while (end > least && text[end - 1] == '0') --end;
  return text.erase(end, e - end);
}

} // namespace

std::string ConeFileText(int unitSystem, const std::vector<ConePoint>& points) {
  const bool english = unitSystem == 1;
  std::string text = std::string(" ") + (english ? "1" : "2") + " " + std::to_string(points.size()) + "\r\n";
  for (const ConePoint& p : points) {
    text += "  " + ConeNumber(p.depth) + "  " + ConeNumber(english ? p.qc * kPoundsPerKip : p.qc) + "\r\n";
  }
  return text;
}

TConeFile ReadConeFile(TWordReader& reader, int unitSystem) {
  TConeFile cone;
  cone.unitCode = reader.ReadInteger();
  const int count = ReadCount(reader, kMaxConePoints, "number of cone points");
  cone.points.resize(static_cast<size_t>(count));
  for (ConePoint& p : cone.points) {
    p.depth = reader.ReadReal();
    p.qc = reader.ReadReal();
    if (unitSystem == 1) p.qc /= kPoundsPerKip;
  }
  return cone;
}

} // namespace korva
