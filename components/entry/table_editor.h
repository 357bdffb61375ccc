// The logic of a grid table's editor window, without the window: caption,
// header and row labels, buttons and their states, row groups, cell entry
// with its messages, and where Enter moves. The window shows what this says.
// Grid coordinates: shown column c (from 0) and data row r (from 0).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "components/entry/column.h"

namespace korva {

class TGridTable;

class TTableEditor {
 public:
  // Opens the editor on table: the row count is raised to MinRows.
  explicit TTableEditor(TGridTable& table);
  // Closes it: detaches from the table.
  ~TTableEditor();
  TTableEditor(const TTableEditor&) = delete;
  TTableEditor& operator=(const TTableEditor&) = delete;

  TGridTable& Table() const { return *table_; }
  // False once the table is gone (a deleted layer's property table): the
  // window closes and asks nothing more of this editor.
  bool Attached() const { return table_ != nullptr; }
  void SetTableGoneHandler(std::function<void()> handler) { tableGone_ = std::move(handler); }
  // Called by the table as it is destroyed.
  void TableGone();

  static constexpr int kMaxVisibleRows = 10;

  // Caption, a blank and the number chain.
  std::string WindowCaption() const;
  int ColumnCount() const;
  // Fixed header rows: the most header lines of the shown columns.
  int HeaderRowCount() const;
  // Line line of the header of shown column c, empty when it has fewer.
  std::string HeaderText(int column, int line) const;
  // The group number of data row r, from 1.
  std::string RowLabel(int row) const;
  std::string CellText(int column, int row) const;
  int VisibleRowCount() const;
  int FixedColumnWidth(const TextMeasure& measure) const;
  int ColumnWidth(int column, const TextMeasure& measure) const;
  // Comments shown under the buttons; hidden when empty.
  bool CommentsVisible() const;

  bool ButtonsVisible() const;
  bool AddEnabled() const;
  bool InsertEnabled() const;
  bool DeleteEnabled() const;
  // "&Add Row": a group at the end; returns the first new row (to scroll to).
  // Added and inserted rows take the values the table proposes for them.
  int AddRow();
  // "&Insert Row" and "&Delete Row" on the group of the current row; a row
  // outside the data rows raises ETableError "Grid.Row not in valid range".
  void InsertRow(int currentRow);
  void DeleteRow(int currentRow);

  // Hands the text of a data cell to its column and sets the modified flag,
  // when the text differs from what the cell shows. Returns the message to
  // show when the column refuses it (the cell keeps the focus); cells of
  // columns with their own controls are left alone.
  std::optional<std::string> CommitCell(int column, int row, std::string_view text);
  // A drop-down cell's choice (from 1) into its enum column; a new choice
  // sets the modified flag.
  void Choose(int column, int row, int choice);

  struct CellPosition {
    int column;
    int row;
  };
  // Enter: down one row; from the last row to the first row of the next
  // column, after the last column to the first.
  CellPosition NextOnEnter(CellPosition from) const;

 private:
  void CheckRow(int row) const;

  TGridTable* table_;
  std::function<void()> tableGone_;
};

} // namespace korva
