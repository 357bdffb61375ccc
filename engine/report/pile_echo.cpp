#include <array>
#include <string_view>

#include "methods/pile_types.h"
#include "model/constants.h"
#include "model/method_numbers.h"
#include "report/echo_sections.h"

namespace korva::echo {
namespace {

using report::indented;
using report::writeEmptyLines;
using report::writeLine;
using report::writeText;

// One text per pile type code; the precast concrete text depends on the
// perimeter and is chosen in pileTypeText.
constexpr std::array<std::string_view, 7> kPileTypeNames = {
    "Steel pipe pile or non-tapered portion of monotube pile",
    "Timber pile",
    "Precast concrete pile (Circular/Tubular)",
    "Raymond step-taper pile",
    "Raymond Uniform taper pile",
    "H-Pile/Steel Pile",
    "Tapered portion of Monotube pile"};

std::string_view pileTypeText(const ProjectInput& in) {
  if (in.pileType == kConcretePile && in.perimeterNc != 0)
    return "Precast concrete pile (Square/Rectangular/Orthogonal)";
  return kPileTypeNames[static_cast<size_t>(in.pileType - 1)];
}

// The pile types whose shaft tapers: timber, the two Raymond piles and the
// tapered portion of a monotube pile.
bool isTaperedType(int pileType) { return pileType == 2 || pileType == 4 || pileType == 5 || pileType == 7; }

// A pile described by perimeter and tip area rather than by diameters.
bool isNoncircular(const ProjectInput& in) {
  return in.pileType == kHPile || (in.pileType == kConcretePile && in.perimeterNc > 0);
}

// Cross-section area for the axial stiffness when no area was given: the tip
// area of a noncircular pile, else the annulus of a pipe or the full circle,
// from the diameters as entered (in2, or m2 from mm in SI).
real areaFromSection(const ProjectInput& in) {
  if (isNoncircular(in)) return in.tipAreaEntered;
  real od = in.outsideDiameterEntered;
  real id = in.pileType == kSteelPipePile ? in.insideDiameterEntered : 0;
  real area = kPi4 * 0.25 * (od * od - id * id);
  return in.english() ? area : area / kSquareMillimetresPerSquareMetre;
}

void writePileType(std::ostream& out, const ProjectInput& in) {
  writeEmptyLines(out, 2);
  writeText(out, 10, "PILE TYPE : ");
  writeEmptyLines(out, 1);
  if (in.pileType >= 1 && in.pileType <= static_cast<int>(kPileTypeNames.size()))
    writeText(out, 10, pileTypeText(in));
  // The taper line is shown only when API RP-2A is selected (the FHWA
  // method and the tip diameter use the angle whatever is selected).
  if (in.methodSelected(kCodeApi) && isTaperedType(in.pileType) && in.taperAngle > 0)
    writeLine(out, indented(10, "Angle of taper for a tapered pile  (degrees) =").f(in.taperAngle, 10, 2));
}

void writeAreaTable(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeText(out, 10, "- CROSS SECTION AREA ALONG DEPTH");
  writeLine(out, indented(10, " DEPTH,").a(labels.length, 3).x(10).a(" AREA,", 6).a(labels.area, 3));
  for (int row = 0; row < in.nSectionRows; ++row) {
    size_t r = static_cast<size_t>(row);
    writeLine(out, fmt::Line().x(10).f(in.sectionDistance[r], 10, 2).x(10).f(in.sectionArea[r], 10, 2));
  }
}

void writeAxialStiffness(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeEmptyLines(out, 2);
  writeText(out, 10, "DATA FOR AXIAL STIFFNESS : ");
  writeEmptyLines(out, 1);
  // The modulus has a label of its own, which knows only the codes 1 (psi)
  // and 2 (kPa); any other code leaves it blank.
  std::string_view modulusUnit = in.unitSystem == 1 ? "PSI" : in.unitSystem == 2 ? "KPA" : "";
  writeLine(out, indented(10, "- MODULUS OF ELASTICITY     =").e(in.elasticModulus, 10, 3).x(1).a(modulusUnit, 3));
  constexpr std::string_view kAreaCaption = "- CROSS SECTION AREA        =";
  switch (in.sectionOption) {
    case 0: writeLine(out, valueLine(kAreaCaption, areaFromSection(in), labels.area)); break;
    case 1: writeLine(out, valueLine(kAreaCaption, in.constantArea, labels.area)); break;
    case 2: writeAreaTable(out, in, labels); break;
    default: break;
  }
}

void writeLengths(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeLine(out, valueLine("- TOTAL PILE LENGTH, TL     =", in.totalLength, labels.length));
  writeLine(out, valueLine("- PILE STICKUP LENGTH, PSL  =", in.stickupLength, labels.length));
  writeLine(out, valueLine("- ZERO FRICTION LENGTH, ZFL =", in.zeroFrictionLength, labels.length));
}

void writeIncrement(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeText(out, 10, "- INCREMENT OF PILE LENGTH");
  writeLine(out, valueLine("  USED IN COMPUTATION       =", in.increment, labels.length));
}

// An open-ended pipe may have a thicker-walled lower end section, and its
// soil plug decides the end bearing. A pipe without such a section holds a
// section just short of the pile length, so these lines always show for it.
void writePipeEnd(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  if (in.enhancedLength != in.totalLength) {
    writeText(out, 10, "- LENGTH OF ENHANCED ");
    writeLine(out, valueLine("  END SECTION               =", in.enhancedLength, labels.length));
    writeText(out, 10, "- INTERNAL DIAMETER OF ");
    writeLine(out, valueLine("  ENHANCED END SECTION      =", in.enhancedInsideDiameter, labels.smallLength));
  }
  writeEmptyLines(out, 2);
  writeText(out, 10, "PLUGGED/UNPLUGGED CONDITIONS : ");
  switch (in.plugOption) {
    case 0: writeText(out, 10, "Internal Pile Plug Calculated by Program"); break;
    case 1: writeText(out, 10, "Plugged for open-ended pile"); break;
    case 2: writeText(out, 10, "Unplugged for open-ended pile"); break;
    default: break;
  }
}

void writeNoncircularProperties(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeText(out, 10, "NONCIRCULAR PILE PROPERTIES : ");
  writeEmptyLines(out, 1);
  writeLengths(out, in, labels);
  writeLine(out, valueLine("- PERIMETER OF PILE         =", in.perimeterNc, labels.smallLength));
  writeLine(out, valueLine("- TIP AREA OF PILE          =", in.tipAreaEntered, labels.area));
  writeIncrement(out, in, labels);
}

// The outside diameter is the one entered, not the equivalent diameter the
// engine derives from a perimeter.
void writeCircularProperties(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  bool pipe = in.pileType == kSteelPipePile;
  writeText(out, 10, "CIRCULAR PILE PROPERTIES : ");
  writeEmptyLines(out, 1);
  writeLine(out, valueLine("- OUTSIDE DIAMETER, OD      =", in.outsideDiameterEntered, labels.smallLength));
  if (pipe) writeLine(out, valueLine("- INTERNAL DIAMETER, ID     =", in.insideDiameter, labels.smallLength));
  writeLengths(out, in, labels);
  writeIncrement(out, in, labels);
  if (pipe) writePipeEnd(out, in, labels);
}

} // namespace

void writePileEcho(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writePileType(out, in);
  writeAxialStiffness(out, in, labels);
  writeEmptyLines(out, 2);
  if (isNoncircular(in))
    writeNoncircularProperties(out, in, labels);
  else
    writeCircularProperties(out, in, labels);
}

} // namespace korva::echo
