/*
 * Holds the columns of one grid table, owned through unique_ptr, along with the shared row count
 * that every column is kept in step with. Row changes go to every column and then to rowCount_,
 * and changes to rows, units or the help picture call the change hook. Each table enters the
 * registry when it is built and leaves it when it is destroyed; the registry keeps identifiers
 * unique.
 */
#include "components/entry/grid_table.h"

#include <algorithm>

#include "components/entry/column_types.h"
#include "components/entry/table_editor.h"
#include "components/entry/table_errors.h"
#include "components/entry/table_registry.h"

namespace korva {

// The identifier is the one the registry hands out on entry.
TGridTable::TGridTable(TTableRegistry& registry) : registry_(&registry) {
  identifier_ = registry.Enter(*this);
}

TGridTable::TGridTable(TTableRegistry& registry, const TGridTable& parent, int number)
    : registry_(&registry), parent_(&parent), number_(number), unitSystem_(parent.UnitSystem()) {
  identifier_ = registry.Enter(*this);
}

TGridTable::~TGridTable() {
  // The open editor is told first, while the table is still whole.
  if (editor_ != nullptr) editor_->TableGone();
  columns_.clear();  // sub-tables leave the registry before their parent
  registry_->Remove(*this);
}

// The registry makes the change so that identifiers stay unique; the field is not set here.
void TGridTable::SetIdentifier(int identifier) { registry_->ChangeIdentifier(*this, identifier); }

void TGridTable::SetMinRows(int minRows) {
  if (minRows <= 0) {
    // Only a table being read from its stream accepts such a value, and it is raised to 1.
    if (!loading_) throw ETableError("Value must be greater than 0");
    minRows = 1;
  }
  minRows_ = minRows;
}

void TGridTable::SetHelpPicture(std::string picture) {
  // An unchanged picture does not notify, so an open editor does not refresh for nothing.
  if (picture == helpPicture_) return;
  helpPicture_ = std::move(picture);
  NotifyChange();
}

std::string TGridTable::NumberChain() const {
  std::string chain;
  // The chain is built from this table up to the top, with each number inserted at the front; a
  // parent numbered 2 with a child numbered 3 gives " 2 3", and numbers of 0 are skipped.
  for (const TGridTable* t = this; t != nullptr; t = t->parent_)
    if (t->number_ != 0) chain.insert(0, " " + std::to_string(t->number_));
  return chain;
}

TColumn& TGridTable::Column(int index) const {
  if (index < 0 || index >= ColumnCount()) throw EListError("Index out of bounds");
  return *columns_[index];
}

TColumn& TGridTable::AddColumn(std::unique_ptr<TColumn> column) {
  // The new column gets the table's rows before it is appended, so every column always has
  // rowCount_ rows.
  column->AddRows(0, rowCount_);
  columns_.push_back(std::move(column));
  return *columns_.back();
}

void TGridTable::ClearColumns() { columns_.clear(); }

int TGridTable::ShownColumnCount() const {
  return static_cast<int>(std::count_if(columns_.begin(), columns_.end(), [](const auto& c) { return c->Shown(); }));
}

TColumn& TGridTable::ShownColumn(int index) const {
  if (index >= 0)
    for (const auto& column : columns_)
      if (column->Shown() && index-- == 0) return *column;
  throw EListError("Index out of bounds");
}

TData TGridTable::Cell(int column, int row) const { return TData(Column(column), row); }

void TGridTable::SetRowCount(int rowCount) {
  // A negative count is treated as 0. The hook is called even when the count does not change.
  rowCount = std::max(rowCount, 0);
  if (rowCount < rowCount_)
    DeleteRows(rowCount, rowCount_ - rowCount);
  else if (rowCount > rowCount_)
    AddRows(rowCount_, rowCount - rowCount_);
  NotifyChange();
}

void TGridTable::AddGroup() {
  AddRows(rowCount_, rowGroup_);
  NotifyChange();
}

void TGridTable::InsertGroup(int row) {
  if (row < 0 || row >= rowCount_) throw EListError("Index out of bounds");
  // Rows are inserted at the start of the group: with a group size of 3, row 7 inserts 3 rows at
  // row 6.
  AddRows(row / rowGroup_ * rowGroup_, rowGroup_);
  NotifyChange();
}

void TGridTable::DeleteGroup(int row) {
  if (row < 0 || row >= rowCount_) throw EListError("Index out of bounds");
  const int first = row / rowGroup_ * rowGroup_;
  // The last group may be partial: with 8 rows and a group size of 3, row 7 deletes the 2 rows at
  // 6 and 7.
  DeleteRows(first, std::min(rowGroup_, rowCount_ - first));
  NotifyChange();
}

void TGridTable::AddRows(int at, int count) {
  // Every column is checked before any column grows, so a check that stops the addition does not
  // leave the columns at different lengths.
  for (const auto& column : columns_) column->CheckAddRows();
  for (const auto& column : columns_) column->AddRows(at, count);
  rowCount_ += count;
}

void TGridTable::DeleteRows(int at, int count) {
  // Deleting at the same index count times removes the block that starts at at, because the later
  // rows move down.
  for (int i = 0; i < count; ++i)
    for (const auto& column : columns_) column->DeleteRow(at);
  rowCount_ -= count;
}

void TGridTable::SetUnitSystem(int system) {
  // Values above 2 become 2 and values below 1 become 1, and the columns convert before
  // unitSystem_ records the new system.
  system = system > 2 ? 2 : system < 1 ? 1 : system;
  if (system == unitSystem_) return;
  for (const auto& column : columns_) column->SetUnits(system);
  unitSystem_ = system;
  NotifyChange();
}

bool TGridTable::Changed() const {
  return modified_ || std::any_of(columns_.begin(), columns_.end(), [](const auto& c) { return c->HoldsChangedData(); });
}

void TGridTable::ResetChanged() {
  modified_ = false;
  for (const auto& column : columns_) column->ResetChanged();
}

void TGridTable::NotifyChange() const {
  if (changeHook_) changeHook_();
}

const TEnumColumn* TGridTable::ChoiceColumn() const {
  // The cast depends on the key: only the first column counts, and only when its key marks it as
  // an enum column.
  if (columns_.empty() || columns_.front()->Key() != ColumnKey::Enum) return nullptr;
  return static_cast<const TEnumColumn*>(columns_.front().get());
}

TTableColumn* TGridTable::TableColumn() const {
  for (const auto& column : columns_)
    if (column->Key() == ColumnKey::Table) return static_cast<TTableColumn*>(column.get());
  return nullptr;
}

} // namespace korva
