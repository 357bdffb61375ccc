#include "report/capacity_table.h"

#include <string>
#include <string_view>

#include "report/report_lines.h"
#include "report/row_selection.h"

namespace korva {
namespace {

struct TableTitle {
  int indent;
  std::string_view text; // framed above and below by as many asterisks
};

TableTitle titleOf(int methodCode) {
  switch (methodCode) {
    case kCodeGeneral: return {29, "* GENERAL METHOD *"};
    case kCodeFhwa: return {28, "*  FED. HWY. METHOD  *"};
    case kCodeUsace: return {28, "* ARMY CORPS METHOD  *"};
    case kCodeLambda: return {28, "*  LAMBDA 2 METHOD   *"};
    case kCodeApi: return {28, "*  API RP-2A (1994)  *"};
    case kCodeNgi: return {10, "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *"};
    case kCodeIcp: return {20, "*  IMPERIAL COLLEGE (MTD) METHOD  *"};
    case kCodeFugro: return {20, "*    FUGRO 2004 (FUGRO) METHOD    *"};
    case kCodeUwa: return {13, "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *"};
    default: return {15, "*  UNIFIED CPT-BASED METHOD (2020/2022)  *"};
  }
}

// One row of the table and its capacity record, each appended to the text
// of its file.
void appendRow(std::string& report, std::string& plot, const CapacityRows& r, int i) {
  // The capacity is the sum of the unrounded values, then rounded.
  const real capacity = r.skinFriction[i] + r.tip[i];
  fmt::LineInto(report)
      .x(11).f(r.depth[i], 7, 2)
      .x(6).f(r.skinFriction[i], 8, 1)
      .x(6).f(r.tip[i], 8, 1)
      .text(r.plugState[i] == 2 ? "*" : " ").x(3).f(capacity, 9, 1)
      .text("\n");
  fmt::LineInto(plot)
      .x(2).f(r.depth[i], 7, 2)
      .x(2).f(r.skinFriction[i], 8, 1)
      .x(2).f(r.tip[i], 8, 1)
      .x(2).f(capacity, 9, 1)
      .x(2).f(r.unitFriction[i], 9, 3)
      .text("\n");
}

} // namespace

void writeCapacityTable(std::ostream& report, std::ostream& plot, const CapacityTableLayout& layout,
                        const CapacityRows& rows, const UnitLabels& labels) {
  const TableTitle title = titleOf(layout.methodCode);
  const int frame = static_cast<int>(title.text.size());
  report::writeEmptyLines(report, 3);
  report::writeLine(report, fmt::Line().x(title.indent).rep('*', frame));
  report::writeText(report, title.indent, title.text);
  report::writeLine(report, fmt::Line().x(title.indent).rep('*', frame));
  report::writeEmptyLines(report, 1);

  if (layout.tensionHeading) {
    report::writeText(report, 10, "   PILE       TOTAL SKIN       SELF      ULTIMATE");
    report::writeText(report, 10, "PENETRATION   FRICTION        WEIGHT     CAPACITY");
  } else {
    report::writeText(report, 10, "   PILE       TOTAL SKIN       END       ULTIMATE");
    report::writeText(report, 10, "PENETRATION   FRICTION       BEARING     CAPACITY");
  }
  report::writeLine(report, fmt::Line().x(14).a(labels.length, 3).x(10).a(labels.force, 3).x(11)
                                .a(labels.force, 3).x(10).a(labels.force, 3));

  report::PieceWriter reportRows(report), plotRows(plot);
  forEachPrintedRow(rows.rows, layout.printIncrement, [&](int i) {
    appendRow(reportRows.text(), plotRows.text(), rows, i);
    reportRows.endRecord();
    plotRows.endRecord();
  });
}

void writePlotHeader(std::ostream& plot, int curves, int pointsPerCurve, int unitSystem, int loadTransferMethod) {
  plot << ' ' << curves << ' ' << pointsPerCurve << ' ' << unitSystem << ' ' << loadTransferMethod << '\n';
}

} // namespace korva
