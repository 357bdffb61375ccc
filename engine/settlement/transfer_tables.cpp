/*
 * Writes the load-transfer report tables and their plot-file records. Each writer takes values in
 * working units and, as it prints, divides depths by perInputLength and loads by perInputForce;
 * transferLabels picks the column labels for the unit system. The t-z and element writers go
 * through a PieceWriter that closes each record with endRecord, while the load-settlement table
 * writes each formatted row to both streams.
 */
#include "settlement/transfer_tables.h"

#include <string>

#include "model/unit_labels.h"
#include "report/report_lines.h"

namespace korva {
namespace {

using fmt::Line;
using report::indented;
using report::writeEmptyLines;
using report::writeLine;
using report::writeText;

// The labels of the load-transfer tables: depths in FT. / M., unit load
// transfer in PSI / KPA, movements in IN. / M., loads in KIP / KN.
struct TransferLabels {
  std::string depth, transfer, movement, force;
};

TransferLabels transferLabels(const WorkingUnits& units) {
  const UnitLabels labels = SetUnitLabels(units.unitSystem());
  // English prints unit transfer as PSI and movements under the small length label; SI uses the
  // length label for both depth and movement, as movements are in metres.
  if (units.english) return {labels.length, "PSI", labels.smallLength, labels.force};
  return {labels.length, labels.stress, labels.length, labels.force};
}

} // namespace

void writeTzTable(const std::vector<TzCurve>& curves, const WorkingUnits& units, std::ostream& report,
                  std::ostream& plot) {
  const TransferLabels labels = transferLabels(units);
  writeText(report, 8, "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD " "TRANSFER   PILE MOVEMENT");
  writeLine(report, Line().x(11).a("NO.", 3).x(6).a("POINTS", 6).x(8).a(labels.depth, 3).x(14)
                        .a(labels.transfer, 3).x(13).a(labels.movement, 3));
  writeEmptyLines(report, 1);
  // The plot file opens with the curve count, so a reader knows how many records follow.
  plot << curves.size() << '\n';
  // Given the plot stream as well, the writer sends each t-z record to both files.
  report::PieceWriter out(report, &plot);
  for (const TzCurve& curve : curves) {
    fmt::LineInto(out.text()).x(8).i(curve.number, 5).i(kCurvePoints, 11).e(curve.depth / units.perInputLength(), 16, 4).text("\n");
    for (int i = 0; i < kCurvePoints; ++i)
      fmt::LineInto(out.text()).x(40).e(curve.curve.y[i], 17, 4).e(curve.curve.x[i], 16, 4).text("\n");
    out.endRecord();
  }
}

void writeQwTable(const TransferCurve& tipCurve, const WorkingUnits& units, std::ostream& report) {
  const TransferLabels labels = transferLabels(units);
  writeEmptyLines(report, 3);
  writeText(report, 8, "TIP   LOAD        TIP MOVEMENT");
  writeLine(report, Line().x(12).a(labels.force, 3).x(15).a(labels.movement, 3));
  writeEmptyLines(report, 1);
  for (int i = 0; i < kCurvePoints; ++i)
    writeLine(report, Line().e(tipCurve.y[i] / units.perInputForce(), 18, 4).e(tipCurve.x[i], 19, 4));
}

void writeElementRecords(const std::vector<ElementRecord>& records, const WorkingUnits& units, std::ostream& plot) {
  report::PieceWriter out(plot);
  for (const ElementRecord& r : records) {
    fmt::LineInto(out.text()).x(3).e(r.depth / units.perInputLength(), 10, 3).x(3)
        .e(r.load / units.perInputForce(), 10, 3).x(3).e(r.movement, 10, 3).text("\n");
    out.endRecord();
  }
}

void writeLoadSettlementTable(const std::array<LoadSettlementRow, kTipMovementCount>& rows,
                              const WorkingUnits& units, std::ostream& report, std::ostream& plot) {
  const TransferLabels labels = transferLabels(units);
  writeEmptyLines(report, 3);
  writeText(report, 22, "LOAD VERSUS SETTLEMENT CURVE");
  writeText(report, 22, "****************************");
  writeEmptyLines(report, 3);
  writeLine(report, indented(8, "TOP  LOAD     TOP MOVEMENT       TIP  LOAD ").x(5).a("TIP MOVEMENT", 12));
  writeLine(report, Line().x(11).a(labels.force, 3).x(13).a(labels.movement, 3).x(14).a(labels.force, 3).x(12)
                        .a(labels.movement, 3));
  const real perForce = units.perInputForce();
  for (const LoadSettlementRow& row : rows) {
    const Line line = Line().e(row.topLoad / perForce, 17, 4).e(row.topMovement, 16, 4)
                          .e(row.tipLoad / perForce, 16, 4).e(row.tipMovement, 16, 4);
    // The same Line object goes to both streams, so the report and plot rows are identical.
    writeLine(report, line);
    writeLine(plot, line);
  }
}

} // namespace korva
