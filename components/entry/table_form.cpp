/*
 * Puts a TTableEditor on screen as a Qt widget. A QTableWidget subclass holds the cells, and
 * columns that use their own controls get drop-down lists or sub-table buttons laid over their
 * cells; the row buttons, comments label and help picture sit below. Refresh rebuilds all of this
 * from the table, and it runs again through the table's change hook after each change. Typed text
 * reaches the table when the current cell moves, on Enter, or before a button acts; a refused text
 * puts the user back into that cell with the message. The committing_ and refreshing_ flags stop
 * these paths from re-entering one another while code sets the grid's current cell.
 */
#include "components/entry/table_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "common/flag_guard.h"
#include "components/entry/column_types.h"
#include "components/entry/grid_table.h"

namespace korva {

namespace {

// Table texts are single bytes (the bullet of the comments is 0xB7).
QString Text(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
// toLatin1 is lossy for characters outside Latin-1.
std::string Bytes(const QString& text) { return text.toLatin1().toStdString(); }

// Where a cell control sits: its row and column.
constexpr char kCellRow[] = "korvaCellRow";
constexpr char kCellColumn[] = "korvaCellColumn";
// The column a cell control was made for.
constexpr char kCellOwner[] = "korvaCellOwner";

// Enter in a cell's line editor hands the text over and moves on, as Enter
// on the grid does.
class TEnterDelegate : public QStyledItemDelegate {
 public:
  TEnterDelegate(QObject* parent, std::function<void()> onEnter)
      : QStyledItemDelegate(parent), onEnter_(std::move(onEnter)) {}

 protected:
  // Installed on each line editor the delegate opens. Enter commits and closes the editor before
  // onEnter_ moves the current cell, so the item already holds the text when the move commits it.
  // Returning true keeps the key from reaching the grid as well.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        auto* editor = static_cast<QWidget*>(object);
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        onEnter_();
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  std::function<void()> onEnter_;
};

} // namespace

// The string grid: fixed header rows, the row labels with the top-left text
// in the corner, Enter moving as the editor logic says.
class TTableGrid : public QTableWidget {
 public:
  // onEnter_ is copied from the parameter before the body moves it into the delegate, so the grid
  // and its delegate each hold the callback.
  TTableGrid(QWidget* parent, std::function<void()> onEnter) : QTableWidget(parent), onEnter_(onEnter) {
    setItemDelegate(new TEnterDelegate(this, std::move(onEnter)));
    // AnyKeyPressed lets typing start editing the current cell at once.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Finds the view's corner button among the direct children, so eventFilter can paint the
    // top-left text on it; if none is found, the corner stays plain.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_ != nullptr) corner_->installEventFilter(this);
    // Rows tall enough for the drop-down lists and buttons laid over cells.
    const int controlHeight = std::max(QComboBox().sizeHint().height(), QPushButton("0").sizeHint().height());
    // Only raises the default row height, never lowers it.
    verticalHeader()->setDefaultSectionSize(std::max(verticalHeader()->defaultSectionSize(), controlHeight));
  }

  void SetCornerText(const QString& text) {
    cornerText_ = text;
    viewport()->update();
  }
  QString CornerText() const { return cornerText_; }
  void SetHint(QSize hint) {
    hint_ = hint;
    updateGeometry();
  }
  // Before Refresh sets a hint, the invalid QSize falls back to the table widget's own size hint.
  QSize sizeHint() const override { return hint_.isValid() ? hint_ : QTableWidget::sizeHint(); }

  // The open line editor's text into its cell, the editor closed.
  void FinishEditing() {
    // Does nothing unless a line editor is open; commitData writes its text into the item, which
    // CommitCell reads next.
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
      commitData(editor);
      closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
  }

 protected:
  // Enter without an open editor moves as NextOnEnter says; the base handler never sees the key.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      onEnter_();
      return;
    }
    QTableWidget::keyPressEvent(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Draws the corner as a single header section carrying the corner text, and returns true so
    // the button's own painting is skipped.
    if (watched == corner_ && event->type() == QEvent::Paint) {
      QStyleOptionHeader option;
      option.initFrom(corner_);
      option.state |= QStyle::State_Raised;
      option.rect = corner_->rect();
      option.position = QStyleOptionHeader::OnlyOneSection;
      option.text = cornerText_;
      option.textAlignment = Qt::AlignLeft | Qt::AlignTop;
      QStylePainter painter(corner_);
      painter.drawControl(QStyle::CE_Header, option);
      return true;
    }
    return QTableWidget::eventFilter(watched, event);
  }

 private:
  std::function<void()> onEnter_;
  QAbstractButton* corner_ = nullptr;
  QString cornerText_;
  QSize hint_;
};

// editor_ is declared before grid_, so it exists when the grid's Enter lambda can first run.
TTableForm::TTableForm(TGridTable& table, QWidget* parent)
    : QWidget(parent), editor_(std::make_unique<TTableEditor>(table)),
      grid_(new TTableGrid(this, [this] {
        // Setting the cell fires currentCellChanged, so CellMoved commits the cell being left.
        const TTableEditor::CellPosition next = editor_->NextOnEnter({grid_->currentColumn(), grid_->currentRow()});
        grid_->setCurrentCell(next.row, next.column);
      })),
      add_(new QPushButton("&Add Row", this)), insert_(new QPushButton("&Insert Row", this)),
      delete_(new QPushButton("&Delete Row", this)), comments_(new QLabel(this)), picture_(new QLabel(this)) {
  // A twentieth of an inch, at least 1 pixel: 96 dpi gives 4.
  const int margin = std::max(1, logicalDpiX() / 20);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(margin);
  layout->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(margin);
  buttons->addWidget(add_);
  buttons->addWidget(insert_);
  buttons->addWidget(delete_);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addWidget(comments_);
  layout->addWidget(picture_);
  comments_->setTextFormat(Qt::PlainText);

  connect(add_, &QPushButton::clicked, this, &TTableForm::AddRowClick);
  connect(insert_, &QPushButton::clicked, this, &TTableForm::InsertRowClick);
  connect(delete_, &QPushButton::clicked, this, &TTableForm::DeleteRowClick);
  connect(grid_, &QTableWidget::currentCellChanged, this, &TTableForm::CellMoved);
  // Destruction of the table reaches the window holding the form as the TableGone signal.
  editor_->SetTableGoneHandler([this] { emit TableGone(); });
  // Each table change rebuilds the form, and the refreshing_ check in Refresh stops a change made
  // during a rebuild from recursing.
  table.SetChangeHook([this] { Refresh(); });
  Refresh();
  if (grid_->rowCount() > 0 && grid_->columnCount() > 0) {
    // With committing_ raised, CellMoved commits nothing for this first move.
    TFlagGuard quiet(committing_);
    grid_->setCurrentCell(0, 0);
  }
}

TTableForm::~TTableForm() {
  // The hook is cleared only while the table exists, because its lambda holds this.
  if (TGridTable* table = Table()) table->SetChangeHook({});
}

TGridTable* TTableForm::Table() const { return editor_->Attached() ? &editor_->Table() : nullptr; }

QTableWidget* TTableForm::Grid() const { return grid_; }

void TTableForm::Refresh() {
  TGridTable* table = Table();
  // A second call during a rebuild is ignored rather than nested.
  if (table == nullptr || refreshing_) return;
  TFlagGuard guard(refreshing_);
  setWindowTitle(Text(editor_->WindowCaption()));

  const int columns = editor_->ColumnCount();
  const int rows = table->RowCount();
  grid_->setColumnCount(columns);
  grid_->setRowCount(rows);
  const QFontMetrics headerMetrics = grid_->horizontalHeader()->fontMetrics();
  // Column widths are measured in the header font at the screen's logical dpi.
  const TextMeasure measure{logicalDpiX(), [&headerMetrics](std::string_view text) {
                              return headerMetrics.horizontalAdvance(Text(std::string(text)));
                            }};
  QStringList headers;
  for (int c = 0; c < columns; ++c) {
    QStringList lines;
    // Every column gets HeaderRowCount lines, empty ones included, so all headers have the same
    // number of lines.
    for (int line = 0; line < editor_->HeaderRowCount(); ++line) lines << Text(editor_->HeaderText(c, line));
    headers << lines.join('\n');
  }
  grid_->setHorizontalHeaderLabels(headers);
  for (int c = 0; c < columns; ++c) grid_->setColumnWidth(c, editor_->ColumnWidth(c, measure));
  QStringList labels;
  for (int r = 0; r < rows; ++r) labels << Text(editor_->RowLabel(r));
  grid_->setVerticalHeaderLabels(labels);
  grid_->verticalHeader()->setFixedWidth(editor_->FixedColumnWidth(measure));
  grid_->SetCornerText(Text(table->TopLeft()));

  for (int c = 0; c < columns; ++c) {
    const bool ownControls = table->ShownColumn(c).UsesOwnCellControls();
    for (int r = 0; r < rows; ++r) {
      QTableWidgetItem* item = grid_->item(r, c);
      // Items are made once and reused; rows that are new since the last refresh get fresh items.
      if (item == nullptr) {
        item = new QTableWidgetItem;
        grid_->setItem(r, c, item);
      }
      if (ownControls) {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setText(QString());
        // The item keeps no text and cannot be edited; the control laid over it shows the value.
        BuildControls(c, r);
      } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        item->setText(Text(editor_->CellText(c, r)));
        // A control left over from a column that used controls earlier is taken off the cell.
        if (grid_->cellWidget(r, c) != nullptr) grid_->removeCellWidget(r, c);
      }
    }
  }

  const bool buttons = editor_->ButtonsVisible();
  add_->setVisible(buttons);
  insert_->setVisible(buttons);
  delete_->setVisible(buttons);
  add_->setEnabled(editor_->AddEnabled());
  insert_->setEnabled(editor_->InsertEnabled());
  delete_->setEnabled(editor_->DeleteEnabled());
  // Carriage returns in the comments become line breaks.
  comments_->setText(Text(table->Comments()).replace('\r', '\n'));
  comments_->setVisible(editor_->CommentsVisible());
  QPixmap picture;
  const std::string& bytes = table->HelpPicture();
  // An empty or unreadable picture leaves a null pixmap, and the label is hidden.
  if (!bytes.empty()) picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
  picture_->setPixmap(picture);
  picture_->setVisible(!picture.isNull());

  // Exactly the columns and the visible rows, a scroll bar when rows are hidden.
  const int frame = 2 * grid_->frameWidth();
  // The width adds the row-label column, every column and the frame; the height adds the header
  // and only the first VisibleRowCount rows. With 12 rows and the cap of 10, ten rows are counted
  // and the scroll bar's width is added.
  int width = grid_->verticalHeader()->width() + frame;
  for (int c = 0; c < columns; ++c) width += grid_->columnWidth(c);
  int height = grid_->horizontalHeader()->sizeHint().height() + frame;
  for (int r = 0; r < editor_->VisibleRowCount(); ++r) height += grid_->rowHeight(r);
  if (rows > editor_->VisibleRowCount()) width += grid_->verticalScrollBar()->sizeHint().width();
  const QSize size(width, height);
  // SizeChanged fires only when the size really changes, so a refresh that changes nothing leaves
  // the window alone.
  if (size != gridSize_) {
    gridSize_ = size;
    grid_->SetHint(size);
    emit SizeChanged();
  }
}

void TTableForm::BuildControls(int column, int row) {
  TColumn& owner = Table()->ShownColumn(column);
  QWidget* control = grid_->cellWidget(row, column);
  const auto ownerId = reinterpret_cast<quintptr>(&owner);
  // A control made for a different column object is replaced, so a cell never keeps a control
  // wired to a column that has since changed.
  if (control != nullptr && control->property(kCellOwner).value<quintptr>() != ownerId) control = nullptr;
  if (owner.Key() == ColumnKey::Enum) {
    auto* list = qobject_cast<QComboBox*>(control);
    if (list == nullptr) {
      list = new QComboBox;
      // Choices are added in order, so list index i stands for choice i + 1.
      for (const std::string& choice : static_cast<TEnumColumn&>(owner).Choices()) list->addItem(Text(choice));
      list->setMaxVisibleItems(11);
      connect(list, &QComboBox::activated, this, [this, column, row](int index) { Choose(column, row, index); });
      control = list;
    }
    // Signals are blocked so showing the table's value is not taken as a choice.
    const QSignalBlocker quiet(list);
    // Choice values count from 1, so choice 1 selects index 0.
    list->setCurrentIndex(owner.AsInteger(row) - 1);
  } else {
    auto* button = qobject_cast<QPushButton*>(control);
    if (button == nullptr) {
      button = new QPushButton;
      connect(button, &QPushButton::clicked, this, [this, column, row] { OpenSubTable(column, row); });
      control = button;
    }
    auto& tables = static_cast<TTableColumn&>(owner);
    button->setText(Text(tables.ButtonCaption(row)));
    // The button is disabled when the row has no sub-table.
    button->setEnabled(tables.AsTable(row) != nullptr);
  }
  // The properties, event filter and placement are set only for a control newly placed on the
  // cell.
  if (grid_->cellWidget(row, column) != control) {
    control->setProperty(kCellOwner, QVariant::fromValue(ownerId));
    control->setProperty(kCellRow, row);
    control->setProperty(kCellColumn, column);
    control->installEventFilter(this);
    grid_->setCellWidget(row, column, control);
  }
}

bool TTableForm::CommitCell() {
  // Returns true when there is nothing to hold back: no table, or a commit already under way.
  if (Table() == nullptr || committing_) return true;
  // Closes any open line editor first so the item holds the typed text.
  grid_->FinishEditing();
  const int row = grid_->currentRow();
  const int column = grid_->currentColumn();
  QTableWidgetItem* item = grid_->item(row, column);
  if (item == nullptr) return true;
  std::optional<std::string> refused;
  try {
    refused = editor_->CommitCell(column, row, Bytes(item->text()));
  } catch (const std::exception& error) {
    // Other exceptions, such as ETableError for a row outside the data, are shown like a refusal.
    refused = error.what();
  }
  if (!refused) return true;
  Refuse(Text(*refused), row, column);
  return false;
}

// Runs after the current cell has moved and commits the cell that was left. It is skipped while
// committing_ or refreshing_ is set, which is when code moves the cell.
void TTableForm::CellMoved(int, int, int previousRow, int previousColumn) {
  if (Table() == nullptr || committing_ || refreshing_) return;
  QTableWidgetItem* item = grid_->item(previousRow, previousColumn);
  if (item == nullptr) return;
  std::optional<std::string> refused;
  try {
    refused = editor_->CommitCell(previousColumn, previousRow, Bytes(item->text()));
  } catch (const std::exception& error) {
    refused = error.what();
  }
  if (refused) Refuse(Text(*refused), previousRow, previousColumn);
}

void TTableForm::Refuse(const QString& message, int row, int column) {
  {
    // Moving back with committing_ raised keeps CellMoved from committing the cell the user had
    // moved to.
    TFlagGuard quiet(committing_);
    grid_->setCurrentCell(row, column);
  }
  ShowMessage(message);
  grid_->setFocus();
  // Back in the cell with the refused text, to mend it.
  if (QTableWidgetItem* item = grid_->item(row, column)) grid_->editItem(item);
}

void TTableForm::ShowMessage(const QString& message) {
  if (showMessage_)
    showMessage_(message);
  else
    QMessageBox::information(this, QString(), message, QMessageBox::Ok);
}

void TTableForm::AddRowClick() {
  // Each button first commits the current cell, and a refused entry cancels the click.
  if (!CommitCell()) return;
  try {
    const int first = editor_->AddRow();
    // currentColumn is -1 when there is no current cell; max turns it into column 0.
    grid_->setCurrentCell(first, std::max(grid_->currentColumn(), 0));
    grid_->scrollToItem(grid_->item(first, std::max(grid_->currentColumn(), 0)));
  } catch (const std::exception& error) {
    ShowMessage(Text(error.what()));
  }
}

void TTableForm::InsertRowClick() {
  if (!CommitCell()) return;
  try {
    // With no current cell, currentRow is -1 and CheckRow throws ETableError, which is shown
    // below.
    editor_->InsertRow(grid_->currentRow());
  } catch (const std::exception& error) {
    ShowMessage(Text(error.what()));
  }
}

void TTableForm::DeleteRowClick() {
  if (!CommitCell()) return;
  try {
    editor_->DeleteRow(grid_->currentRow());
  } catch (const std::exception& error) {
    ShowMessage(Text(error.what()));
  }
}

void TTableForm::OpenSubTable(int column, int row) {
  // The sub-table opens only after the current cell's text has been accepted.
  if (Table() == nullptr || !CommitCell()) return;
  grid_->setCurrentCell(row, column);
  TGridTable* sub = Table()->ShownColumn(column).AsTable(row);
  if (sub == nullptr) return;
  // Without an opener, a nested modal dialog opens and runs until it is closed.
  if (openSubTable_)
    openSubTable_(*sub);
  else
    ShowTableEditorModal(*sub, this);
}

void TTableForm::Choose(int column, int row, int index) {
  if (Table() == nullptr) return;
  try {
    editor_->Choose(column, row, index + 1);
  } catch (const std::exception& error) {
    ShowMessage(Text(error.what()));
    // After a failed choice, Refresh sets the list back to the table's value.
    Refresh();
  }
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event) {
  // Entering a cell's control makes its cell the current cell.
  if (event->type() == QEvent::FocusIn && watched->property(kCellRow).isValid() && Table() != nullptr) {
    const int row = watched->property(kCellRow).toInt();
    const int column = watched->property(kCellColumn).toInt();
    // Making the control's cell current fires CellMoved, which commits the cell the user left.
    if (grid_->currentRow() != row || grid_->currentColumn() != column) grid_->setCurrentCell(row, column);
  }
  return QWidget::eventFilter(watched, event);
}

namespace {

// A modal editor: closing asks the form to hand over its current cell first.
class TTableDialog : public QDialog {
 public:
  // showMessage is handed on to the dialogs of sub-tables as well.
  TTableDialog(TGridTable& table, QWidget* parent, const std::function<void(const QString&)>& showMessage)
      : QDialog(parent), form_(new TTableForm(table, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_);
    setWindowTitle(form_->windowTitle());
    if (showMessage) form_->SetMessageHandler(showMessage);
    form_->SetSubTableOpener([this, showMessage](TGridTable& sub) { ShowTableEditorModal(sub, this, showMessage); });
    // Calls QDialog::done directly, so this class's done and its commit are skipped once the table
    // is gone.
    connect(form_, &TTableForm::TableGone, this, [this] { QDialog::done(QDialog::Rejected); });
    // Refits the dialog to the form's new grid size hint.
    connect(form_, &TTableForm::SizeChanged, this, [this] { adjustSize(); });
  }

  void done(int result) override {
    // Every close, Escape and accept included, passes through done; a refused cell entry keeps the
    // dialog open.
    if (form_->CommitCell()) QDialog::done(result);
  }

 private:
  TTableForm* form_;
};

} // namespace

void ShowTableEditorModal(TGridTable& table, QWidget* parent, const std::function<void(const QString&)>& showMessage) {
  TTableDialog dialog(table, parent, showMessage);
  // exec blocks until the dialog closes; on return the dialog and its form are destroyed, which
  // detaches the table.
  dialog.exec();
}

} // namespace korva
