/*
 * Reads the project data file record by record through RecordReader, in the fixed order of records
 * 1 to 19, into one ProjectInput. Along the way it converts English-unit stresses and tip area,
 * replaces a noncircular section by the circle of equal perimeter, stands in for an omitted end
 * section, turns a limit left at 0 into kNoLimit, and works out the cross-section option that
 * older files leave out. Only record 19 may be absent; any other record that is missing or
 * malformed throws InputError through the reader.
 */
#include "driver/project_reader.h"

#include <climits>

#include "driver/record_reader.h"
#include "model/constants.h"
#include "model/method_numbers.h"
#include "model/input_error.h"

namespace korva {
namespace {

constexpr size_t kTitleWidth = 72;

// A lower end section shorter than this was not given.
constexpr real kNoEndSectionBelow = 1.0e-5;

// Zero, or a tiny positive leftover below kNotGivenBelow, counts as not given; negatives are not
// caught here, so they reach the input check.
bool notGiven(real value) { return value >= 0 && value < kNotGivenBelow; }

// Each soil row spans two records, both numbered 10 (lines A and B). The fields are read in the
// file's column order, so reordering these calls changes which column lands in which field.
void readSoilRow(RecordReader& r, int row, bool english, SoilPoint& p) {
  std::string what = "soil row " + std::to_string(row);
  r.beginRecord(10, what + ", line A");
  p.depth = r.readReal("depth");
  p.soilType = r.readCode("soil type");
  p.k = r.readReal("coefficient of lateral earth pressure");
  p.gammaEff = r.readReal("unit weight");
  p.phi = r.readReal("friction angle");
  p.nq = r.readReal("bearing capacity factor");

  r.beginRecord(10, what + ", line B");
  p.fMax = r.readReal("maximum unit side friction");
  p.qMax = r.readReal("maximum unit end bearing");
  p.su = r.readReal("undrained shear strength");
  // For soilType 1 the same column holds the blow count, so an error message names it that way.
  p.suRemolded = r.readReal(p.soilType == 1 ? "blow count" : "remolded shear strength");
  p.nSpt = r.readReal("yield stress ratio");
  p.plasticityIndex = r.readReal("plasticity index");
  p.qc = r.readReal("cone tip resistance");
  p.fUser = r.readReal("user unit skin friction");
  p.qUser = r.readReal("user unit end bearing");
  p.lrfdFriction = r.readReal("resistance factor on side friction");
  p.lrfdBearing = r.readReal("resistance factor on end bearing");

  // A sand row carries its blow count in the remolded-strength position;
  // it moves before the stresses are converted, so it is never scaled.
  if (p.soilType == 1) {
    p.nSpt = p.suRemolded;
    p.suRemolded = 0;
  }
  // Only the stresses are divided by kPoundsPerKip; qc and the user values are kept as read.
  if (english) {
    p.fMax /= kPoundsPerKip;
    p.qMax /= kPoundsPerKip;
    p.su /= kPoundsPerKip;
    p.suRemolded /= kPoundsPerKip;
  }
  // A limit left 0 sets none; a negative one stays for the input check to refuse.
  if (notGiven(p.fMax)) { p.fMax = kNoLimit; p.unlimitedFriction = true; }
  if (notGiven(p.qMax)) { p.qMax = kNoLimit; p.unlimitedBearing = true; }
}

} // namespace

ProjectInput readProjectFile(std::istream& in, const std::string& fileLabel) {
  RecordReader r(fileLabel, in);
  ProjectInput p;

  r.beginRecord(1, "");
  p.title = r.readText("title line", kTitleWidth);
  r.beginRecord(2, "");
  p.designer = r.readText("designer line", kTitleWidth);
  r.beginRecord(3, "");
  p.jobNumber = r.readText("job number line", kTitleWidth);

  r.beginRecord(4, "control integers");
  p.unitSystem = r.readInt("unit system code");
  // The print increment must be at least 1, and there must be 2 to kMaxSoilPoints (80) soil rows.
  p.printIncrement = r.readCount("print increment", 1, INT_MAX);
  p.nSoilPoints = r.readCount("number of soil rows", 2, kMaxSoilPoints);
  // The unit system must be known before records 5 and 10, whose conversions depend on it.
  const bool english = p.english();

  r.beginRecord(5, "pile section");
  p.perimeterNc = r.readReal("perimeter");
  p.tipAreaEntered = r.readReal("tip area");
  p.outsideDiameterEntered = r.readReal("outside diameter");
  p.insideDiameterEntered = r.readReal("inside diameter");
  p.elasticModulus = r.readReal("elastic modulus");
  p.totalLength = r.readReal("total pile length");
  p.stickupLength = r.readReal("pile stick-up length");
  // The entered values stay in the *Entered fields so a variant can recompute from them. In
  // English units the tip area goes from square inches to square feet: 288 becomes 2.
  p.tipAreaNc = english ? p.tipAreaEntered / kSquareInchesPerSquareFoot : p.tipAreaEntered;
  p.outsideDiameter = p.outsideDiameterEntered;
  p.insideDiameter = p.insideDiameterEntered;
  if (p.perimeterNc > kNotGivenBelow) {
    // A noncircular section is analysed as the circle of the same perimeter.
    p.outsideDiameter = p.perimeterNc / kPi4;
    p.insideDiameter = 0;
  }

  r.beginRecord(6, "lower end section");
  p.enhancedLength = r.readReal("length of the lower end section");
  p.enhancedInsideDiameter = r.readReal("inside diameter of the lower end section");
  // A negative length stays for the input check to refuse.
  p.endSectionGiven = !(p.enhancedLength >= 0 && p.enhancedLength < kNoEndSectionBelow);
  if (!p.endSectionGiven) {
    // No section given: the whole pile is the end section.
    p.enhancedInsideDiameter = p.insideDiameter;
    p.enhancedLength = p.totalLength - 1.0e-7;
  }

  r.beginRecord(7, "options");
  p.zeroFrictionLength = r.readReal("zero-friction length");
  p.increment = r.readReal("computation increment");
  p.pileType = r.readInt("pile type");
  p.taperAngle = r.readReal("taper angle");
  p.loadTransferMethod = r.readInt("load-transfer method");
  p.offshore = r.readInt("offshore switch");
  p.useReducedValues = r.readInt("reduced-factors switch");

  r.beginRecord(8, "capacity-method flags");
  // The flags fill indices 0 to 8 in file order, while messages number them from 1.
  for (int f = 0; f < kMethodFlags; ++f) p.methodFlags[static_cast<size_t>(f)] = r.readInt("capacity-method flag " + std::to_string(f + 1));

  r.beginRecord(9, "profile bottom and constant area");
  p.profileBottom = r.readReal("depth of the profile bottom");
  p.constantArea = r.readReal("constant cross-section area");

  // The soil rows fill soil[0] to soil[nSoilPoints-1]; messages count them from 1.
  for (int i = 0; i < p.nSoilPoints; ++i) readSoilRow(r, i + 1, english, p.soil[static_cast<size_t>(i)]);

  r.beginRecord(11, "extra t-z switch");
  p.extraTzSwitch = r.readInt("extra t-z switch");
  // Records 12 and 13 are read only when the switch is exactly 1; any other value makes the next
  // line record 14.
  if (p.extraTzSwitch == 1) {
    r.beginRecord(12, "extra t-z count");
    p.nExtraTzDepths = r.readCount("number of extra t-z depths", 0, kMaxExtraTzDepths);
    for (int i = 0; i < p.nExtraTzDepths; ++i) {
      r.beginRecord(13, "extra t-z depth " + std::to_string(i + 1));
      p.extraTzDepths[static_cast<size_t>(i)] = r.readReal("depth");
    }
  }

  r.beginRecord(14, "loading");
  p.loadType = r.readInt("loading type");
  p.tensionReduction = r.readReal("reduction factor for tension loading");

  r.beginRecord(15, "clay and plug options");
  p.clayDrainage = r.readInt("clay condition");
  p.plugOption = r.readInt("plug option");

  r.beginRecord(16, "cross-section table header");
  p.nSectionRows = r.readCount("number of cross-section rows", 0, kMaxSectionRows);
  if (r.moreOnLine()) {
    p.sectionOption = r.readInt("cross-section area option");
  } else {
    // Older files give only the row count: the option follows from the data.
    p.sectionOption = p.nSectionRows >= 2 ? 2 : (p.constantArea != 0 ? 1 : 0);
  }
  // With a count of 0 or 1, no row records are read and the next line is taken as record 18.
  if (p.nSectionRows > 1) {
    for (int i = 0; i < p.nSectionRows; ++i) {
      r.beginRecord(17, "cross-section row " + std::to_string(i + 1));
      p.sectionDistance[static_cast<size_t>(i)] = r.readReal("distance from the pile head");
      p.sectionArea[static_cast<size_t>(i)] = r.readReal("cross-section area");
    }
  }

  r.beginRecord(18, "critical depth");
  p.criticalDepthOption = r.readInt("critical-depth option");
  p.criticalDepthUser = r.readReal("user-specified critical depth");

  // Files written before the Unified method end here.
  r.beginRecord(19, "Unified CPT-based method");
  // Blank lines are skipped; at end of file the Unified fields keep their ProjectInput defaults.
  if (r.recordPresent()) {
    // Method codes count from 1, while the flag array counts from 0.
    p.methodFlags[kCodeUnified - 1] = r.readInt("Unified method flag");
    p.unifiedInterfaceAngle = r.readReal("interface friction angle of sand");
    p.unifiedClayFactor = r.readReal("clay factor Fst");
  }
  return p;
}

} // namespace korva
