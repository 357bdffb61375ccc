/*
 * Puts a grid table's TTableForm in a child window of the main form, sizes the window's frame to
 * fit the grid, and closes the window when its table goes away. Editors are known by name.
 * TableEditorName builds the name from the topmost table's name and a number chain.
 * FindProjectTable walks such a name back down through the row sub-tables. OpenTableEditor brings
 * an open editor of the same table to the front; otherwise it clears out a window holding that
 * name, then registers and shows a new editor.
 */
#include "app/shell/table_editor_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shell/main_form.h"
#include "components/entry/column_types.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_form.h"

namespace korva {

TTableEditorWindow::TTableEditorWindow(TMainForm& main, TGridTable& table)
    : TChildForm(main), form_(new TTableForm(table, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(form_);
  setWindowTitle(form_->windowTitle());
  connect(form_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  // Messages go through the main form's services, and a sub-table button opens its editor the way
  // any editor opens, reusing one already open.
  form_->SetMessageHandler([this](const QString& message) { Main().Services().Inform(this, message); });
  form_->SetSubTableOpener([this](TGridTable& sub) { OpenTableEditor(Main(), sub); });
  connect(form_, &TTableForm::SizeChanged, this, &TTableEditorWindow::FitWindow);
  // The table went with its layer: the window follows once the change is over.
  connect(form_, &TTableForm::TableGone, this, [this] {
    QTimer::singleShot(0, this, [this] {
      // A framed window closes its frame; a window not yet framed deletes itself instead.
      if (QWidget* window = parentWidget())
        window->close();
      else
        deleteLater();
    });
  });
  // Not adjustSize: a window without parent yet would be held to part of the screen.
  resize(sizeHint());
}

void TTableEditorWindow::Fill() { form_->Refresh(); }

bool TTableEditorWindow::Commit() { return form_->CommitCell(); }

void TTableEditorWindow::showEvent(QShowEvent* event) {
  TChildForm::showEvent(event);
  FitWindow();
}

void TTableEditorWindow::FitWindow() {
  resize(sizeHint());
  auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (window == nullptr) return;
  window->adjustSize();
  // Wide enough for the caption beside the icon and the three buttons of the title bar.
  const int buttons = 4 * window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  // With a title bar 22 px high the buttons take 88 px, so a 120 px caption needs 208 px, and a
  // frame 180 px wide is widened to 208.
  const int caption = window->fontMetrics().horizontalAdvance(windowTitle()) + buttons;
  if (window->width() < caption) window->resize(caption, window->height());
}

QString TableEditorName(const TGridTable& table) {
  // Sub-tables are named after their topmost table, so a chain " 3" under "D" gives "D 3".
  const TGridTable* top = &table;
  while (top->Parent() != nullptr) top = top->Parent();
  return QString::fromStdString(top->Name() + table.NumberChain());
}

TGridTable* FindProjectTable(TMainForm& main, const QString& name) {
  const QStringList parts = name.split(' ', Qt::SkipEmptyParts);
  if (parts.isEmpty()) return nullptr;
  TGridTable* found = nullptr;
  // There is no break, so when several data tables share the first name, the last one wins.
  for (TGridTable* table : main.Tables().DataTables())
    if (QString::fromStdString(table->Name()) == parts.front()) found = table;
  for (qsizetype i = 1; i < parts.size() && found != nullptr; ++i) {
    bool number = false;
    // Numbers in the name count rows from 1, so "D 3" picks row index 2. A non-number, a row out
    // of range or a table without a table column gives null and ends the walk.
    const int row = parts[i].toInt(&number) - 1;
    TTableColumn* tables = found->TableColumn();
    found = number && tables != nullptr && row >= 0 && row < found->RowCount() ? tables->AsTable(row) : nullptr;
  }
  return found;
}

namespace {

void RegisterEditor(TMainForm& main, const QString& name) {
  // The lookup runs each time the window is created, so it finds whichever table holds the name
  // then, and creates nothing when none does.
  main.RegisterChild(name, [name](TMainForm& form) -> TChildForm* {
    TGridTable* table = FindProjectTable(form, name);
    return table != nullptr ? new TTableEditorWindow(form, *table) : nullptr;
  });
}

} // namespace

TTableEditorWindow* OpenTableEditor(TMainForm& main, TGridTable& table) {
  // Open already, perhaps under its number from before rows moved.
  for (TTableEditorWindow* window : main.findChildren<TTableEditorWindow*>()) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    // Only an editor framed in an MDI area counts as open.
    if (window->Form().Table() == &table && frame != nullptr && frame->mdiArea() != nullptr) {
      frame->mdiArea()->setActiveSubWindow(frame);
      return window;
    }
  }
  const QString name = TableEditorName(table);
  // The name's window shows another table since rows moved: it makes way.
  if (TChildForm* stale = main.FindChild(name)) {
    QWidget* frame = stale->parentWidget();
    // A frame that refuses to close leaves things as they are, and nothing opens.
    if (!frame->close()) return nullptr;
    delete frame;
  }
  RegisterEditor(main, name);
  return qobject_cast<TTableEditorWindow*>(main.ShowChild(name));
}

TTableEditorWindow* OpenTableEditor(TMainForm& main, const QString& name) {
  TGridTable* table = FindProjectTable(main, name);
  return table != nullptr ? OpenTableEditor(main, *table) : nullptr;
}

void RegisterTableEditors(TMainForm& main) {
  for (TGridTable* table : main.Tables().DataTables()) {
    const QString name = QString::fromStdString(table->Name());
    RegisterEditor(main, name);
    // Each row's sub-table, when its row exists as the window opens.
    if (table->TableColumn() != nullptr)
      for (int row = 1; row <= table->MaxRows(); ++row) RegisterEditor(main, name + ' ' + QString::number(row));
  }
}

} // namespace korva
