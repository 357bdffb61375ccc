// A grid table's editor as a child window of the main window: it fills from
// its table when activated and hands over the current cell when another
// window or a command takes over (a refused entry keeps it in front). The
// project's tables are registered under their names ("D", "TblTZDepth",
// "Sectionaldata"); a layer's property table under its parent's name and its
// number chain ("D 3").
#pragma once

#include <QString>

#include "app/shell/child_form.h"

namespace korva {

class TGridTable;
class TTableForm;

class TTableEditorWindow : public TChildForm {
  Q_OBJECT

 public:
  TTableEditorWindow(TMainForm& main, TGridTable& table);
  void Fill() override;
  bool Commit() override;
  TTableForm& Form() const { return *form_; }

 protected:
  // In its frame at last: the frame fits around the grid.
  void showEvent(QShowEvent* event) override;

 private:
  void FitWindow();

  TTableForm* form_;
};

// The child-window name of a table's editor.
QString TableEditorName(const TGridTable& table);
// The project's table (or sub-table) of that name, null when there is none.
TGridTable* FindProjectTable(TMainForm& main, const QString& name);

// Shows the editor of table, non-modal, creating it when it is not open; its
// sub-table buttons open their editors the same way. Null when the window in
// front refuses to hand over.
TTableEditorWindow* OpenTableEditor(TMainForm& main, TGridTable& table);
TTableEditorWindow* OpenTableEditor(TMainForm& main, const QString& name);

// Registers the editors of the project's tables by name (the main window does).
void RegisterTableEditors(TMainForm& main);

} // namespace korva
