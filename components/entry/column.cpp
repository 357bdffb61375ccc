/*
 * Holds the behaviour every column type shares: it counts rows, refuses typed access with
 * EInvalidCast unless a type overrides it, writes the header list and two flags in the order
 * ReadCommon reads them back, and works out which rows a grouped store covers.
 */
#include "components/entry/column.h"

#include <algorithm>

#include "components/entry/evaluator.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_errors.h"
#include "components/entry/table_stream.h"

namespace korva {

void TColumn::AddRows(int at, int count) {
  // at may equal the row count, which appends; the base keeps no values, so only the count moves.
  if (at < 0 || at > rowCount_ || count < 0) throw EListError("Index out of bounds");
  rowCount_ += count;
}

void TColumn::DeleteRow(int index) {
  CheckRow(index);
  --rowCount_;
}

int TColumn::GroupSize() const { return table_->RowGroup(); }

TGridTable* TColumn::AsTable(int) const { throw EInvalidCast(); }
long double TColumn::AsFloat(int) const { throw EInvalidCast(); }
void TColumn::SetFloat(int, long double) { throw EInvalidCast(); }
int TColumn::AsInteger(int) const { throw EInvalidCast(); }
void TColumn::SetInteger(int, int) { throw EInvalidCast(); }

std::string TColumn::CellText(int) const { return {}; }
void TColumn::SetCellText(int, std::string_view) {}

int TColumn::Width(const TextMeasure& measure) const { return HeaderWidth(measure); }

void TColumn::SetUnits(int) {}

void TColumn::Write(TStreamWriter& writer) const {
  writer.WriteListBegin();
  for (const std::string& line : headers_) writer.WriteString(line);
  writer.WriteListEnd();
  writer.WriteBoolean(shown_);
  writer.WriteBoolean(group_);
}

void TColumn::ReadCommon(TStreamReader& reader) {
  reader.ReadListBegin();
  while (!reader.EndOfList()) headers_.push_back(reader.ReadString());
  shown_ = reader.ReadBoolean();
  group_ = reader.ReadBoolean();
}

void TColumn::CopyDefinition(const TColumn& from) {
  headers_ = from.headers_;
  shown_ = from.shown_;
  group_ = from.group_;
  entryCheck_ = from.entryCheck_;
}

void TColumn::CheckEntry(int row, long double value) const {
  // With no check set, or with the table's editor closed, every value passes.
  if (!entryCheck_ || table_->Editor() == nullptr) return;
  if (std::string refusal = entryCheck_(*this, row, value); !refusal.empty()) throw EAssignError(refusal);
}

std::pair<int, int> TColumn::StoredRows(int row) const {
  CheckRow(row);
  if (!group_) return {row, row + 1};
  const int size = GroupSize();
  // With a group size of 4, row 6 gives first 4 and rows 4 to 7; the end is cut at the row count
  // when the last group is short.
  const int first = row / size * size;
  return {first, std::min(first + size, rowCount_)};
}

void TColumn::CheckRow(int row) const {
  if (row < 0 || row >= rowCount_) throw EListError("Index out of bounds");
}

int TColumn::HeaderWidth(const TextMeasure& measure) const {
  int widest = 0;
  // The two blanks are measured as part of each line, so their width follows the grid's font.
  for (const std::string& line : HeaderList()) widest = std::max(widest, measure.textWidth(line + "  "));
  return widest;
}

void TColumn::NotifyRow(int) const { table_->NotifyChange(); }

} // namespace korva
