// TGridTable: a table of typed columns and a number of rows, with the
// properties its editor shows (caption, comments, row limits, row groups)
// and a unit system that its float columns convert with.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/entry/column.h"

namespace korva {

class TTableRegistry;
class TTableEditor;

class TGridTable {
 public:
  // A top-level table (unit system 1, number 0), entered in registry.
  explicit TGridTable(TTableRegistry& registry);
  // A sub-table owned by a row of parent's table column: parent's unit
  // system, numbered number.
  TGridTable(TTableRegistry& registry, const TGridTable& parent, int number);
  ~TGridTable();
  TGridTable(const TGridTable&) = delete;
  TGridTable& operator=(const TGridTable&) = delete;

  TTableRegistry& Registry() const { return *registry_; }

  // Properties.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  // Lines separated by carriage returns.
  const std::string& Comments() const { return comments_; }
  void SetComments(std::string comments) { comments_ = std::move(comments); }
  int Identifier() const { return identifier_; }
  // A table that held identifier takes this table's old one; negative values
  // are ignored.
  void SetIdentifier(int identifier);
  int MinRows() const { return minRows_; }
  // A value ≤ 0 raises "Value must be greater than 0" (while the table is
  // read from its stream it becomes 1).
  void SetMinRows(int minRows);
  // 0: no limit.
  int MaxRows() const { return maxRows_; }
  void SetMaxRows(int maxRows) { maxRows_ = maxRows; }
  int RowGroup() const { return rowGroup_; }
  void SetRowGroup(int rowGroup) { rowGroup_ = rowGroup < 1 ? 1 : rowGroup; }
  const std::string& TopLeft() const { return topLeft_; }
  void SetTopLeft(std::string topLeft) { topLeft_ = std::move(topLeft); }
  bool HardwiredButton() const { return hardwiredButton_; }
  void SetHardwiredButton(bool hardwired) { hardwiredButton_ = hardwired; }
  // The image shown at the bottom of the editor, as the bytes of an image
  // file (PNG, BMP, ...); empty for none. A change refreshes an open editor.
  const std::string& HelpPicture() const { return helpPicture_; }
  void SetHelpPicture(std::string picture);

  // Number within the parent table (0 for a top-level table) and the chain
  // of the parents' numbers and this one, each preceded by a blank.
  int Number() const { return number_; }
  void SetNumber(int number) { number_ = number; }
  const TGridTable* Parent() const { return parent_; }
  std::string NumberChain() const;
  // The identifier of the template a sub-table was copied from, −1 for none.
  int TemplateIdentifier() const { return templateIdentifier_; }
  void SetTemplateIdentifier(int identifier) { templateIdentifier_ = identifier; }

  // Columns.
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TColumn& Column(int index) const;
  // Appends a column (its rows are fitted to the table's).
  TColumn& AddColumn(std::unique_ptr<TColumn> column);
  void ClearColumns();
  int ShownColumnCount() const;
  // The i-th shown column; a bad index raises EListError "Index out of bounds".
  TColumn& ShownColumn(int index) const;
  TData Cell(int column, int row) const;

  // Rows.
  int RowCount() const { return rowCount_; }
  // Shortens from the end or extends at the end.
  void SetRowCount(int rowCount);
  // Adds a row group at the end.
  void AddGroup();
  // Inserts a row group before the group that holds row.
  void InsertGroup(int row);
  // Deletes the group that holds row.
  void DeleteGroup(int row);

  // Unit system: 1 English, 2 SI. A change converts every column.
  int UnitSystem() const { return unitSystem_; }
  void SetUnitSystem(int system);

  // Modified by the editor; Changed() also asks the columns.
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  bool Changed() const;
  void ResetChanged();

  // Called after every change of rows, units or values (the editor refreshes).
  void SetChangeHook(std::function<void()> hook) { changeHook_ = std::move(hook); }
  void NotifyChange() const;

  // Values the editor proposes for a row the user adds or inserts, called
  // for each new row with the other rows in place; none by default.
  void SetRowProposal(std::function<void(int row)> propose) { rowProposal_ = std::move(propose); }
  void ProposeRow(int row) const {
    if (rowProposal_) rowProposal_(row);
  }

  // The open editor, if any (cell entry validates more strictly while one is
  // open); it is told when the table goes.
  TTableEditor* Editor() const { return editor_; }
  void SetEditor(TTableEditor* editor) { editor_ = editor; }

  // Set while the table is read from its stream.
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }

  // The table's first column when it is an enum column, else null; and its
  // table column, if any (the one whose sub-tables follow that choice).
  const class TEnumColumn* ChoiceColumn() const;
  class TTableColumn* TableColumn() const;

 private:
  void AddRows(int at, int count);
  void DeleteRows(int at, int count);

  TTableRegistry* registry_;
  const TGridTable* parent_ = nullptr;
  std::string name_;
  std::string caption_;
  std::string comments_;
  int identifier_ = -1;
  int minRows_ = 1;
  int maxRows_ = 0;
  int rowGroup_ = 1;
  std::string topLeft_;
  bool hardwiredButton_ = false;
  std::string helpPicture_;
  int number_ = 0;
  int templateIdentifier_ = -1;
  int rowCount_ = 0;
  int unitSystem_ = 1;
  bool modified_ = false;
  bool loading_ = false;
  std::vector<std::unique_ptr<TColumn>> columns_;
  std::function<void()> changeHook_;
  std::function<void(int row)> rowProposal_;
  TTableEditor* editor_ = nullptr;
  friend class TTableRegistry;  // keeps identifiers unique
};

} // namespace korva
