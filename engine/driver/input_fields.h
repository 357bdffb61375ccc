// The fields of the project data file and the cone data file, each with the
// range it takes: the window program's field and grid-column ranges, and the
// limits within which the analysis's methods describe a pile in soil. One
// table serves the input check before every analysis, `korva check`, the
// writers of the files and the window program's dialogs.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>

namespace korva {

// One key per field; a field of the soil rows, the method flags, the extra
// t-z depths, the cross-section rows and the cone points stands for all of
// its rows.
enum class InputField : int {
  // Record 4.
  UnitSystem, PrintIncrement,
  // Record 5.
  Perimeter, TipArea, OutsideDiameter, InsideDiameter, ElasticModulus, TotalLength, StickUp,
  // Record 6.
  EndSectionLength, EndSectionInsideDiameter,
  // Record 7.
  ZeroFrictionLength, Increment, PileType, TaperAngle, LoadTransferMethod, OffshoreSwitch, ReducedFactorsSwitch,
  // Record 8.
  MethodFlag,
  // Record 9.
  ProfileBottom, ConstantArea,
  // Record 10, every soil row.
  Depth, SoilType, LateralEarthPressure, UnitWeight, FrictionAngle, BearingCapacityFactor, MaxSideFriction,
  MaxEndBearing, UndrainedShearStrength, RemoldedShearStrength, BlowCount, YieldStressRatio, PlasticityIndex,
  ConeTipResistance, UserSkinFriction, UserEndBearing, SideFrictionFactor, EndBearingFactor,
  // Records 11 to 18.
  ExtraTzSwitch, ExtraTzDepth, LoadingType, TensionFactor, ClayCondition, PlugOption, AreaOption,
  SectionDistance, SectionArea, CriticalDepthOption, CriticalDepth,
  // Record 19, the Unified CPT-based method.
  UnifiedMethodFlag, UnifiedInterfaceAngle, UnifiedClayFactor,
  // The cone data file.
  ConeUnitSystem, ConeDepth, ConeResistance,
};

// Where a field stands and what it takes. Values are in the units of the
// file, which are the units the window program shows in the project's
// system (lb/ft2 or kPa for a stress).
struct FieldRange {
  InputField field;
  int record;             // record number in its file; a cone point's record is its point number + 1
  const char* recordName; // "pile section"; for a field of many rows, the row's name ("soil row")
  const char* name;       // "outside diameter"
  const char* units;      // the window program's dimension string ("L1", "F/L2^2"), "" for none
  double min, max;        // the range; max is infinite where only finiteness bounds it
  bool aboveMin;          // the analysis needs the value above min, not at it (a dimension)
  bool whole;             // a code or a count: a whole number
};

// Every field, in the order of the files.
std::span<const FieldRange> inputFields();
const FieldRange& inputField(InputField field);

// Whether the files themselves take the value: finite, whole where a code,
// and within [min, max]. Empty, or the message for the value ("Entry must
// be between 1 and 500."). The writers of the files refuse what fails this.
std::optional<std::string> rangeProblem(InputField field, double value);

// The same and, for a dimension, a value above min: what the analysis takes.
std::optional<std::string> analysisRangeProblem(InputField field, double value);

// The range with min itself excluded: a value that must be given, where 0
// otherwise stands for none (the perimeter of a noncircular pile).
std::optional<std::string> aboveMinProblem(InputField field, double value);

// A value in a notation and precision of std::to_chars, for messages.
std::string formattedValue(double value, std::chars_format format, int precision);
// A value as the messages show it, to 15 significant digits.
std::string shownValue(double value);

} // namespace korva
