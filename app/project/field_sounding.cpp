#include "app/project/field_sounding.h"

#include <algorithm>
#include <cmath>

#include "app/project/cpt_readings.h"
#include "common/limits.h"
#include "components/entry/general_format.h"
#include "components/entry/units.h"

namespace korva {
namespace {

struct UnitFactor {
  std::string_view unit;
  long double factor;
};

// The units field files give depth and cone resistance in: GEF columns in m
// and MPa (or kPa), AGS4 fields in m and MN/m2 (or kPa).
constexpr UnitFactor kDepthUnits[] = {{"m", 1}};
constexpr UnitFactor kStressUnits[] = {{"MPa", 1000},  {"MN/m2", 1000}, {"MN/m\xC2\xB2", 1000},
                                       {"kPa", 1},     {"kN/m2", 1},    {"kN/m\xC2\xB2", 1}};

template <std::size_t N>
long double factorOf(const UnitFactor (&units)[N], std::string_view unit) {
  for (const UnitFactor& u : units)
    if (u.unit == unit) return u.factor;
  return 0;
}

std::string depthText(long double metres) { return FormatGeneral(metres, 6) + " m"; }

// Depths written negative downwards (every depth at most 0) turn into depths
// below the surface; depths of both signs are refused at the first reading
// whose sign differs from the first one's.
bool negativeDownwards(const TFieldSounding& sounding) {
  const TFieldReading* first = nullptr;
  for (const TFieldReading& r : sounding.readings) {
    if (r.depth == 0) continue;
    if (!first) first = &r;
    else if ((r.depth < 0) != (first->depth < 0))
      throw ECptReadError(r.line, sounding.depthItem,
                          "Depths of both signs: " + depthText(r.depth) + " here, " + depthText(first->depth) +
                              " on line " + std::to_string(first->line) + ".",
                          FormatGeneral(r.depth, 6));
  }
  return first && first->depth < 0;
}

} // namespace

void TFieldSounding::Skip(const std::string& why, int line) {
  auto rows = std::find_if(skipped.begin(), skipped.end(), [&](const TSkippedRows& s) { return s.why == why; });
  if (rows == skipped.end()) rows = skipped.insert(skipped.end(), {why, 0, line});
  ++rows->count;
}

void TFieldSounding::Keep(long double depthMetres, long double qcKiloPascals, int line) {
  if (readings.size() >= kMaxFieldReadings)
    throw ECptReadError(line, 0, "The file holds more than " + GroupedCount(kMaxFieldReadings) + " readings.");
  if (!(std::fabs(depthMetres) <= kMaxFieldValue && std::fabs(qcKiloPascals) <= kMaxFieldValue))
    throw ECptReadError(line, 0, "A depth or cone resistance beyond 1E+12 m or kPa is no reading.");
  readings.push_back({depthMetres, qcKiloPascals, line});
}

long double MetresPerDepthUnit(std::string_view unit) { return factorOf(kDepthUnits, unit); }
long double KiloPascalsPerStressUnit(std::string_view unit) { return factorOf(kStressUnits, unit); }

TConeImport ConePointsOfSounding(const TFieldSounding& sounding, int unitSystem) {
  const std::vector<TFieldReading>& readings = sounding.readings;
  if (readings.size() < 2)
    throw ECptReadError(0, 0, "The file holds " + std::to_string(readings.size()) +
                                  (readings.size() == 1 ? " reading" : " readings") +
                                  " of depth and cone resistance; at least 2 are needed.");
  TConeImport result;
  const long double sign = negativeDownwards(sounding) ? -1 : 1;
  if (sign < 0) result.notes.push_back("depths given negative downwards: taken as depths below the surface");
  for (std::size_t i = 1; i < readings.size(); ++i) {
    const TFieldReading& before = readings[i - 1];
    if (sign * readings[i].depth <= sign * before.depth)
      throw ECptReadError(readings[i].line, sounding.depthItem,
                          "The depth is not below the depth on line " + std::to_string(before.line) + " (" +
                              depthText(before.depth) + ").",
                          FormatGeneral(readings[i].depth, 6));
  }

  // The project holds depth in ft or m and Qc in ksf or kPa.
  const long double depthFactor = ConversionFactor(kSIUnits, unitSystem, "L2");
  const long double qcFactor = ConversionFactor(kSIUnits, unitSystem, "F1/L2^2");
  // Consecutive groups of k = ceil(n / 1000) readings, each one point at the
  // mean depth and mean Qc of its group; the last group takes what is left.
  const std::size_t n = readings.size();
  const std::size_t k = (n + kMaxConePoints - 1) / kMaxConePoints;
  for (std::size_t start = 0; start < n; start += k) {
    const std::size_t end = std::min(n, start + k);
    long double depth = 0, qc = 0;
    for (std::size_t i = start; i < end; ++i) {
      depth += readings[i].depth;
      qc += readings[i].qc;
    }
    const long double size = static_cast<long double>(end - start);
    result.points.push_back({sign * depth / size * depthFactor, qc / size * qcFactor});
  }
  if (k > 1)
    result.notes.push_back(GroupedCount(n) + " readings averaged in groups of " +
                           std::to_string(k) + " into " + GroupedCount(result.points.size()) +
                           " points");
  for (const TSkippedRows& rows : sounding.skipped)
    result.notes.push_back(GroupedCount(rows.count) +
                           (rows.count == 1 ? " row skipped, on line " : " rows skipped, the first on line ") +
                           std::to_string(rows.firstLine) + ": " + rows.why);
  result.notes.insert(result.notes.end(), sounding.notes.begin(), sounding.notes.end());
  return result;
}

std::string GroupedCount(std::size_t count) {
  std::string digits = std::to_string(count);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

} // namespace korva
