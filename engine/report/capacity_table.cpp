/*
 * Writes one method's capacity table to the report and the same rows as capacity records to the
 * plot data file. A framed title chosen by method code and a compression or tension heading with
 * unit labels come first. Each printed row is then formatted once by SharedColumns, and its
 * fixed-width text is sliced into depth, friction, tip and capacity columns that each file lays
 * out with its own spacing. Both files get a record for every selected row, in the same order.
 */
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

// Any code without its own case, the Unified method among them, gets the Unified title.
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

// The columns a row prints in both files, each formatted once: penetration
// F7.2, skin friction and end bearing F8.1, capacity F9.1, side by side.
class SharedColumns {
 public:
  // Column widths add up to fixed offsets (depth 0-7, friction 7-15, tip 15-23, capacity 23-32).
  // Because the capacity is rounded from the unrounded sum, it may differ from the printed parts:
  // 10.04 + 10.04 prints as 10.0 and 10.0 but as 20.1.
  void format(const CapacityRows& r, int i) {
    // The capacity is the sum of the unrounded values, then rounded.
    text_.clear();
    fmt::LineInto(text_).f(r.depth[i], 7, 2).f(r.skinFriction[i], 8, 1).f(r.tip[i], 8, 1)
        .f(r.skinFriction[i] + r.tip[i], 9, 1);
  }
  std::string_view depth() const { return column(0, 7); }
  std::string_view skinFriction() const { return column(7, 8); }
  std::string_view tip() const { return column(15, 8); }
  std::string_view capacity() const { return column(23, 9); }

 private:
  // The views point into text_, so they are valid only until the next format call.
  std::string_view column(size_t at, size_t width) const { return std::string_view(text_).substr(at, width); }
  std::string text_;
};

// One row of the table and its capacity record, each appended to the text
// of its file.
void appendRow(std::string& report, std::string& plot, const CapacityRows& r, int i, SharedColumns& shared) {
  // This must run first: the views below read the text it just wrote, and one SharedColumns is
  // reused for every row.
  shared.format(r, i);
  // Plug state 2 adds an asterisk after the end bearing in the report only; the plot record
  // carries the unit skin friction (F9.3) instead.
  fmt::LineInto(report)
      .x(11).text(shared.depth())
      .x(6).text(shared.skinFriction())
      .x(6).text(shared.tip())
      .text(r.plugState[i] == 2 ? "*" : " ").x(3).text(shared.capacity())
      .text("\n");
  fmt::LineInto(plot)
      .x(2).text(shared.depth())
      .x(2).text(shared.skinFriction())
      .x(2).text(shared.tip())
      .x(2).text(shared.capacity())
      .x(2).f(r.unitFriction[i], 9, 3)
      .text("\n");
}

} // namespace

void writeCapacityTable(std::ostream& report, std::ostream& plot, const CapacityTableLayout& layout,
                        const CapacityRows& rows, const UnitLabels& labels) {
  const TableTitle title = titleOf(layout.methodCode);
  // The asterisk lines are as long as the title text and share its indent, so the frame fits the
  // title exactly.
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
  // Length goes under penetration and force under the other three columns, each padded to three
  // characters.
  report::writeLine(report, fmt::Line().x(14).a(labels.length, 3).x(10).a(labels.force, 3).x(11)
                                .a(labels.force, 3).x(10).a(labels.force, 3));

  report::PieceWriter reportRows(report), plotRows(plot);
  SharedColumns shared;
  // Each selected row is appended to both buffers before either record ends, so the two files stay
  // row for row.
  forEachPrintedRow(rows.rows, layout.printIncrement, [&](int i) {
    appendRow(reportRows.text(), plotRows.text(), rows, i, shared);
    reportRows.endRecord();
    plotRows.endRecord();
  });
}

// Blank-separated free-format integers, unlike the fixed-width rows.
void writePlotHeader(std::ostream& plot, int curves, int pointsPerCurve, int unitSystem, int loadTransferMethod) {
  plot << ' ' << curves << ' ' << pointsPerCurve << ' ' << unitSystem << ' ' << loadTransferMethod << '\n';
}

} // namespace korva
