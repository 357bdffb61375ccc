#include "app/project/cone_file.h"

#include "app/project/exponent_format.h"
#include "app/project/read_place.h"
#include "app/project/word_reader.h"

namespace korva {
namespace {

constexpr long double kPoundsPerKip = 1000;

} // namespace

std::string ConeFileText(int unitSystem, const std::vector<ConePoint>& points) {
  const bool english = unitSystem == 1;
  std::string text = std::string(" ") + (english ? "1" : "2") + " " + std::to_string(points.size()) + "\r\n";
  for (const ConePoint& p : points) {
    text += "  " + FormatExponent(p.depth, 3, 2) + "  " + FormatExponent(english ? p.qc * kPoundsPerKip : p.qc, 3, 2) +
            "\r\n";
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
