// A cone penetration sounding as a field file gives it (GEF or AGS4), turned
// into the project's cone points: the readings in metres and kPa, each with
// the line it came from, become points in the project's units (ft and ksf,
// or m and kPa). Depths written negative downwards are taken as depths below
// the surface; depths must increase; a sounding of more readings than the
// analysis holds is averaged in groups, never cut short.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/project/project_tables.h"

namespace korva {

// A field file holding more readings than this is refused before they are
// kept (a sounding at 1 mm spacing over 100 m has 100,000).
inline constexpr std::size_t kMaxFieldReadings = 100000;
// No depth (m) or cone resistance (kPa) comes near this; refusing beyond it
// keeps every sum and every value written for the analysis finite.
inline constexpr long double kMaxFieldValue = 1E12L;

// One reading of depth and cone resistance and the line of the file it is on.
struct TFieldReading {
  long double depth = 0; // m, below the surface
  long double qc = 0;    // kPa
  int line = 0;
};

// Rows of the file that were passed over, and why.
struct TSkippedRows {
  std::string why;
  std::size_t count = 0;
  int firstLine = 0;
};

struct TFieldSounding {
  std::vector<TFieldReading> readings; // in the file's order
  int depthItem = 0;                   // the depth's column or field on each line, from 1
  std::vector<TSkippedRows> skipped;
  std::vector<std::string> notes; // what else the user is told about the file

  // Counts a row passed over for `why` on `line`.
  void Skip(const std::string& why, int line);
  // Keeps a reading; refused (at `line`) beyond kMaxFieldReadings or with a
  // value beyond kMaxFieldValue.
  void Keep(long double depthMetres, long double qcKiloPascals, int line);
};

// What a cone file gives the project: its points, and lines that tell the
// user what was averaged, skipped or taken as given.
struct TConeImport {
  std::vector<ConePoint> points; // depth ft or m, Qc ksf or kPa
  std::vector<std::string> notes;
};

// The metres in one depth unit of a field file, and the kPa in one stress
// unit; 0 for a unit these files are not read in.
long double MetresPerDepthUnit(std::string_view unit);
long double KiloPascalsPerStressUnit(std::string_view unit);

// The units the messages name as accepted.
inline constexpr const char* kDepthUnitsText = "m";
inline constexpr const char* kStressUnitsText = "MPa, MN/m2 or kPa";

// The sounding as the project's cone points (unit system 1 English, 2 SI).
// Throws ECptReadError, with the line, for fewer than two readings, depths of
// both signs, or a depth not below the one before.
TConeImport ConePointsOfSounding(const TFieldSounding& sounding, int unitSystem);

// A count with its thousands grouped: 2,504.
std::string GroupedCount(std::size_t count);

} // namespace korva
