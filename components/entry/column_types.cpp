/*
 * Implements the five column types, each keeping its per-row values in a vector indexed like the
 * rows. AddRows and DeleteRow call the base class first and then insert or erase the same slots.
 * Setters write every row of the span that StoredRows returns, calling NotifyRow on each. Text
 * entry is evaluated as an expression, then checked. The stream constructor reads, and Write
 * writes, the base data and then the type's own fields in the same order. A top-depth float column
 * keeps layer depths continuous with the float column after it, and the table's choice column
 * selects which template each row's sub-table copies.
 */
#include "components/entry/column_types.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "components/entry/evaluator.h"
#include "components/entry/general_format.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_errors.h"
#include "components/entry/table_stream.h"
#include "components/entry/units.h"

namespace korva {
namespace {

// Fractions up to this size count as whole numbers in integer entries.
constexpr long double kWholeTolerance = 1e-10L;

// Written before the dimension and default; a reader that finds any other string takes that string
// as the dimension of the older form, which has no default.
constexpr const char* kFloatColumnForm = "FLOATCOLUMN2";
// Marks the form with a list of template identifiers; any other string means a single identifier
// follows.
constexpr const char* kTableColumnForm = "FLEXCOLUMN2";

// Example: 3.00000000001 is off by 1e-11 and counts as whole; 3.0001 does not.
bool IsWhole(long double v) { return std::fabs(v - std::roundl(v)) <= kWholeTolerance; }

// Compares in long double before any cast to int, so 2147483647 passes and 2147483648 fails.
bool WithinInt32(long double v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Nearest integer, halves to the even neighbour.
long double RoundHalfEven(long double v) {
  // Traced: 2.5 gives below 2 and fraction 0.5, and 2 is even, so 2; 3.5 gives 4; -2.5 gives below
  // -3, and fmod(-3, 2) is -1, so -2.
  const long double below = std::floor(v);
  const long double fraction = v - below;
  if (fraction > 0.5L) return below + 1;
  if (fraction < 0.5L) return below;
  return std::fmod(below, 2.0L) == 0 ? below : below + 1;
}

// Example: 1.5 inches at 96 pixels per inch is 144 pixels.
int MinimumWidth(const TextMeasure& measure, long double inches) {
  return static_cast<int>(std::lround(inches * measure.pixelsPerInch));
}

// Example: RangeMessage(1, 3) yields "Entry must be between 1 and 3."
std::string RangeMessage(long long minimum, long long maximum) {
  return "Entry must be between " + std::to_string(minimum) + " and " + std::to_string(maximum) + ".";
}

} // namespace

// ---- TEnumColumn

TEnumColumn::TEnumColumn(TGridTable& table, std::vector<std::string> choices)
    : TColumn(table), choices_(std::move(choices)) {}

// The field order must match Write: the base data, then the choice texts up to the list's end
// marker. Rows and values come later through AddRows.
TEnumColumn::TEnumColumn(TGridTable& table, TStreamReader& reader) : TColumn(table) {
  ReadCommon(reader);
  reader.ReadListBegin();
  while (!reader.EndOfList()) choices_.push_back(reader.ReadString());
}

void TEnumColumn::AddRows(int at, int count) {
  TColumn::AddRows(at, count);
  // New rows take choice 1, so a table column reading this choice finds a valid first template.
  values_.insert(values_.begin() + at, count, 1);
}

void TEnumColumn::DeleteRow(int index) {
  TColumn::DeleteRow(index);
  values_.erase(values_.begin() + index);
}

int TEnumColumn::AsInteger(int row) const {
  CheckRow(row);
  return values_[row];
}

void TEnumColumn::SetInteger(int row, int value) {
  // With three choices, 0 or 4 raises "Entry must be between 1 and 3."; a column with no choices
  // refuses every value.
  if (value < 1 || value > ChoiceCount()) throw EAssignError(RangeMessage(1, ChoiceCount()));
  const auto [first, end] = StoredRows(row);
  // Only the first column's choice picks the template of the row's sub-table.
  TTableColumn* tables = Table().ChoiceColumn() == this ? Table().TableColumn() : nullptr;
  // Rows already holding the value are skipped, so their sub-tables are not replaced by fresh
  // template copies and keep their contents.
  for (int r = first; r < end; ++r) {
    if (values_[r] == value) continue;
    values_[r] = value;
    if (tables != nullptr) tables->RebuildRow(r);
    NotifyRow(r);
  }
}

// Shows the 1-based index, not the choice text.
std::string TEnumColumn::CellText(int row) const { return std::to_string(AsInteger(row)); }

void TEnumColumn::SetCellText(int row, std::string_view text) {
  const long double value = EvaluateExpression(text);
  // Text within 1e-10 of an integer is accepted and rounded, so "2.00000000001" sets 2 and "2.5"
  // is refused; SetInteger then checks the choice range.
  if (!IsWhole(value) || !WithinInt32(std::roundl(value))) throw EAssignError("Value must be an integer.");
  SetInteger(row, static_cast<int>(std::roundl(value)));
}

int TEnumColumn::Width(const TextMeasure& measure) const {
  // At least 1.5 inches, or the header's width when that is wider.
  return std::max(MinimumWidth(measure, 1.5L), HeaderWidth(measure));
}

void TEnumColumn::Write(TStreamWriter& writer) const {
  TColumn::Write(writer);
  writer.WriteListBegin();
  for (const std::string& choice : choices_) writer.WriteString(choice);
  writer.WriteListEnd();
}

std::unique_ptr<TColumn> TEnumColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TEnumColumn>(table, choices_);
  column->CopyDefinition(*this);
  return column;
}

// ---- TIntColumn

TIntColumn::TIntColumn(TGridTable& table, int defaultValue, int minimum, int maximum)
    : TColumn(table), default_(defaultValue), minimum_(minimum), maximum_(maximum) {}

// Reads in the order Write uses: base data, then default, minimum and maximum.
TIntColumn::TIntColumn(TGridTable& table, TStreamReader& reader) : TColumn(table) {
  ReadCommon(reader);
  default_ = reader.ReadInteger();
  minimum_ = reader.ReadInteger();
  maximum_ = reader.ReadInteger();
}

void TIntColumn::AddRows(int at, int count) {
  TColumn::AddRows(at, count);
  // New rows take the default even when it lies outside the range, because the range is checked
  // only in SetCellText.
  values_.insert(values_.begin() + at, count, default_);
}

void TIntColumn::DeleteRow(int index) {
  TColumn::DeleteRow(index);
  values_.erase(values_.begin() + index);
}

int TIntColumn::AsInteger(int row) const {
  CheckRow(row);
  return values_[row];
}

// Stores without a range check; the range is applied only on the text path.
void TIntColumn::SetInteger(int row, int value) {
  const auto [first, end] = StoredRows(row);
  for (int r = first; r < end; ++r) {
    values_[r] = value;
    NotifyRow(r);
  }
}

std::string TIntColumn::CellText(int row) const { return std::to_string(AsInteger(row)); }

void TIntColumn::SetCellText(int row, std::string_view text) {
  const long double value = EvaluateExpression(text);
  // The editor enforces whole numbers and the column's range; a value is
  // never stored beyond 32 bits, which is outside any range too.
  const bool editing = Table().Editor() != nullptr;
  if (editing && !IsWhole(value)) throw EAssignError("Entry must be an integer.");
  // Without an editor, fractions are rounded half to even, so 2.5 stores 2 and 3.5 stores 4.
  const long double rounded = RoundHalfEven(value);
  const bool outside = rounded < minimum_ || rounded > maximum_;
  // Example: with range 0 to 10 in the editor, "12" raises "Entry must be between 0 and 10."
  // unless the column has an entry check; outside the editor 12 is stored. Values beyond 32 bits
  // are always refused.
  if (!WithinInt32(rounded) || (editing && outside && !HasEntryCheck()))
    throw EAssignError(RangeMessage(minimum_, maximum_));
  // Gets the rounded value, so the entry check sees what will be stored.
  CheckEntry(row, rounded);
  SetInteger(row, static_cast<int>(rounded));
}

int TIntColumn::Width(const TextMeasure& measure) const {
  return std::max(MinimumWidth(measure, 0.5L), HeaderWidth(measure));
}

void TIntColumn::Write(TStreamWriter& writer) const {
  TColumn::Write(writer);
  writer.WriteInteger(default_);
  writer.WriteInteger(minimum_);
  writer.WriteInteger(maximum_);
}

std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TIntColumn>(table, default_, minimum_, maximum_);
  column->CopyDefinition(*this);
  return column;
}

// ---- TFloatColumn

TFloatColumn::TFloatColumn(TGridTable& table, std::string dimension, long double defaultValue, bool topDepth)
    : TColumn(table), dimension_(std::move(dimension)), default_(defaultValue), topDepth_(topDepth) {}

// default_ starts at 0 so that the older form, which stores no default, still yields one. The form
// marker follows topDepth_.
TFloatColumn::TFloatColumn(TGridTable& table, TStreamReader& reader) : TColumn(table), default_(0) {
  ReadCommon(reader);
  topDepth_ = reader.ReadBoolean();
  std::string form = reader.ReadString();
  if (form == kFloatColumnForm) {
    dimension_ = reader.ReadString();
    default_ = reader.ReadFloat();
  } else {
    dimension_ = std::move(form);  // the older form: the dimension alone
  }
}

void TFloatColumn::CheckAddRows() const {
  // Called only for its throw: PairedBottom raises ETableError when the next column is not a float
  // column, which stops rows from being added to a broken pair.
  if (topDepth_) PairedBottom();
}

void TFloatColumn::AddRows(int at, int count) {
  TColumn::AddRows(at, count);
  values_.insert(values_.begin() + at, count, default_);
  // Only a bottom column relinks its rows. PairNewRows writes into the top column's new slots, so
  // the top column must already have inserted its rows.
  if (PairedTop() != nullptr) PairNewRows(at, count);
}

void TFloatColumn::PairNewRows(int at, int count) {
  TFloatColumn& top = *PairedTop();
  for (int r = at; r < at + count; ++r) {
    // Traced with layers (0,10) and (10,25): inserting one row at 1 sets top[1] to bottom[0],
    // which is 10, and bottom[1] to the shifted top[2], also 10. The new layer runs from 10 to 10
    // and the chain stays continuous.
    top.values_[r] = r > 0 ? values_[r - 1] : top.default_;
    values_[r] = r + 1 < rowCount_ ? top.values_[r + 1] : default_;
  }
}

// Example: for layers (0,10), (10,25) and (25,40), deleting index 1 leaves (0,10) and (25,40), and
// top[1] then becomes 10. The top column must already have erased its row. Deleting the first or
// the last row relinks nothing.
void TFloatColumn::DeleteRow(int index) {
  TColumn::DeleteRow(index);
  values_.erase(values_.begin() + index);
  // The layer after a deleted interior one starts where the one before ends.
  if (TFloatColumn* top = PairedTop(); top != nullptr && index > 0 && index < rowCount_)
    top->values_[index] = values_[index - 1];
}

// Searches for this column's position. It returns the previous column only when that column is a
// float column flagged as top-depth, so column 0 is never a bottom.
TFloatColumn* TFloatColumn::PairedTop() const {
  const TGridTable& table = Table();
  for (int i = 1; i < table.ColumnCount(); ++i) {
    if (&table.Column(i) != this) continue;
    TColumn& before = table.Column(i - 1);
    if (before.Key() != ColumnKey::Float) return nullptr;
    auto& top = static_cast<TFloatColumn&>(before);
    return top.topDepth_ ? &top : nullptr;
  }
  return nullptr;
}

// Throws when this is the last column or when the next column is not a float column.
TFloatColumn& TFloatColumn::PairedBottom() const {
  const TGridTable& table = Table();
  for (int i = 0; i + 1 < table.ColumnCount(); ++i)
    if (&table.Column(i) == this && table.Column(i + 1).Key() == ColumnKey::Float)
      return static_cast<TFloatColumn&>(table.Column(i + 1));
  throw ETableError("If column if a topdepth then the next column must be a float column");
}

std::vector<std::string> TFloatColumn::HeaderList() const {
  std::vector<std::string> lines = Headers();
  // The unit label for the table's current system goes on the last header line, trailing spaces
  // included, so the header follows SetUnits.
  if (!dimension_.empty() && !lines.empty())
    lines.back() += " (" + UnitLabel(dimension_, Table().UnitSystem()) + ")  ";
  return lines;
}

long double TFloatColumn::AsFloat(int row) const {
  CheckRow(row);
  return values_[row];
}

void TFloatColumn::SetFloat(int row, long double value) {
  const auto [first, end] = StoredRows(row);
  for (int r = first; r < end; ++r) {
    // Store also writes the paired column's neighbouring cell.
    Store(r, value);
    NotifyRow(r);
  }
}

// Example with layers (0,10) and (10,25): setting bottom[0] to 12 also sets top[1] to 12, and
// setting top[1] to 14 sets bottom[0] to 14. The first top and the last bottom have no neighbour
// to update.
void TFloatColumn::Store(int row, long double value) {
  values_[row] = value;
  if (topDepth_ && row > 0) PairedBottom().values_[row - 1] = value;
  if (TFloatColumn* top = PairedTop(); top != nullptr && row + 1 < rowCount_) top->values_[row + 1] = value;
}

std::string TFloatColumn::CellText(int row) const { return FormatGeneral(AsFloat(row), 8); }

void TFloatColumn::SetCellText(int row, std::string_view text) {
  const long double value = EvaluateExpression(text);
  // CheckEntry sees the unrounded value; an exception from it leaves every row unchanged, because
  // nothing is stored before it.
  CheckEntry(row, value);
  SetFloat(row, value);
}

int TFloatColumn::Width(const TextMeasure& measure) const {
  return std::max(MinimumWidth(measure, 0.5L), HeaderWidth(measure));
}

void TFloatColumn::SetUnits(int system) {
  if (dimension_.empty()) return;
  // Converts from the table's current system to the new one, so this must run before the table
  // records the new system. The default is not converted.
  const long double factor = ConversionFactor(Table().UnitSystem(), system, dimension_);
  for (long double& value : values_) value *= factor;
}

void TFloatColumn::Write(TStreamWriter& writer) const {
  TColumn::Write(writer);
  writer.WriteBoolean(topDepth_);
  // Always writes the newer form, marker first.
  writer.WriteString(kFloatColumnForm);
  writer.WriteString(dimension_);
  writer.WriteFloat(default_);
}

std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TFloatColumn>(table, dimension_, default_, topDepth_);
  column->CopyDefinition(*this);
  return column;
}

// ---- TStringColumn

TStringColumn::TStringColumn(TGridTable& table, std::string defaultText, long double widthInches)
    : TColumn(table), default_(std::move(defaultText)), widthInches_(widthInches) {}

TStringColumn::TStringColumn(TGridTable& table, TStreamReader& reader) : TColumn(table) {
  ReadCommon(reader);
  default_ = reader.ReadString();
  widthInches_ = reader.ReadFloat();
}

void TStringColumn::AddRows(int at, int count) {
  TColumn::AddRows(at, count);
  values_.insert(values_.begin() + at, count, default_);
}

void TStringColumn::DeleteRow(int index) {
  TColumn::DeleteRow(index);
  values_.erase(values_.begin() + index);
}

std::string TStringColumn::CellText(int row) const {
  CheckRow(row);
  return values_[row];
}

void TStringColumn::SetCellText(int row, std::string_view text) {
  // The text is stored as typed, without evaluation, in each row of the span.
  const auto [first, end] = StoredRows(row);
  for (int r = first; r < end; ++r) {
    values_[r] = text;
    NotifyRow(r);
  }
}

int TStringColumn::Width(const TextMeasure& measure) const {
  // A width from a stream may be anything; only a sensible one counts.
  const long double inches = std::isfinite(widthInches_) ? std::clamp(widthInches_, 0.0L, 100.0L) : 0.0L;
  // A NaN width counts as 0 and 250 inches as 100, and the header width wins when it is wider.
  return std::max(MinimumWidth(measure, inches), HeaderWidth(measure));
}

void TStringColumn::Write(TStreamWriter& writer) const {
  TColumn::Write(writer);
  writer.WriteString(default_);
  writer.WriteFloat(widthInches_);
}

std::unique_ptr<TColumn> TStringColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TStringColumn>(table, default_, widthInches_);
  column->CopyDefinition(*this);
  return column;
}

// ---- TTableColumn

TTableColumn::TTableColumn(TGridTable& table, std::vector<int> templateIdentifiers)
    : TColumn(table), templates_(table.Registry()) {
  // The order matters: entry i is the template for choice i + 1.
  for (int identifier : templateIdentifiers) templates_.AddIdentifier(identifier);
}

TTableColumn::TTableColumn(TGridTable& table, TStreamReader& reader) : TColumn(table), templates_(table.Registry()) {
  ReadCommon(reader);
  // Anything other than the marker means the older form, whose single integer follows.
  if (reader.ReadString() == kTableColumnForm) {
    reader.ReadListBegin();
    while (!reader.EndOfList()) templates_.AddIdentifier(reader.ReadInteger());
    return;
  }
  // The older form: one identifier. Under a choice column there is one
  // template per choice: that identifier for every choice when the table's
  // button is hardwired, else the tables 1, 2, ...
  const int identifier = reader.ReadInteger();
  const TEnumColumn* choices = table.ChoiceColumn();
  if (choices == nullptr) {
    templates_.AddIdentifier(identifier);
    return;
  }
  // Example: with three choices and no hardwired button the identifiers are 1, 2 and 3; when
  // hardwired with a stored 7 they are 7, 7 and 7. The choice column must already be known to the
  // table when this reads.
  for (int i = 0; i < choices->ChoiceCount(); ++i)
    templates_.AddIdentifier(table.HardwiredButton() ? identifier : i + 1);
}

TTableColumn::~TTableColumn() = default;

// A shrink drops templates for the highest choices; rows whose choice then has no template get no
// sub-table on their next copy.
void TTableColumn::FitTemplates(int count) { templates_.Resize(count); }

void TTableColumn::AddRows(int at, int count) {
  TColumn::AddRows(at, count);
  // Empty slots are inserted first and filled afterwards. Each copy reads its row's choice, so the
  // choice column must already have its rows.
  std::vector<std::unique_ptr<TGridTable>> fresh(count);
  tables_.insert(tables_.begin() + at, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  for (int r = at; r < at + count; ++r) tables_[r] = CopyOfTemplate(r);
  // New rows get their number when they are built (row + 1); only the rows shifted behind them
  // need renumbering.
  Renumber(at + count);
}

void TTableColumn::DeleteRow(int index) {
  TColumn::DeleteRow(index);
  tables_.erase(tables_.begin() + index);
  // The rows after the deleted one moved up by one and are renumbered.
  Renumber(index);
}

// May be null when the row's template is missing or would nest inside itself.
TGridTable* TTableColumn::AsTable(int row) const {
  CheckRow(row);
  return tables_[row].get();
}

void TTableColumn::RebuildRow(int row) {
  CheckRow(row);
  tables_[row] = CopyOfTemplate(row);
  NotifyRow(row);
}

std::unique_ptr<TGridTable> TTableColumn::CopyOfTemplate(int row) const {
  TGridTable& table = Table();
  const TEnumColumn* choices = table.ChoiceColumn();
  const int choice = choices != nullptr ? choices->AsInteger(row) : 1;
  // A row with choice 2 uses entry 1; a missing entry yields null and the row holds no sub-table.
  const TGridTable* source = templates_.Table(choice - 1);
  if (source == nullptr) return nullptr;
  // A template is never copied into a copy of itself: a table column that
  // leads back to its own table would nest without end.
  for (const TGridTable* t = &table; t != nullptr; t = t->Parent())
    if (t == source || t->TemplateIdentifier() == source->Identifier()) return nullptr;

  // The copy is given this table as its parent, which is the chain that the loop above walks for
  // nested copies.
  auto copy = std::make_unique<TGridTable>(table.Registry(), table, row + 1);
  copy->SetTemplateIdentifier(source->Identifier());
  copy->SetCaption(source->Caption());
  copy->SetComments(source->Comments());
  copy->SetTopLeft(source->TopLeft());
  copy->SetMinRows(source->MinRows());
  copy->SetMaxRows(source->MaxRows());
  // Columns are added before the row count is set, so each cloned column, including nested table
  // columns, creates its rows through AddRows.
  for (int i = 0; i < source->ColumnCount(); ++i) copy->AddColumn(source->Column(i).Clone(*copy));
  copy->SetRowCount(copy->MinRows());
  return copy;
}

void TTableColumn::Renumber(int from) {
  // Numbers are 1-based, and empty rows are skipped.
  for (int r = from; r < RowCount(); ++r)
    if (tables_[r] != nullptr) tables_[r]->SetNumber(r + 1);
}

std::string TTableColumn::ButtonCaption(int row) const {
  const TGridTable* table = AsTable(row);
  // Example: "3: Casing" for row index 2, or "3: " when the row holds no sub-table.
  return std::to_string(row + 1) + ": " + (table != nullptr ? table->Caption() : std::string());
}

bool TTableColumn::HoldsChangedData() const {
  // Rows without a sub-table count as unchanged.
  return std::any_of(tables_.begin(), tables_.end(), [](const auto& t) { return t != nullptr && t->Changed(); });
}

void TTableColumn::ResetChanged() {
  for (const auto& table : tables_)
    if (table != nullptr) table->ResetChanged();
}

int TTableColumn::Width(const TextMeasure& measure) const {
  // Two inches, or the header width when that is wider.
  return std::max(MinimumWidth(measure, 2), HeaderWidth(measure));
}

void TTableColumn::SetUnits(int system) {
  // Passes the new system to each sub-table, which converts its own float columns.
  for (const auto& table : tables_)
    if (table != nullptr) table->SetUnitSystem(system);
}

void TTableColumn::Write(TStreamWriter& writer) const {
  TColumn::Write(writer);
  writer.WriteString(kTableColumnForm);
  writer.WriteListBegin();
  // Only the template identifiers are written; the sub-tables themselves are not.
  for (int i = 0; i < templates_.Count(); ++i) writer.WriteInteger(templates_.Identifier(i));
  writer.WriteListEnd();
}

std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TTableColumn>(table, std::vector<int>{});
  // Takes the template list by assignment, so the clone selects the same templates; it has no rows
  // until its table sets them.
  column->templates_ = templates_;
  column->CopyDefinition(*this);
  return column;
}

} // namespace korva
