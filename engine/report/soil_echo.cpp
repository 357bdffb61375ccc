/*
 * Writes the soil part of the input echo. It gives a property table, a limit table and an LRFD
 * factor table, plus a CPT table for offshore runs, each with one row per soil point. All the
 * tables read the same points through soilRows and use a 10-blank indent. Their column headings
 * are fixed literals whose widths match the fields of the rows below them. Stresses that the
 * engine keeps in psf are converted to ksf for printing only.
 */
#include <span>

#include "model/constants.h"
#include "report/echo_sections.h"

namespace korva::echo {
namespace {

using report::writeEmptyLines;
using report::writeLine;
using report::writeText;

// The span covers the first nSoilPoints entries of in.soil, so that count must lie between 0 and
// the number of stored points; 0 gives tables with headings and no rows.
std::span<const SoilPoint> soilRows(const ProjectInput& in) {
  return {in.soil.data(), static_cast<size_t>(in.nSoilPoints)};
}

// Values the engine keeps in psf in English (user unit values, qc) print
// in ksf like the other stresses of the tables.
real stressForTable(const ProjectInput& in, real value) {
  // In English units the value is divided by kPoundsPerKip, so 2500 psf prints as 2.50 ksf; SI
  // values pass unchanged.
  return in.english() ? value / kPoundsPerKip : value;
}

// A line of blanks that separates the soil heading from the table.
void writeBlankRuler(std::ostream& out) { writeLine(out, fmt::Line().x(10).x(53)); }

void writePropertyTable(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeEmptyLines(out, 3);
  writeText(out, 10, "SOIL INFORMATIONS :");
  writeEmptyLines(out, 1);
  writeBlankRuler(out);
  writeEmptyLines(out, 1);
  writeText(out, 10, "                  LATERAL    EFFECTIVE    FRICTION   BEARING");
  writeText(out, 10, "          SOIL    EARTH      UNIT         ANGLE      CAPACITY");
  writeText(out, 10, " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR");
  // The unit labels sit under the DEPTH and WEIGHT headings: 2 blanks past the indent, the length
  // label in 3 columns, then 24 blanks to the unit weight label in 5.
  writeLine(out, fmt::Line().x(10).x(2).a(labels.length, 3).x(24).a(labels.unitWeight, 5));
  for (const SoilPoint& p : soilRows(in)) {
    // Only soilType 1 prints SAND; every other code prints CLAY. A value too wide for its field,
    // such as a depth of 10000 in F7.2, prints as asterisks.
    writeLine(out, fmt::Line()
                       .x(10)
                       .f(p.depth, 7, 2)
                       .x(3)
                       .a(p.soilType == 1 ? "SAND" : "CLAY", 4)
                       .f(p.k, 10, 2)
                       .f(p.gammaEff, 13, 2)
                       .f(p.phi, 13, 2)
                       .f(p.nq, 10, 2));
  }
}

// "*" after a limit that the user left at 0, which the engine replaced by
// the no-limit value.
std::string_view unlimitedMark(bool unlimited) { return unlimited ? "*" : " "; }

void writeLimitTable(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeEmptyLines(out, 3);
  writeText(out, 10, "MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ");
  writeText(out, 10, "UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END");
  writeText(out, 10, "FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING");
  const std::string& s = labels.stress;
  writeLine(out, fmt::Line().x(10).x(2).a(s, 3).x(7).a(s, 3).x(8).a(s, 3).x(7).a(s, 3).x(15).a(s, 3).x(7).a(s, 3));
  // This flag becomes true once any row has either limit marked, and it decides whether the
  // footnote is written.
  bool anyMark = false;
  for (const SoilPoint& p : soilRows(in)) {
    anyMark = anyMark || p.unlimitedFriction || p.unlimitedBearing;
    // Each limit prints in E format with its mark in the single column after it. For example a
    // limit of 1.0E7 in E8.2 prints as 0.10E+08, which is the figure the footnote names. The user
    // unit friction and bearing go through stressForTable.
    writeLine(out, fmt::Line()
                       .x(10)
                       .e(p.fMax, 8, 2)
                       .a(unlimitedMark(p.unlimitedFriction), 1)
                       .e(p.qMax, 9, 2)
                       .a(unlimitedMark(p.unlimitedBearing), 1)
                       .f(p.su, 11, 2)
                       .f(p.suRemolded, 10, 2)
                       .f(p.nSpt, 7, 2)
                       .f(stressForTable(in, p.fUser), 11, 2)
                       .f(stressForTable(in, p.qUser), 10, 2));
  }
  // If no row is marked, the table ends with its last row and no footnote.
  if (!anyMark) return;
  writeEmptyLines(out, 1);
  writeText(out, 10, "* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ");
  writeText(out, 10, "  WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT ");
  writeText(out, 10, "  PLAN TO LIMIT THE COMPUTED DATA.");
}

void writeFactorTable(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeEmptyLines(out, 3);
  writeText(out, 10, "         LRFD FACTOR  LRFD FACTOR    ");
  writeText(out, 10, "          ON UNIT      ON UNIT       ");
  writeText(out, 10, " DEPTH    FRICTION     BEARING   ");
  // Only the length label is printed here, because the factors have no unit.
  writeLine(out, fmt::Line().x(10).x(2).a(labels.length, 3));
  // The factors print with three decimals in F8.3, so 0.45 shows as 0.450.
  for (const SoilPoint& p : soilRows(in))
    writeLine(out, fmt::Line().x(10).f(p.depth, 7, 2).x(1).f(p.lrfdFriction, 8, 3).x(4).f(p.lrfdBearing, 8, 3));
}

// The soil values that only the CPT-based offshore methods use.
void writeOffshoreTable(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeEmptyLines(out, 2);
  writeBlankRuler(out);
  writeEmptyLines(out, 1);
  writeText(out, 10, "        PLASTIC    YIELD      Qc                             ");
  writeText(out, 10, "         INDEX    STRESS     FROM                            ");
  writeText(out, 10, " DEPTH     PI      RATIO     CPT                             ");
  // The percent sign sits under the PI column and the stress label under Qc.
  writeLine(out, fmt::Line().x(10).x(2).a(labels.length, 3).x(6).a("%", 1).x(17).a(labels.stress, 3));
  for (const SoilPoint& p : soilRows(in)) {
    // Qc prints in E10.3 after conversion, so a large value still fits its 10 columns.
    writeLine(out, fmt::Line()
                       .x(10)
                       .f(p.depth, 7, 2)
                       .x(1)
                       .f(p.plasticityIndex, 6, 2)
                       .x(3)
                       .f(p.nSpt, 6, 2)
                       .x(3)
                       .e(stressForTable(in, p.qc), 10, 3));
  }
}

} // namespace

void writeSoilEcho(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writePropertyTable(out, in, labels);
  writeLimitTable(out, in, labels);
  writeFactorTable(out, in, labels);
  // The CPT table is written only when offshore is positive; the other three tables are written in
  // every run.
  if (in.offshore > 0) writeOffshoreTable(out, in, labels);
}

} // namespace korva::echo
