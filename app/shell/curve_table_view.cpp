/*
 * Shows one curve as a read-only, two-column table of formatted x and y values. The window title
 * is the plot caption, the column headers are the axis captions, and a label above the table holds
 * the curve caption.
 */
#include "app/shell/curve_table_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "components/entry/general_format.h"

namespace korva {

TCurveTableView::TCurveTableView(TMainForm& main, const TCurveView& curve) : TChildForm(main) {
  setWindowTitle(curve.plotCaption);
  // The table has one row per point, so a curve with no points shows only the headers.
  auto* table = new QTableWidget(static_cast<int>(curve.points.size()), 2, this);
  table->setHorizontalHeaderLabels({curve.xCaption, curve.yCaption});
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  for (int row = 0; row < table->rowCount(); ++row) {
    // Each row reads the point with the same index, and each coordinate goes through FormatGeneral
    // on its way into a cell.
    const auto& [x, y] = curve.points[static_cast<std::size_t>(row)];
    table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(FormatGeneral(x))));
    table->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(FormatGeneral(y))));
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(curve.curveCaption, this));
  layout->addWidget(table);
  // The two columns stretch across this starting size.
  resize(420, 400);
}

} // namespace korva
