// The abstract column of a grid table and the row handle TData. A column
// keeps one value per row of its table; the concrete types (column_types.h)
// decide how a value is stored, shown, entered and converted.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korva {

class TGridTable;
class TStreamReader;
class TStreamWriter;

// What a width needs from the screen: pixels per inch and the width of a text
// in the grid's font.
struct TextMeasure {
  int pixelsPerInch = 96;
  std::function<int(std::string_view)> textWidth;
};

// Stream keys of the five column types.
enum class ColumnKey : int { Enum = 0, Int = 1, Float = 2, Table = 3, String = 4 };

class TColumn {
 public:
  virtual ~TColumn() = default;
  TColumn(const TColumn&) = delete;
  TColumn& operator=(const TColumn&) = delete;

  virtual ColumnKey Key() const = 0;
  TGridTable& Table() const { return *table_; }

  int RowCount() const { return rowCount_; }
  // Raises the column's message when it cannot take rows in its table; the
  // table asks every column before it adds rows to any.
  virtual void CheckAddRows() const {}
  // Inserts count rows before position at (at == RowCount() appends).
  virtual void AddRows(int at, int count);
  virtual void DeleteRow(int index);

  // Header lines as written; HeaderList() is what the grid shows (a float
  // column with a dimension puts its units on the last line).
  const std::vector<std::string>& Headers() const { return headers_; }
  void SetHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
  int HeaderLineCount() const { return static_cast<int>(headers_.size()); }
  virtual std::vector<std::string> HeaderList() const { return headers_; }

  bool Shown() const { return shown_; }
  void SetShown(bool shown) { shown_ = shown; }
  // A value stored in one row is stored in every row of its row group.
  bool Group() const { return group_; }
  void SetGroup(bool group) { group_ = group; }
  int GroupSize() const;

  // Typed access; the base raises EInvalidCast "Data of wrong type".
  virtual TGridTable* AsTable(int row) const;
  virtual long double AsFloat(int row) const;
  virtual void SetFloat(int row, long double value);
  virtual int AsInteger(int row) const;
  virtual void SetInteger(int row, int value);

  // The cell as the grid shows it, and the entry of a typed cell (raises
  // EAssignError with the user's message when the text is refused).
  virtual std::string CellText(int row) const;
  virtual void SetCellText(int row, std::string_view text);

  // The program's check of a number typed into a cell while the table's
  // editor is open: the message that refuses value in row, or empty. It takes
  // the place of an integer column's own range; a clone (a sub-table's
  // column, from its template) keeps it.
  using EntryCheck = std::function<std::string(const TColumn& column, int row, long double value)>;
  void SetEntryCheck(EntryCheck check) { entryCheck_ = std::move(check); }

  virtual bool HoldsChangedData() const { return false; }
  virtual void ResetChanged() {}
  // Editor controls of its own (drop-down lists, buttons) instead of text cells.
  virtual bool UsesOwnCellControls() const { return false; }

  // Widest header line plus two blanks, at least the type's minimum.
  virtual int Width(const TextMeasure& measure) const;
  // Converts the stored values from the table's current unit system to system.
  virtual void SetUnits(int system);

  // Common stream fields (header list, shown flag, group flag), then the type's own.
  virtual void Write(TStreamWriter& writer) const;
  // A column of the same type and definition for another table, without rows.
  virtual std::unique_ptr<TColumn> Clone(TGridTable& table) const = 0;

 protected:
  explicit TColumn(TGridTable& table) : table_(&table) {}
  // Reads the common stream fields.
  void ReadCommon(TStreamReader& reader);
  void CopyDefinition(const TColumn& from);
  // Rows written by a store into row: the row alone, or its whole group.
  std::pair<int, int> StoredRows(int row) const;
  void CheckRow(int row) const;
  int HeaderWidth(const TextMeasure& measure) const;
  // Called once per row stored.
  void NotifyRow(int row) const;
  bool HasEntryCheck() const { return static_cast<bool>(entryCheck_); }
  // Raises EAssignError with the entry check's message while the editor is open.
  void CheckEntry(int row, long double value) const;

  int rowCount_ = 0;

 private:
  TGridTable* table_;
  std::vector<std::string> headers_;
  bool shown_ = true;
  bool group_ = false;
  EntryCheck entryCheck_;
};

// A handle on one cell: its column and row.
class TData {
 public:
  TData(TColumn& column, int row) : column_(&column), row_(row) {}
  TColumn& Column() const { return *column_; }
  int Row() const { return row_; }
  TGridTable* AsTable() const { return column_->AsTable(row_); }
  long double AsFloat() const { return column_->AsFloat(row_); }
  void SetFloat(long double value) const { column_->SetFloat(row_, value); }
  int AsInteger() const { return column_->AsInteger(row_); }
  void SetInteger(int value) const { column_->SetInteger(row_, value); }
  std::string Text() const { return column_->CellText(row_); }
  void SetText(std::string_view text) const { column_->SetCellText(row_, text); }

 private:
  TColumn* column_;
  int row_;
};

} // namespace korva
