/*
 * Writes the "INPUT INFORMATION" section of the report. writeInputEcho puts a page mark and a
 * boxed title, then calls the section writers in a fixed order: titles, the load-transfer method,
 * the selected capacity methods with their notes, and the loading type. It then passes the pile
 * and soil parts to the echo writers. Each writer opens with its own empty lines, so the order of
 * the calls sets the layout of the page. writeResultsBanner uses the same page mark and boxed
 * title to open the results.
 */
#include "report/input_echo.h"

#include <array>
#include <string_view>

#include "model/method_numbers.h"
#include "report/echo_sections.h"

namespace korva {
namespace {

using report::indented;
using report::writeEmptyLines;
using report::writeLine;
using report::writeText;

// One name per method code, which is also the capacity-method flag number.
constexpr std::array<std::string_view, kMethodCodes> kMethodNames = {
    "- FHWA (Federal Highway Administration)",    "- USACE (U.S. Army Corps of Engineers)",
    "- Revised Lambda",                           "- API RP 2A (American Petroleum Institute)",
    "- Load-transfer Units specified by User",    "- NGI (Norwegian Geotechnical Institute)",
    "- ICP/MTD (Imperial College of London)",     "- FUGRO (Offshore Driven Piles in Sand)",
    "- UWA (University of Western Australia)",    "- Unified (CPT)"};

// The rules above and below have the title's exact length at the same 10-blank indent, so they
// line up with it; "* INPUT INFORMATION *" gets two rules of 21 asterisks.
void writeBoxedTitle(std::ostream& out, std::string_view title) {
  int width = static_cast<int>(title.size());
  writeLine(out, fmt::Line().x(10).rep('*', width));
  writeText(out, 10, title);
  writeLine(out, fmt::Line().x(10).rep('*', width));
}

void writeTitles(std::ostream& out, const ProjectInput& in) {
  writeEmptyLines(out, 3);
  // The title is cut or padded to 70 columns and the designer and job number to 60, so an overlong
  // entry is cut rather than widening the line.
  writeLine(out, fmt::Line().x(10).a(in.title, 70));
  writeEmptyLines(out, 1);
  writeLine(out, indented(10, "DESIGNER   : ").a(in.designer, 60));
  writeEmptyLines(out, 1);
  writeLine(out, indented(10, "JOB NUMBER : ").a(in.jobNumber, 60));
}

void writeLoadTransferMethod(std::ostream& out, const ProjectInput& in) {
  writeEmptyLines(out, 2);
  writeText(out, 10, "METHOD FOR UNIT LOAD TRANSFERS : ");
  writeEmptyLines(out, 1);
  // A method code outside 1..kMethodCodes prints no name. Code n prints kMethodNames[n - 1]. The
  // reduced/unfactored line follows in every case, and any useReducedValues other than 1 reads as
  // unfactored.
  if (in.loadTransferMethod >= 1 && in.loadTransferMethod <= kMethodCodes)
    writeText(out, 10, kMethodNames[static_cast<size_t>(in.loadTransferMethod - 1)]);
  writeText(out, 10,
            in.useReducedValues == 1 ? "  Reduced Unit Side Friction and Unit Side Resistance are used."
                                     : "  Unfactored Unit Side Friction and Unit Side Resistance are used.");
}

// USACE sand friction stops growing at a critical depth; the note says
// which rule sets it.
void writeCriticalDepthNote(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeText(out, 10, "  # Critical Depth Method for Sand:");
  // Any option other than 0, 1 or 2 leaves only the heading line.
  switch (in.criticalDepthOption) {
    case 0: writeText(out, 10, "    10 to 20 Pile Diameter based on the Density"); break;
    case 1: writeText(out, 10, "    At Effective Stress Reaching 3,500 psf (185 kPa)"); break;
    case 2:
      writeLine(out, echo::valueLine("    At User-Specified Critical Depth =", in.criticalDepthUser,
                                     labels.length));
      break;
    default: break;
  }
}

// The method lines follow the flags alone; the offshore switch decides
// only whether those methods run.
void writeCapacityMethods(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  writeEmptyLines(out, 3);
  writeText(out, 10, "COMPUTATION METHOD(S) FOR PILE CAPACITY : ");
  writeEmptyLines(out, 1);
  // Each selected method is followed at once by its own notes, so the USACE, ICP and Unified
  // options appear under their method names in flag order.
  for (int flag = 1; flag <= kMethodCodes; ++flag) {
    if (!in.methodSelected(flag)) continue;
    writeText(out, 10, kMethodNames[static_cast<size_t>(flag - 1)]);
    if (flag == kCodeUsace) writeCriticalDepthNote(out, in, labels);
    if (flag == kCodeIcp)
      writeText(out, 10, in.clayDrainage == 1 ? "  # Use Drained Condition for Clay"
                                              : "  # Use Undrained Condition for Clay");
    if (flag == kCodeUnified) {
      writeLine(out, echo::valueLine("  # Interface friction angle (sand) =", in.unifiedInterfaceAngle, "deg"));
      writeLine(out, indented(10, "  # Clay factor Fst                 =").f(in.unifiedClayFactor, 10, 2));
    }
  }
}

// The tension reduction factor is shown only when API RP-2A is selected,
// although other methods apply it too.
void writeLoading(std::ostream& out, const ProjectInput& in) {
  writeEmptyLines(out, 2);
  writeText(out, 10, "TYPE OF LOADING : ");
  // Only loadType 1 counts as tension; any other value prints compression.
  bool tension = in.loadType == 1;
  writeText(out, 10, tension ? "- TENSION  " : "- COMPRESSION  ");
  if (tension && in.methodSelected(kCodeApi))
    writeLine(out, indented(10, "  REDUCTION FACTOR FOR TENSION LOADING =").f(in.tensionReduction, 10, 2));
}

} // namespace

void writeInputEcho(std::ostream& out, const ProjectInput& in, const UnitLabels& labels) {
  // The empty lines come before the page mark, so the section itself starts at the top of a
  // printed page.
  writeEmptyLines(out, 3);
  report::writePageMark(out);
  writeBoxedTitle(out, "* INPUT INFORMATION *");
  writeTitles(out, in);
  writeLoadTransferMethod(out, in);
  writeCapacityMethods(out, in, labels);
  writeLoading(out, in);
  echo::writePileEcho(out, in, labels);
  echo::writeSoilEcho(out, in, labels);
}

void writeResultsBanner(std::ostream& out) {
  writeEmptyLines(out, 3);
  report::writePageMark(out);
  writeBoxedTitle(out, "* COMPUTATION RESULT *");
}

} // namespace korva
