#include "driver/input_fields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/limits.h"
#include "common/unified_parameters.h"

namespace korva {
namespace {

using F = InputField;

constexpr double kNone = std::numeric_limits<double>::infinity(); // no bound but finiteness

// The limits chosen where no dialog sets one, each as loose as the methods allow.
// USACE's Nq chart, the longest friction-angle chart of the methods, ends at 50 degrees.
constexpr double kMostFrictionAngle = 50;
// Tapered piles narrow by 2 degrees at most (Nordlund's charts end there);
// the tip-diameter rule bounds a real pile long before this.
constexpr double kMostTaperAngle = 45;
// API asks for Ko of 0.8 or 1; no soil's earth pressure coefficient comes near 10.
constexpr double kMostEarthPressure = 10;
// API gives Nq from 8 to 50; the USACE and FHWA charts end at 415 and 475.
constexpr double kMostBearingFactor = 1000;
// Above steel's 490 lb/ft3 and 77 kN/m3, in either system.
constexpr double kMostUnitWeight = 1000;
// 10,000,000 lb/ft2 (480 MPa) or kPa: above the strength of any soil or rock.
constexpr double kMostStress = 1.0e7;
// Diamond's modulus is about 1.2E+9 kPa (1.7E+8 lb/in2).
constexpr double kMostModulus = 1.0e10;
// A yield stress ratio of 100 and a plasticity index of 1000 % are beyond any
// clay. A negative plasticity index stands for none entered: the offshore
// methods report it as missing and go on.
constexpr double kMostYieldStressRatio = 100;
constexpr double kMostPlasticityIndex = 1000;
// Resistance factors scale a resistance, as the tension factor does; its
// dialog takes up to 10.
constexpr double kMostFactor = 10;

// The Control Options dialog's ranges: the increment length, the print interval.
constexpr double kLeastIncrement = 0.000001, kMostIncrement = 500;
// No depth of an analysis lies below 500 segments of the longest increment:
// the deepest a depth of the pile or of the cone data need be. (The soil
// rows, the profile bottom and the pile length are bounded by the run's own
// stops: a profile that does not reach two diameters below the tip, more
// than 500 segments.)
constexpr double kDeepest = kMaxSegments * kMostIncrement;
constexpr double kMostPrintIncrement = 500;
// The Computation Methods dialog's range of the reduction factor for tension loading.
constexpr double kLeastTensionFactor = 0.001, kMostTensionFactor = 10;
// The Computation Methods dialog's ranges of the Unified method's parameters
// are those of common/unified_parameters.h.
// The sand table's blow-count column.
constexpr double kMostBlowCount = 100;

constexpr const char* kControl = "control integers";
constexpr const char* kSection = "pile section";
constexpr const char* kEndSection = "lower end section";
constexpr const char* kOptions = "options";
constexpr const char* kSoilRow = "soil row";
constexpr const char* kUnified = "Unified CPT-based method";

constexpr std::array kFields = {
    FieldRange{F::UnitSystem, 4, kControl, "unit system code", "", 1, 2, false, true},
    FieldRange{F::PrintIncrement, 4, kControl, "print increment", "", 1, kMostPrintIncrement, false, true},
    FieldRange{F::Perimeter, 5, kSection, "perimeter", "L1", 0, kNone, false, false},
    FieldRange{F::TipArea, 5, kSection, "tip area", "L\xC2\xB2", 0, kNone, false, false},
    FieldRange{F::OutsideDiameter, 5, kSection, "outside diameter", "L1", 0, kNone, false, false},
    FieldRange{F::InsideDiameter, 5, kSection, "inside diameter", "L1", 0, kNone, false, false},
    FieldRange{F::ElasticModulus, 5, kSection, "elastic modulus", "F/L\xC2\xB2", 0, kMostModulus, true, false},
    FieldRange{F::TotalLength, 5, kSection, "total pile length", "L2", 0, kNone, true, false},
    FieldRange{F::StickUp, 5, kSection, "pile stick-up length", "L2", 0, kNone, false, false},
    FieldRange{F::EndSectionLength, 6, kEndSection, "length of the lower end section", "L2", 0, kDeepest, false,
               false},
    FieldRange{F::EndSectionInsideDiameter, 6, kEndSection, "inside diameter of the lower end section", "L1", 0, kNone,
               false, false},
    FieldRange{F::ZeroFrictionLength, 7, kOptions, "zero-friction length", "L2", 0, kNone, false, false},
    FieldRange{F::Increment, 7, kOptions, "computation increment", "L2", kLeastIncrement, kMostIncrement, false, false},
    FieldRange{F::PileType, 7, kOptions, "pile type", "", 1, 7, false, true},
    FieldRange{F::TaperAngle, 7, kOptions, "taper angle", "degrees", 0, kMostTaperAngle, false, false},
    FieldRange{F::LoadTransferMethod, 7, kOptions, "load-transfer method", "", 1, kCapacityMethods, false, true},
    FieldRange{F::OffshoreSwitch, 7, kOptions, "offshore switch", "", 0, 1, false, true},
    FieldRange{F::ReducedFactorsSwitch, 7, kOptions, "reduced-factors switch", "", 0, 1, false, true},
    FieldRange{F::MethodFlag, 8, "capacity-method flags", "flag", "", 0, 1, false, true},
    FieldRange{F::ProfileBottom, 9, "profile bottom and constant area", "depth of the profile bottom", "L2", 0, kNone,
               true, false},
    FieldRange{F::ConstantArea, 9, "profile bottom and constant area", "constant cross-section area", "L\xC2\xB2", 0,
               kNone, false, false},
    FieldRange{F::Depth, 10, kSoilRow, "depth", "L2", 0, kNone, false, false},
    FieldRange{F::SoilType, 10, kSoilRow, "soil type", "", 1, 2, false, true},
    FieldRange{F::LateralEarthPressure, 10, kSoilRow, "coefficient of lateral earth pressure", "", 0,
               kMostEarthPressure, false, false},
    FieldRange{F::UnitWeight, 10, kSoilRow, "unit weight", "F/L2^3", 0, kMostUnitWeight, true, false},
    FieldRange{F::FrictionAngle, 10, kSoilRow, "friction angle", "", 0, kMostFrictionAngle, false, false},
    FieldRange{F::BearingCapacityFactor, 10, kSoilRow, "bearing capacity factor", "", 0, kMostBearingFactor, false,
               false},
    FieldRange{F::MaxSideFriction, 10, kSoilRow, "maximum unit side friction", "F/L2^2", 0, kNone, false, false},
    FieldRange{F::MaxEndBearing, 10, kSoilRow, "maximum unit end bearing", "F/L2^2", 0, kNone, false, false},
    FieldRange{F::UndrainedShearStrength, 10, kSoilRow, "undrained shear strength", "F/L2^2", 0, kMostStress, false,
               false},
    FieldRange{F::RemoldedShearStrength, 10, kSoilRow, "remolded shear strength", "F/L2^2", 0, kMostStress, false,
               false},
    FieldRange{F::BlowCount, 10, kSoilRow, "blow count", "", 0, kMostBlowCount, false, true},
    FieldRange{F::YieldStressRatio, 10, kSoilRow, "yield stress ratio", "", 0, kMostYieldStressRatio, false, false},
    FieldRange{F::PlasticityIndex, 10, kSoilRow, "plasticity index", "", -kNone, kMostPlasticityIndex, false, false},
    FieldRange{F::ConeTipResistance, 10, kSoilRow, "cone tip resistance", "F/L2^2", 0, kMostStress, false, false},
    FieldRange{F::UserSkinFriction, 10, kSoilRow, "user unit skin friction", "F/L2^2", 0, kMostStress, false, false},
    FieldRange{F::UserEndBearing, 10, kSoilRow, "user unit end bearing", "F/L2^2", 0, kMostStress, false, false},
    FieldRange{F::SideFrictionFactor, 10, kSoilRow, "resistance factor on side friction", "", 0, kMostFactor, false,
               false},
    FieldRange{F::EndBearingFactor, 10, kSoilRow, "resistance factor on end bearing", "", 0, kMostFactor, false,
               false},
    FieldRange{F::ExtraTzSwitch, 11, "extra t-z switch", "extra t-z switch", "", 0, 1, false, true},
    FieldRange{F::ExtraTzDepth, 13, "extra t-z depth", "depth", "L2", 0, kDeepest, false, false},
    FieldRange{F::LoadingType, 14, "loading", "loading type", "", 0, 1, false, true},
    FieldRange{F::TensionFactor, 14, "loading", "reduction factor for tension loading", "", kLeastTensionFactor,
               kMostTensionFactor, false, false},
    FieldRange{F::ClayCondition, 15, "clay and plug options", "clay condition", "", 0, 1, false, true},
    FieldRange{F::PlugOption, 15, "clay and plug options", "plug option", "", 0, 2, false, true},
    FieldRange{F::AreaOption, 16, "cross-section table header", "cross-section area option", "", 0, 2, false, true},
    FieldRange{F::SectionDistance, 17, "cross-section row", "distance from the pile head", "L2", 0, kDeepest, false,
               false},
    FieldRange{F::SectionArea, 17, "cross-section row", "cross-section area", "L^2", 0, kNone, false, false},
    FieldRange{F::CriticalDepthOption, 18, "critical depth", "critical-depth option", "", 0, 2, false, true},
    FieldRange{F::CriticalDepth, 18, "critical depth", "user-specified critical depth", "L2", 0, kDeepest, false,
               false},
    FieldRange{F::UnifiedMethodFlag, 19, kUnified, "Unified method flag", "", 0, 1, false, true},
    FieldRange{F::UnifiedInterfaceAngle, 19, kUnified, "interface friction angle of sand", "degrees",
               static_cast<double>(kUnifiedInterfaceAngleLeastDeg), static_cast<double>(kUnifiedInterfaceAngleMostDeg),
               false, false},
    FieldRange{F::UnifiedClayFactor, 19, kUnified, "clay factor Fst", "", static_cast<double>(kUnifiedClayFactorLeast),
               static_cast<double>(kUnifiedClayFactorMost), false, false},
    FieldRange{F::ConeUnitSystem, 1, "cone data header", "unit system code", "", 1, 2, false, true},
    FieldRange{F::ConeDepth, 0, "cone point", "depth", "L2", 0, kDeepest, false, false},
    FieldRange{F::ConeResistance, 0, "cone point", "cone resistance", "F/L2^2", 0, kMostStress, false, false},
};

constexpr bool inKeyOrder() {
  for (std::size_t i = 0; i < kFields.size(); ++i)
    if (static_cast<std::size_t>(kFields[i].field) != i) return false;
  return kFields.back().field == F::ConeResistance;
}
static_assert(inKeyOrder(), "one entry per field, in the order of the keys");

std::string between(const FieldRange& f, bool aboveMin) {
  if (std::isinf(f.min)) return "Entry must be less than or equal to " + shownValue(f.max) + ".";
  if (std::isinf(f.max))
    return aboveMin ? "Entry must be greater than " + shownValue(f.min) + "."
                    : "Entry must be greater than or equal to " + shownValue(f.min) + ".";
  if (aboveMin) return "Entry must be greater than " + shownValue(f.min) + " and at most " + shownValue(f.max) + ".";
  return "Entry must be between " + shownValue(f.min) + " and " + shownValue(f.max) + ".";
}

std::optional<std::string> problemOf(const FieldRange& f, double value, bool aboveMin) {
  if (!std::isfinite(value)) return "Entry must be a finite number.";
  if (f.whole && value != std::trunc(value)) return "Entry must be an integer.";
  if (value < f.min || value > f.max || (aboveMin && value == f.min)) return between(f, aboveMin);
  return std::nullopt;
}

} // namespace

std::span<const FieldRange> inputFields() { return kFields; }

const FieldRange& inputField(InputField field) { return kFields[static_cast<std::size_t>(field)]; }

std::optional<std::string> rangeProblem(InputField field, double value) {
  return problemOf(inputField(field), value, false);
}

std::optional<std::string> analysisRangeProblem(InputField field, double value) {
  const FieldRange& f = inputField(field);
  return problemOf(f, value, f.aboveMin);
}

std::optional<std::string> aboveMinProblem(InputField field, double value) {
  return problemOf(inputField(field), value, true);
}

std::string formattedValue(double value, std::chars_format format, int precision) {
  char buffer[400]; // room for the widest fixed notation of a double
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// 15 digits: a value turned from lb/ft2 into ksf and back shows as typed.
std::string shownValue(double value) { return formattedValue(value, std::chars_format::general, 15); }

} // namespace korva
