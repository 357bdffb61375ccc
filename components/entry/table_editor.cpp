/*
 * Wraps a grid table with the editor window's logic, with no widgets involved. The constructor
 * raises the row count to MinRows and registers itself as the table's editor. The destructor
 * unregisters only while it is still the registered editor, and TableGone clears the pointer when
 * the table is destroyed first. Display queries read the shown columns through the table. Row
 * edits work on whole row groups and mark the table modified. Cell entry goes through the column,
 * and its EAssignError comes back as a message.
 */
#include "components/entry/table_editor.h"

#include <algorithm>

#include "components/entry/evaluator.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_errors.h"

namespace korva {

TTableEditor::TTableEditor(TGridTable& table) : table_(&table) {
  // The rows are raised before SetEditor, so the window never starts with fewer rows than the
  // table requires.
  if (table.RowCount() < table.MinRows()) table.SetRowCount(table.MinRows());
  table.SetEditor(this);
}

TTableEditor::~TTableEditor() {
  // Checks that this is still the table's editor, so a later editor on the same table keeps its
  // registration; a null table_ means TableGone already ran.
  if (table_ != nullptr && table_->Editor() == this) table_->SetEditor(nullptr);
}

void TTableEditor::TableGone() {
  // Nulled before the handler runs, so anything the handler calls sees Attached() false.
  table_ = nullptr;
  if (tableGone_) tableGone_();
}

std::string TTableEditor::WindowCaption() const { return table_->Caption() + " " + table_->NumberChain(); }

int TTableEditor::ColumnCount() const { return table_->ShownColumnCount(); }

int TTableEditor::HeaderRowCount() const {
  int lines = 0;
  // The column with the most header lines sets the count; with no shown columns this is zero.
  for (int c = 0; c < ColumnCount(); ++c) lines = std::max(lines, table_->ShownColumn(c).HeaderLineCount());
  return lines;
}

std::string TTableEditor::HeaderText(int column, int line) const {
  const std::vector<std::string> lines = table_->ShownColumn(column).HeaderList();
  // Lines past the end of a column's own list read as empty, so a shorter header stays blank in
  // the lower header rows.
  return line >= 0 && line < static_cast<int>(lines.size()) ? lines[line] : std::string();
}

// Rows of one group share a label: with RowGroup 3, rows 0 to 2 read "1" and rows 3 to 5 read "2".
std::string TTableEditor::RowLabel(int row) const { return std::to_string(row / table_->RowGroup() + 1); }

std::string TTableEditor::CellText(int column, int row) const { return table_->ShownColumn(column).CellText(row); }

// Capped at kMaxVisibleRows; with 14 rows this gives 10, and the window scrolls to the rest.
int TTableEditor::VisibleRowCount() const { return std::min(table_->RowCount(), kMaxVisibleRows); }

int TTableEditor::FixedColumnWidth(const TextMeasure& measure) const {
  // At least a third of an inch (32 pixels at 96 per inch), wider if the top-left text plus two
  // blanks needs it.
  return std::max(measure.textWidth(table_->TopLeft() + "  "), measure.pixelsPerInch / 3);
}

int TTableEditor::ColumnWidth(int column, const TextMeasure& measure) const {
  return table_->ShownColumn(column).Width(measure);
}

bool TTableEditor::CommentsVisible() const { return !table_->Comments().empty(); }

// The buttons show only when the row count can change at all.
bool TTableEditor::ButtonsVisible() const { return table_->MinRows() != table_->MaxRows(); }
bool TTableEditor::AddEnabled() const { return table_->RowCount() != table_->MaxRows(); }
bool TTableEditor::InsertEnabled() const { return table_->RowCount() != table_->MaxRows(); }
// Delete is disabled once the row count is down to MinRows.
bool TTableEditor::DeleteEnabled() const { return table_->RowCount() > table_->MinRows(); }

// AddGroup may add several rows, and each row from the old count up to the new one gets its
// proposed values. With 4 rows and RowGroup 2, rows 4 and 5 are proposed and 4 is returned.
int TTableEditor::AddRow() {
  const int first = table_->RowCount();
  table_->AddGroup();
  for (int row = first; row < table_->RowCount(); ++row) table_->ProposeRow(row);
  table_->SetModified(true);
  return first;
}

void TTableEditor::InsertRow(int currentRow) {
  CheckRow(currentRow);
  table_->InsertGroup(currentRow);
  // Rounds currentRow down to the first row of its group: with RowGroup 3, current row 4 gives 3,
  // and rows 3 to 5 are proposed.
  const int first = currentRow / table_->RowGroup() * table_->RowGroup();
  for (int row = first; row < first + table_->RowGroup(); ++row) table_->ProposeRow(row);
  table_->SetModified(true);
}

void TTableEditor::DeleteRow(int currentRow) {
  CheckRow(currentRow);
  table_->DeleteGroup(currentRow);
  table_->SetModified(true);
}

void TTableEditor::CheckRow(int row) const {
  if (row < 0 || row >= table_->RowCount()) throw ETableError("Grid.Row not in valid range");
}

std::optional<std::string> TTableEditor::CommitCell(int column, int row, std::string_view text) {
  TColumn& target = table_->ShownColumn(column);
  // Columns with their own cell controls take no typed text; this returns before CheckRow, so no
  // row is checked for them.
  if (target.UsesOwnCellControls()) return std::nullopt;
  CheckRow(row);
  // Leaving a cell as it was changes nothing.
  if (text == target.CellText(row)) return std::nullopt;
  // The flag is set before the assignment, so a refused text still leaves the table marked
  // modified.
  table_->SetModified(true);
  try {
    target.SetCellText(row, text);
  } catch (const EAssignError& refused) {
    // Only EAssignError becomes a message; any other exception from the column passes on to the
    // caller.
    return std::string(refused.what());
  }
  return std::nullopt;
}

void TTableEditor::Choose(int column, int row, int choice) {
  TColumn& target = table_->ShownColumn(column);
  CheckRow(row);
  // Choosing the value already held leaves the modified flag alone.
  if (target.AsInteger(row) == choice) return;
  target.SetInteger(row, choice);
  table_->SetModified(true);
}

TTableEditor::CellPosition TTableEditor::NextOnEnter(CellPosition from) const {
  if (from.row + 1 < table_->RowCount()) return {from.column, from.row + 1};
  // From the last row the move goes to row 0 of the next column, and from the last column to
  // column 0: with 3 columns and 5 rows, (2, 4) goes to (0, 0).
  return {from.column + 1 < ColumnCount() ? from.column + 1 : 0, 0};
}

} // namespace korva
