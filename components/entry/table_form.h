// The editor window of a grid table on screen: a string grid with the header
// lines (units on the last) and the row labels, drop-down lists and sub-table
// buttons laid over the cells of the columns that have them, the Add, Insert
// and Delete buttons, the comments and the help picture. TTableEditor holds
// the logic; this shows what it says. A plain widget: the window program
// makes it a child window, and placed into another widget it sits there at
// (0, 0) without a border.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "components/entry/table_editor.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace korva {

class TGridTable;
class TTableGrid;

class TTableForm : public QWidget {
  Q_OBJECT

 public:
  // Opens the editor on table (its rows raised to MinRows).
  explicit TTableForm(TGridTable& table, QWidget* parent = nullptr);
  // Closes it: the table keeps no hook and no editor.
  ~TTableForm() override;

  // Null once the table is gone.
  TGridTable* Table() const;
  TTableEditor& Editor() { return *editor_; }
  QTableWidget* Grid() const;
  QPushButton* AddButton() const { return add_; }
  QPushButton* InsertButton() const { return insert_; }
  QPushButton* DeleteButton() const { return delete_; }
  QLabel* CommentsLabel() const { return comments_; }
  QLabel* PictureLabel() const { return picture_; }

  // The current cell's text into its column. False when the column refuses
  // it: the message is shown and the cell keeps the focus with its text.
  bool CommitCell();
  // Everything again from the table: caption, headers with their units,
  // rows, cell texts, cell controls, buttons, comments, picture and size.
  void Refresh();

  // Shows the message of a refused entry; an information box unless replaced.
  void SetMessageHandler(std::function<void(const QString&)> handler) { showMessage_ = std::move(handler); }
  // Opens a row's sub-table from its button; a modal editor unless replaced.
  void SetSubTableOpener(std::function<void(TGridTable&)> opener) { openSubTable_ = std::move(opener); }


 signals:
  // The table was destroyed (its layer deleted, its type changed): the
  // window holding this form closes.
  void TableGone();
  // The grid's visible rows or columns changed: a window fits itself again.
  void SizeChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls(int column, int row);
  void AddRowClick();
  void InsertRowClick();
  void DeleteRowClick();
  void CellMoved(int row, int column, int previousRow, int previousColumn);
  void Refuse(const QString& message, int row, int column);
  void ShowMessage(const QString& message);
  void OpenSubTable(int column, int row);
  void Choose(int column, int row, int index);

  std::unique_ptr<TTableEditor> editor_;
  TTableGrid* grid_;
  QPushButton* add_;
  QPushButton* insert_;
  QPushButton* delete_;
  QLabel* comments_;
  QLabel* picture_;
  QSize gridSize_;
  bool refreshing_ = false;
  bool committing_ = false;
  std::function<void(const QString&)> showMessage_;
  std::function<void(TGridTable&)> openSubTable_;
};

// The editor of table as a modal dialog over parent; sub-tables it opens are
// modal too. Closing is refused while the current cell holds a refused entry.
// showMessage shows the refusals (an information box when empty).
void ShowTableEditorModal(TGridTable& table, QWidget* parent,
                          const std::function<void(const QString&)>& showMessage = {});

} // namespace korva
