/*
 * Runs the two load-transfer sections of the report. LoadSettlementSection derives the pile,
 * places the t-z curves, builds the tip Q-w curve, the stiffness table and the elements, solves
 * the settlement at the prescribed tip movements, then gathers every kernel's notes for the
 * console. VerificationCurveSection only shapes curves at the user's extra depths. Both fill the
 * result and check it for non-finite values before writing any report or plot text, so a bad
 * number stops that output while the console notes are already written.
 */
#include "settlement/load_settlement.h"

#include <algorithm>
#include <span>
#include <string>

#include "model/finite_results.h"
#include "report/report_lines.h"
#include "report/row_selection.h"
#include "settlement/axial_stiffness.h"
#include "settlement/console_notes.h"
#include "settlement/curve_placement.h"
#include "settlement/pile_elements.h"
#include "settlement/qw_curve.h"
#include "settlement/settlement_solver.h"
#include "settlement/transfer_results.h"
#include "settlement/transfer_tables.h"

namespace korva {
namespace {

using report::wanted;
using report::writeEmptyLines;
using report::writeText;

// As wide as the two text lines of each banner, so the bar closes the box.
const std::string kStarBar = "*************************************************";

void writeBanner(std::ostream& out, const char* first, const char* second) {
  writeEmptyLines(out, 2);
  writeText(out, 16, kStarBar);
  writeText(out, 16, first);
  writeText(out, 16, second);
  writeText(out, 16, kStarBar);
  writeEmptyLines(out, 2);
}

// The explanation of the asterisk that the capacity tables before this
// section may carry.
void writePlugNote(std::ostream& out) {
  writeEmptyLines(out, 2);
  writeText(out, 12, "AN ASTERISK WILL BE PLACED IN THE END-BEARING COLUMN");
  writeText(out, 12, "IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION");
  writeText(out, 12, "OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.");
  writeEmptyLines(out, 1);
}

// A diameter that is not positive, and the stick-up, which the elements
// leave out at the bottom: they cover TL from the pile top.
Notes pileNotes(const TransferPile& pile) {
  Notes notes;
  // Written as a negated comparison so that a NaN diameter also gets the note.
  if (!(pile.od > 0))
    notes.push_back("The outside diameter of the pile is not positive: its shaft transfers no load and its "
                    "tip takes the full end bearing at any movement.");
  if (pile.hasStickup) {
    // pile.length and pile.stickup are held in in / m; dividing by perInputLength gives back the
    // ft / m that lengthText prints.
    const real perLength = pile.units.perInputLength();
    notes.push_back("The load-settlement elements cover the total pile length " +
                    lengthText(pile.length / perLength, pile.units) + " from the pile top; with the stick-up of " +
                    lengthText(pile.stickup / perLength, pile.units) + " they end that far above the pile tip.");
  }
  return notes;
}

} // namespace

int LoadSettlementSection(const ProjectInput& input, const Profile& profile, const CapacityProfile& capacity,
                          std::ostream& report, std::ostream& plot, std::ostream& console,
                          LoadTransferResult& result, bool withSprings) {
  const TransferPile pile = makeTransferPile(input);
  const CurveSet curves = buildSettlementCurves(pile, profile, capacity);
  // Checked before anything else is built or solved; the early return leaves result untouched and
  // writes nothing to the report or plot.
  if (curves.curves.size() > static_cast<size_t>(kMaxTzCurves)) {
    console << "The soil profile needs " << curves.curves.size() << " t-z curves, more than the " << kMaxTzCurves
            << " the load-settlement analysis holds: the load-distribution and load-settlement section is not "
               "written.\n";
    return 1;
  }

  // Qp is the tip value of the last, deepest capacity row, turned into lb / kN; an empty capacity
  // profile gives 0.
  const real qp = capacity.rows >= 1 ? capacity.tipResistance[capacity.rows] * pile.units.perInputForce() : 0.0;
  // Curves run in increasing depth, so the last one carries the deepest friction angle, which the
  // sand tip curve uses.
  const real lastPhi = curves.curves.empty() ? 0.0 : curves.curves.back().phi_deg;
  const TransferCurve tipCurve =
      QwCurve(pile.family, qp, pile.od, tipSoilKind(profile, input.totalLength), lastPhi, pile.units);
  const StiffnessTable stiffness = buildStiffnessTable(input, pile);
  // One element per row of the printed capacity tables.
  const int elementCount = std::max(1, printedRowCount(capacity.rows, input.printIncrement));
  const ElementSet elements = buildElements(pile.length, elementCount, stiffness.points);
  const SettlementResult solution =
      SettlementSolver(curves.curves, tipCurve, elements.elements, pile.od, prescribedTipMovements(pile.units));

  Notes notes = pileNotes(pile);
  // Order on the console: pile, curves, stiffness, elements, solver.
  for (const Notes* more : {&curves.notes, &stiffness.notes, &elements.notes, &solution.notes})
    appendNotes(notes, *more);
  writeNotes(console, notes);

  result.tz = tzCurveResults(curves.curves, pile.units);
  result.qw = qwCurveResult(tipCurve, pile.units);
  result.cases = tipMovementCases(solution, pile.units);
  if (withSprings) {
    result.springs = elementSprings(curves.curves, elements.elements, pile.od);
    result.tipSpring = tipSpring(tipCurve, pile.length);
  }
  // The check covers what was just stored and returns before any report or plot output; the
  // console notes above are already out.
  if (firstNonFinite(result)) return kSectionNotFinite;

  if (wanted(report) || wanted(plot)) {
    writePlugNote(report);
    writeBanner(report, "* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *",
                "* CURVES FOR AXIAL LOADING                      *");
    writeTzTable(curves.curves, pile.units, report, plot);
    writeQwTable(tipCurve, pile.units, report);
    writeElementRecords(solution.elements, pile.units, plot);
    writeLoadSettlementTable(solution.rows, pile.units, report, plot);
  }
  // Set only after a full run; each early return leaves computed as it was.
  result.computed = true;
  return 0;
}

int VerificationCurveSection(const ProjectInput& input, const Profile& profile, const CapacityProfile& capacity,
                             std::ostream& report, std::ostream& plot, std::ostream& console,
                             LoadTransferResult& result) {
  // Clamping keeps the span within extraTzDepths; a zero or negative count returns 0 with no
  // output at all.
  const int count = std::clamp(input.nExtraTzDepths, 0, kMaxExtraTzDepths);
  if (count == 0) return 0;
  const TransferPile pile = makeTransferPile(input);
  const CurveSet curves = buildVerificationCurves(
      pile, profile, capacity, std::span<const real>(input.extraTzDepths.data(), static_cast<size_t>(count)));
  writeNotes(console, curves.notes);
  result.tzExtra = tzCurveResults(curves.curves, pile.units);
  if (firstNonFinite(result)) return kSectionNotFinite;
  if (wanted(report) || wanted(plot)) {
    writeBanner(report, "* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *",
                "* (t-z) CURVES FOR VERIFICATION                 *");
    writeTzTable(curves.curves, pile.units, report, plot);
  }
  return 0;
}

} // namespace korva
