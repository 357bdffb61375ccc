/*
 * Before an analysis, checks whether a tapered pile would narrow to a negative diameter at its
 * tip, and if so reports the largest angle that would keep it non-negative. The check applies only
 * when MethodFlags[1] is 1, the pile type is one of the four tapered types, and the angle is
 * positive; otherwise the pile passes.
 */
#include "app/project/taper_check.h"

#include <charconv>
#include <cmath>

#include "app/project/program_data.h"

namespace korva {
namespace {

// The test converts degrees and radians with this constant both ways.
constexpr long double kRadiansPerDegree = 0.01745L;

bool IsTaperedType(int pileType) { return pileType == 2 || pileType == 4 || pileType == 5 || pileType == 7; }

std::string ThreeDecimals(long double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  // If formatting fails, the value shows as "0.000".
  return ec == std::errc() ? std::string(buffer, end) : "0.000";
}

} // namespace

TTaperCheck CheckTaperAngle(const TProgramData& project) {
  const long double angle = project.TaperAngle;
  // A NaN angle fails the angle > 0 test, so it passes.
  if (project.MethodFlags[1] != 1 || !IsTaperedType(project.PileType) || !(angle > 0)) return {};
  const long double diameter = project.OutsideDiameter;
  // Pile length is scaled by 12 under unit system 1 and by 1000 otherwise before it is compared
  // with the diameter.
  const long double length = project.PileLength * (project.UnitSystem == 1 ? 12 : 1000);
  // The tip diameter is D − 2·L·tan(angle). Example: D 12, L 480 and 1 degree give 12 −
  // 2·480·0.01745 ≈ −4.75, so the pile fails.
  if (diameter - 2 * length * std::tan(angle * kRadiansPerDegree) >= 0) return {};
  // The angle at which the tip diameter is exactly zero: atan(6/480) / 0.01745 ≈ 0.716 degrees for
  // the example.
  const long double largest = std::atan((diameter / 2) / length) / kRadiansPerDegree;
  return {false, "Taper angle is large since it generates a negative diameter at tip of pile.\n"
                 "Taper angle should be smaller than " + ThreeDecimals(largest) + " degrees.\n"
                 "Please check input data "};
}

} // namespace korva
