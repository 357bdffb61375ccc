/*
 * Holds a project and its cone data against the field ranges of input_fields and against the rules
 * that join fields, collecting each problem in file order. A Checker is built for one call: run()
 * walks the pile section, the options, every soil row, the later records and then the cone file,
 * and moves its list out. value() checks one field and reports whether it passed, so later rules
 * run only on values within range. In file-range mode min counts as within range and rule()
 * reports nothing; analysis mode adds both. The free rule functions each return a refusing message
 * or nothing.
 */
#include "driver/input_check.h"

#include <cmath>
#include <numbers>

#include "methods/pile_types.h"
#include "model/constants.h"
#include "model/method_numbers.h"

namespace korva {
namespace {

using F = InputField;

// Six significant digits for the enclosed area and three fixed decimals for the largest taper keep
// these derived limits short, unlike shownValue's 15 digits for entered values.
std::string sixDigits(real value) { return formattedValue(value, std::chars_format::general, 6); }
std::string threeDecimals(real value) { return formattedValue(value, std::chars_format::fixed, 3); }

// Keeps references to its inputs, so it must not outlive them; problems_ is its only changing
// state.
class Checker {
 public:
  Checker(const ProjectInput& in, const ConeData& cone, const RunOptions& options, bool analysis)
      : in_(in), cone_(cone), options_(options), analysis_(analysis) {}

  // Rvalue-qualified, so it runs once on a temporary and can move problems_ out; the order of the
  // calls is the order of the listed problems.
  std::vector<InputProblem> run() && {
    pile();
    options();
    for (int i = 1; i <= in_.nSoilPoints; ++i) soilRow(i);
    laterRecords();
    // The cone unit code is checked only when the cone file has points.
    if (cone_.count > 0) coneUnits();
    for (int i = 1; i <= cone_.count; ++i) {
      value(F::ConeDepth, cone_.depth[static_cast<size_t>(i - 1)], i, true);
      value(F::ConeResistance, cone_.value[static_cast<size_t>(i - 1)], i, true);
    }
    return std::move(problems_);
  }

 private:
  // Record and field: "record 5 (pile section), outside diameter",
  // "record 10 (soil row 3), depth", "record 8 (capacity-method flags), flag 4".
  static std::string place(const FieldRange& f, int row) {
    if (f.field == F::MethodFlag) return "record 8 (" + std::string(f.recordName) + "), flag " + std::to_string(row);
    // A cone point's record is its point number + 1, so point 3's depth reads "record 4 (cone
    // point 3), depth".
    const int record = f.field == F::ConeDepth || f.field == F::ConeResistance ? row + 1 : f.record;
    std::string where = "record " + std::to_string(record) + " (" + f.recordName;
    if (row > 0) where += " " + std::to_string(row);
    return where + "), " + f.name;
  }

  void add(F field, int row, real shown, const std::string& message, bool coneFile = false) {
    problems_.push_back({field, row, coneFile, place(inputField(field), row) + " " + shownValue(shown) + ": " + message});
  }

  // The value against its field's range; false, with the problem noted, when it fails.
  bool value(F field, real v, int row = 0, bool coneFile = false) {
    // In analysis mode a field marked aboveMin refuses its min, so a total length of 0 fails here
    // but passes the file-range check.
    const auto problem = analysis_ ? analysisRangeProblem(field, v) : rangeProblem(field, v);
    if (problem) add(field, row, v, *problem, coneFile);
    return !problem;
  }
  // A stress the reader turned from lb/ft2 into ksf, held as entered.
  bool stress(F field, real v, int row) { return value(field, in_.english() ? v * kPoundsPerKip : v, row); }

  // A rule of the analysis on a value within its range.
  void rule(F field, int row, real shown, const std::optional<std::string>& problem) {
    // Callers compute the rule's message in both modes; only analysis mode keeps it.
    if (analysis_ && problem) add(field, row, shown, *problem);
  }

  // A dimension of the section: within its range and, for the analysis, as
  // the pile's shape needs it; true when within the range.
  bool section(F field, real v, bool circular) {
    const auto problem = analysis_ ? sectionProblem(field, v, circular) : rangeProblem(field, v);
    if (problem) add(field, 0, v, *problem);
    // Returns the plain-range result, not the reported one: a circular pile's outside diameter of
    // 0 is reported, yet still counts as given for the inside-diameter rule.
    return !rangeProblem(field, v);
  }

  // The cone data file's values are read in the project's units: a file of
  // the other system would give resistances 1000 times (or 1/20.9 of) what
  // the cone measured.
  void coneUnits() {
    if (!value(F::ConeUnitSystem, cone_.unitCode, 0, true)) return;
    // Code 1 is the English system, matching in_.english(); a mismatch is reported only for the
    // analysis.
    if (analysis_ && (cone_.unitCode == 1) != in_.english())
      add(F::ConeUnitSystem, 0, cone_.unitCode,
          "Entry must be the project's unit system code " + std::to_string(in_.english() ? 1 : 2) + ".", true);
  }

  void pile() {
    value(F::UnitSystem, in_.unitSystem);
    value(F::PrintIncrement, in_.printIncrement);
    // The engine takes a perimeter above 0 for a noncircular section; an
    // H-pile is one whatever the file says, as the report calls it.
    const bool noncircular = in_.perimeterNc > kNotGivenBelow;
    // An H-pile is never circular, even with no perimeter given.
    const bool circularShape = !noncircular && in_.pileType != kHPile;
    section(F::Perimeter, in_.perimeterNc, circularShape);
    if (section(F::TipArea, in_.tipAreaEntered, circularShape)) withinOutline(F::TipArea, in_.tipAreaEntered, 0);
    const real od = in_.outsideDiameterEntered, id = in_.insideDiameterEntered;
    const bool odGiven = section(F::OutsideDiameter, od, circularShape);
    // The inside-diameter rule runs only when a noncircular perimeter is absent and the outside
    // diameter is within range.
    if (value(F::InsideDiameter, id) && odGiven && !noncircular)
      rule(F::InsideDiameter, 0, id, insideDiameterProblem(id, od));
    value(F::ElasticModulus, in_.elasticModulus);
    value(F::TotalLength, in_.totalLength);
    withinPile(F::StickUp, in_.stickupLength);
    // Without an end section its two fields are neither read nor reported.
    if (!in_.endSectionGiven) return;
    value(F::EndSectionLength, in_.enhancedLength);
    const real endId = in_.enhancedInsideDiameter;
    if (value(F::EndSectionInsideDiameter, endId) && odGiven)
      rule(F::EndSectionInsideDiameter, 0, endId, insideDiameterProblem(endId, in_.outsideDiameter));
  }

  void withinOutline(F field, real area, int row) {
    rule(field, row, area, outlineAreaProblem(area, in_.outsideDiameterEntered, in_.perimeterNc, in_.english()));
  }

  void withinPile(F field, real length) {
    if (value(field, length)) rule(field, 0, length, withinPileProblem(length, in_.totalLength));
  }

  void options() {
    withinPile(F::ZeroFrictionLength, in_.zeroFrictionLength);
    value(F::Increment, in_.increment);
    value(F::PileType, in_.pileType);
    // The tip's diameter shrinks with any taper, whatever the pile type and the methods.
    if (value(F::TaperAngle, in_.taperAngle))
      rule(F::TaperAngle, 0, in_.taperAngle,
           taperProblem(in_.taperAngle, in_.outsideDiameter, in_.totalLength, in_.english()));
    const int method = in_.loadTransferMethod;
    // A method code above kCodeGeneral is reported only when the offshore switch is not 1.
    if (value(F::LoadTransferMethod, method) && in_.offshore != 1 && method > kCodeGeneral)
      rule(F::LoadTransferMethod, 0, method,
           "Entry must be between 1 and " + std::to_string(kCodeGeneral) + " without the offshore methods.");
    value(F::OffshoreSwitch, in_.offshore);
    value(F::ReducedFactorsSwitch, in_.useReducedValues);
    // Each flag's row is its method code, from 1.
    for (int code = 1; code <= kMethodFlags; ++code) value(F::MethodFlag, in_.methodFlags[static_cast<size_t>(code - 1)], code);
    value(F::ProfileBottom, in_.profileBottom);
    if (value(F::ConstantArea, in_.constantArea)) withinOutline(F::ConstantArea, in_.constantArea, 0);
  }

  void soilRow(int i) {
    const SoilPoint& p = in_.soil[static_cast<size_t>(i - 1)];
    // Row 1 is the profile's top and has no layer above it to compare with.
    if (value(F::Depth, p.depth, i) && i > 1) layerGoesDown(i, p.depth);
    value(F::SoilType, p.soilType, i);
    value(F::LateralEarthPressure, p.k, i);
    value(F::UnitWeight, p.gammaEff, i);
    const bool angleGiven = value(F::FrictionAngle, p.phi, i);
    value(F::BearingCapacityFactor, p.nq, i);
    // A row marked unlimited skips its maximum, whatever value it holds.
    if (!p.unlimitedFriction) stress(F::MaxSideFriction, p.fMax, i);
    if (!p.unlimitedBearing) stress(F::MaxEndBearing, p.qMax, i);
    stress(F::UndrainedShearStrength, p.su, i);
    // Soil type 1 is sand and nSpt holds its blow count; for other soil the same field is read as
    // the yield stress ratio.
    if (p.soilType == 1) {
      // The sand angle rule needs both the blow count and the angle within range.
      if (value(F::BlowCount, p.nSpt, i) && angleGiven) sandHasAnAngle(i, p);
    } else {
      stress(F::RemoldedShearStrength, p.suRemolded, i);
      value(F::YieldStressRatio, p.nSpt, i);
    }
    value(F::PlasticityIndex, p.plasticityIndex, i);
    value(F::ConeTipResistance, p.qc, i);
    value(F::UserSkinFriction, p.fUser, i);
    value(F::UserEndBearing, p.qUser, i);
    value(F::SideFrictionFactor, p.lrfdFriction, i);
    value(F::EndBearingFactor, p.lrfdBearing, i);
  }

  // Rows come in pairs, a layer's top and its bottom: the bottoms go down,
  // the first below the top of the profile. (A top out of step with the
  // bottom above it is drawn to it by the profile's thin-layer rule.)
  void layerGoesDown(int i, real depth) {
    // Only even rows, the layer bottoms, are checked. Row 2 is compared with row 1, the layer's
    // top; row 4 with soil[1], which is row 2, the bottom above.
    if (i % 2 != 0) return;
    const bool first = i == 2;
    rule(F::Depth, i, depth, layerBottomProblem(depth, in_.soil[static_cast<size_t>(first ? 0 : i - 3)].depth, first));
  }

  // A sand row takes its friction angle as entered, moved by the run's
  // shift, or from its blow count.
  void sandHasAnAngle(int i, const SoilPoint& p) {
    rule(F::FrictionAngle, i, p.phi, sandFrictionAngleProblem(p.phi, p.nSpt, options_.phiShift));
  }

  void laterRecords() {
    value(F::ExtraTzSwitch, in_.extraTzSwitch);
    // Extra t-z depths are numbered from 1, like soil rows.
    for (int i = 1; i <= in_.nExtraTzDepths; ++i) value(F::ExtraTzDepth, in_.extraTzDepths[static_cast<size_t>(i - 1)], i);
    value(F::LoadingType, in_.loadType);
    value(F::TensionFactor, in_.tensionReduction);
    value(F::ClayCondition, in_.clayDrainage);
    value(F::PlugOption, in_.plugOption);
    value(F::AreaOption, in_.sectionOption);
    // A single cross-section row is not checked.
    if (in_.nSectionRows > 1) {
      for (int i = 1; i <= in_.nSectionRows; ++i) {
        const size_t r = static_cast<size_t>(i - 1);
        value(F::SectionDistance, in_.sectionDistance[r], i);
        if (!value(F::SectionArea, in_.sectionArea[r], i)) continue;
        // Area option 2 needs each area above 0, not at it.
        if (in_.sectionOption == 2)
          rule(F::SectionArea, i, in_.sectionArea[r], aboveMinProblem(F::SectionArea, in_.sectionArea[r]));
        withinOutline(F::SectionArea, in_.sectionArea[r], i);
      }
    }
    value(F::CriticalDepthOption, in_.criticalDepthOption);
    value(F::CriticalDepth, in_.criticalDepthUser);
    // The Unified method runs only when selected: as the load-transfer method it must be.
    const int unified = in_.methodFlags[static_cast<size_t>(kCodeUnified - 1)];
    // The Unified flag is the method flag at index kCodeUnified - 1, so this reads the same value
    // checked in record 8.
    if (value(F::UnifiedMethodFlag, unified) && in_.loadTransferMethod == kCodeUnified && unified != 1)
      rule(F::UnifiedMethodFlag, 0, unified, "Entry must be 1 with the Unified method as the load-transfer method.");
    value(F::UnifiedInterfaceAngle, in_.unifiedInterfaceAngle);
    value(F::UnifiedClayFactor, in_.unifiedClayFactor);
  }

  const ProjectInput& in_;
  const ConeData& cone_;
  const RunOptions& options_;
  const bool analysis_;
  std::vector<InputProblem> problems_;
};

} // namespace

std::vector<InputProblem> checkInput(const ProjectInput& input, const ConeData& cone, const RunOptions& options) {
  // Analysis mode, with the run's friction-angle shift in options.
  return Checker(input, cone, options, true).run();
}

std::vector<InputProblem> checkFileRanges(const ProjectInput& input, const ConeData& cone) {
  // Default options give a zero shift; rule() stays silent, so only range problems are listed.
  return Checker(input, cone, RunOptions{}, false).run();
}

std::string problemText(const InputProblem& problem, const std::string& projectLabel, const std::string& coneLabel) {
  // The label names the file the value came from, as "pile.kv6d, record 10 ...".
  return (problem.coneFile ? coneLabel : projectLabel) + ", " + problem.message;
}

std::optional<std::string> sectionProblem(InputField field, real value, bool circular) {
  // The outside diameter must be above 0 only for a circular pile; the perimeter and tip area only
  // for a noncircular one.
  const bool needed = field == F::OutsideDiameter ? circular : !circular;
  return needed ? aboveMinProblem(field, value) : rangeProblem(field, value);
}

std::optional<std::string> insideDiameterProblem(real inside, real outside) {
  // Equal diameters are refused: an inside diameter of 12 with an outside of 12 gives the message.
  if (inside == 0 || inside < outside || rangeProblem(F::OutsideDiameter, outside)) return std::nullopt;
  return "Entry must be smaller than the outside diameter " + shownValue(outside) + ".";
}

std::optional<std::string> withinPileProblem(real length, real totalLength) {
  // A total length out of the analysis range, such as 0, gives nothing here, leaving the length's
  // own problem to be reported.
  if (length < totalLength || analysisRangeProblem(F::TotalLength, totalLength)) return std::nullopt;
  return "Entry must be smaller than the total pile length " + shownValue(totalLength) + ".";
}

std::optional<std::string> outlineAreaProblem(real area, real outsideDiameter, real perimeter, bool english) {
  if (rangeProblem(F::Perimeter, perimeter) || rangeProblem(F::OutsideDiameter, outsideDiameter)) return std::nullopt;
  const bool circular = !(perimeter > kNotGivenBelow);
  // A noncircular outline is taken as the circle of its perimeter, d = perimeter / pi.
  const real d = circular ? outsideDiameter : perimeter / std::numbers::pi;
  if (!(d > 0)) return std::nullopt; // no outline yet: the diameter's own problem
  // English: OD 12 in gives pi/4 × 144 ≈ 113.097 in², so an area of 120 is refused.
  real enclosed = std::numbers::pi / 4 * d * d;
  // A metric diameter is in mm while the area is in m², so the circle's area is converted from mm²
  // to m².
  if (!english) enclosed /= kSquareMillimetresPerSquareMetre;
  if (area <= enclosed) return std::nullopt;
  return "Entry must be at most " + sixDigits(enclosed) + ", the area within the pile's outline.";
}

std::optional<std::string> taperProblem(real taper, real diameter, real totalLength, bool english) {
  if (!(taper > 0) || analysisRangeProblem(F::TotalLength, totalLength)) return std::nullopt;
  // The length in ft or m is turned into in or mm, the units of the diameter.
  const real l = totalLength * (english ? kInchesPerFoot : kMillimetresPerMetre);
  if (diameter - 2 * l * std::tan(taper * kRadPerDegree) > 0) return std::nullopt;
  // The tip diameter reaches 0 at atan((D/2)/l); D 12 in and L 10 ft give l 120 in and atan(0.05)
  // ≈ 2.862 degrees.
  const real largest = std::atan((diameter / 2) / l) / kRadPerDegree;
  return "Taper angle is large since it generates a negative diameter at tip of pile. Taper angle should be smaller "
         "than " + threeDecimals(largest) + " degrees. Please check input data";
}

std::optional<std::string> layerBottomProblem(real bottom, real above, bool first) {
  // Equal depths are refused, because the bottom must lie strictly below.
  if (bottom > above) return std::nullopt;
  return "Entry must be greater than " + shownValue(above) +
         (first ? ", the depth of the layer's top." : ", the bottom of the layer above.");
}

std::optional<std::string> sandFrictionAngleProblem(real phi, real blowCount, real shift) {
  // An angle below kNotGivenBelow counts as not given; a blow count above 0 then supplies it.
  if (!(phi >= kNotGivenBelow)) {
    if (blowCount > 0) return std::nullopt;
    return "a sand row needs a friction angle or a blow count above 0.";
  }
  const real most = inputField(F::FrictionAngle).max;
  const real shifted = phi + shift;
  // The shifted angle is bounded: 30 with a shift of -27 gives 3, below kLeastSandFrictionAngle,
  // and is refused.
  if (shifted >= kLeastSandFrictionAngle && shifted <= most) return std::nullopt;
  const std::string range = "between " + shownValue(kLeastSandFrictionAngle) + " and " + shownValue(most) + ".";
  if (shift == 0) return "Entry must be 0 (taken from the blow count) or " + range;
  return "shifted by " + shownValue(shift) + " it is " + shownValue(shifted) + "; a friction angle must be " + range;
}

} // namespace korva
