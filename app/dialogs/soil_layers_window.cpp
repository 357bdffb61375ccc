/*
 * Qt window of the Soil Layers dialog: a fixed-width grid with one row per layer (edit button,
 * soil type box, five entry fields), the Add, Insert and Delete buttons with an optional
 * confirmation, and the notes below. The window owns a TDlgSoilLayersModel; each button and type
 * change goes to the model first, then LayersChanged marks the project modified, and ShowLayers
 * rebuilds the rows from the model. An event filter refits the column widths when the grid's
 * viewport is resized and makes the layer whose widget takes focus the current one. TDlgSoils is
 * the modal dialog for one layer, showing only the page of its type and committing whenever it
 * closes.
 */
#include "app/dialogs/soil_layers_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shell/main_form.h"
#include "components/entry/data_edit_field.h"

namespace korva {
namespace {

// Property on each row's type box and fields holding the row index, read by eventFilter when the
// widget takes focus.
constexpr char kLayerProperty[] = "layer";

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString HeaderText(int col, int unitSystem) {
  // Both header rows in one header label, one per line.
  return Q(SoilLayersHeader(0, col, unitSystem)) + "\n" + Q(SoilLayersHeader(1, col, unitSystem));
}

// The grid's width for the design's proportions, wide enough for every header in this font.
int GridWidth(const QFontMetrics& metrics) {
  const std::array<int, kGridColumns> design = SoilLayersColumnWidths(kGridDesignWidth);
  int width = kGridDesignWidth;
  for (int col = 0; col < kGridColumns; ++col)
    for (int unitSystem : {1, 2})
      for (const QString& line : HeaderText(col, unitSystem).split('\n')) {
        // 12 pixels of room around the text in each header cell.
        const int needed = metrics.horizontalAdvance(line) + 12;
        // The smallest grid width whose scaled share of this column fits the text, rounded up: for
        // the 72-pixel soil type column and 100 needed pixels, (81700 + 71) / 72 = 1135. Both unit
        // systems count, so a change of units never needs a wider grid.
        width = std::max(width, (needed * kGridDesignWidth + design[col] - 1) / design[col]);
      }
  return width;
}

} // namespace

TDlgSoilLayers::TDlgSoilLayers(TMainForm& main)
    : TDialogWindow(main), model_(Context()), grid_(new QTableWidget(this)), add_(new QPushButton(kAddLayerButton, this)),
      insert_(new QPushButton(kInsertLayerButton, this)), delete_(new QPushButton(kDeleteLayerButton, this)),
      confirm_(new QCheckBox(kConfirmDeletionBox, this)) {
  setWindowTitle(kSoilLayersCaption);
  add_->setObjectName("AddLayer");
  insert_->setObjectName("InsertLayer");
  delete_->setObjectName("DeleteLayer");
  // Deletion is confirmed unless the box is cleared.
  confirm_->setChecked(true);
  grid_->setColumnCount(kGridColumns);
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows as tall as a line edit plus 4 pixels, so the entry fields fit in their cells.
  grid_->verticalHeader()->setDefaultSectionSize(QLineEdit().sizeHint().height() + 4);
  const int frame = 2 * grid_->frameWidth();
  // The columns' width plus the frame and a vertical scroll bar's width, so a scroll bar never
  // covers a column.
  grid_->setFixedWidth(GridWidth(grid_->horizontalHeader()->fontMetrics()) + frame +
                       grid_->verticalScrollBar()->sizeHint().width());
  grid_->setMinimumHeight(kGridHeight);
  // The viewport's resizes go to eventFilter, which refits the column widths.
  grid_->viewport()->installEventFilter(this);

  auto* group = new QGroupBox(kLayersGroupCaption, this);
  auto* buttons = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{add_, insert_, delete_, confirm_}) buttons->addWidget(widget);
  buttons->addStretch();
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(grid_);
  groupLayout->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  for (const char* note : kSoilLayerNotes) {
    auto* label = new QLabel(note, this);
    label->setWordWrap(true);
    // The first note, "Notes:", is found by pointer and underlined.
    if (note == kSoilLayerNotes[0]) {
      QFont font = label->font();
      font.setUnderline(true);
      label->setFont(font);
    }
    layout->addWidget(label);
  }
  auto* close = new QHBoxLayout;
  close->addStretch();
  close->addWidget(NewCloseButton());
  layout->addLayout(close);

  connect(add_, &QPushButton::clicked, this, &TDlgSoilLayers::AddLayer);
  connect(insert_, &QPushButton::clicked, this, &TDlgSoilLayers::InsertLayer);
  connect(delete_, &QPushButton::clicked, this, &TDlgSoilLayers::DeleteLayer);
  FitContents();
}

void TDlgSoilLayers::Fill() {
  // The model is filled first; the headers then follow the project's unit system and the rows show
  // the model's values.
  model_.Fill();
  ShowHeaders();
  ShowLayers();
}

void TDlgSoilLayers::ShowHeaders() {
  QStringList headers;
  for (int col = 0; col < kGridColumns; ++col) headers << HeaderText(col, Main().Project().UnitSystem);
  grid_->setHorizontalHeaderLabels(headers);
}

void TDlgSoilLayers::FitColumns() {
  // Scaled to the viewport's width, so the columns fill what the frame and scroll bar leave.
  const std::array<int, kGridColumns> widths = SoilLayersColumnWidths(grid_->viewport()->width());
  for (int col = 0; col < kGridColumns; ++col) grid_->setColumnWidth(col, widths[col]);
}

void TDlgSoilLayers::ShowLayers() {
  // The controls are reused row by row (a click that activates the window
  // lands on one of them); surplus ones go with their rows. Every value is
  // held by the model, so the rows only show it.
  const int count = static_cast<int>(model_.Layers.size());
  // Rows past the new count are dropped with their widgets; the kept rows keep theirs.
  grid_->setRowCount(count);
  fields_.clear();
  for (int layer = 0; layer < count; ++layer) {
    auto* edit = qobject_cast<QPushButton*>(grid_->cellWidget(layer, 0));
    if (!edit) {
      edit = new QPushButton;
      // The button is bound to its row, so a reused button edits whichever layer now sits in that
      // row.
      connect(edit, &QPushButton::clicked, this, [this, layer] { EditLayer(layer); });
      grid_->setCellWidget(layer, 0, edit);
    }
    edit->setText(Q(EditLayerCaption(layer + 1)));

    auto* type = qobject_cast<QComboBox*>(grid_->cellWidget(layer, 1));
    if (!type) {
      type = new QComboBox;
      for (const char* item : kSoilTypeItems) type->addItem(item);
      type->setProperty(kLayerProperty, layer);
      type->installEventFilter(this);
      connect(type, &QComboBox::currentIndexChanged, this, [this, layer](int index) {
        // The box's index + 1 is the type (sand 1, clay 2); the project is marked modified only
        // when D changed.
        if (model_.SetType(layer, index + 1)) LayersChanged();
      });
      grid_->setCellWidget(layer, 1, type);
    }
    {
      // Signals are blocked while the shown type is set, so showing the model's value does not
      // call SetType.
      const QSignalBlocker blocker(type);
      type->setCurrentIndex(model_.Layers[static_cast<std::size_t>(layer)].type == kSoilClay ? 1 : 0);
    }

    for (int field = 0; field < TDlgSoilLayersModel::kFieldCount; ++field) {
      auto* widget = qobject_cast<TDataEditField*>(grid_->cellWidget(layer, field + 2));
      if (!widget) {
        // Created without a parent; setCellWidget makes the grid its parent.
        widget = korva::NewField(nullptr, Services());
        widget->setProperty(kLayerProperty, layer);
        widget->installEventFilter(this);
        // The model holds every typed text, so Insert, Delete and a type change move it with its layer.
        TakeAsTyped(widget, [this, layer, field]() -> TDataEdit& {
          return model_.Layers[static_cast<std::size_t>(layer)].fields[static_cast<std::size_t>(field)];
        });
        grid_->setCellWidget(layer, field + 2, widget);
      }
      // The model's value is shown again in every row, reused widget or new, since layers may have
      // moved rows.
      ShowField(widget, model_.Layers[static_cast<std::size_t>(layer)].fields[static_cast<std::size_t>(field)]);
      // Collected in row order for ValidateWidgets at Commit.
      fields_.push_back(widget);
    }
  }
  FitColumns();
  UpdateButtons();
}

void TDlgSoilLayers::UpdateButtons() {
  add_->setEnabled(model_.AddEnabled());
  insert_->setEnabled(model_.InsertEnabled());
  delete_->setEnabled(model_.DeleteEnabled());
}

bool TDlgSoilLayers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) FitColumns();
  // A row widget taking focus makes its layer the current one, the one Insert and Delete act on.
  if (event->type() == QEvent::FocusIn && watched->property(kLayerProperty).isValid())
    model_.SetCurrentLayer(watched->property(kLayerProperty).toInt());
  return TDialogWindow::eventFilter(watched, event);
}

void TDlgSoilLayers::AddLayer() {
  if (!model_.Add()) return;
  LayersChanged();
  ShowLayers();
  // Scrolled to the bottom to show the added row.
  grid_->scrollToBottom();
}

void TDlgSoilLayers::InsertLayer() {
  if (!model_.Insert()) return;
  LayersChanged();
  ShowLayers();
}

void TDlgSoilLayers::DeleteLayer() {
  if (model_.CurrentLayer() < 0) return;
  // When confirmation is asked, any answer other than Yes cancels the deletion.
  if (confirm_->isChecked() && Services().Ask(this, Q(model_.DeleteQuestion()), false) != TAnswer::Yes) return;
  if (!model_.Delete()) return;
  LayersChanged();
  ShowLayers();
}

void TDlgSoilLayers::LayersChanged() {
  // D has changed at once: the project is modified and its views redraw.
  Main().SetModified(true);
  emit Main().ChildCommitted();
}

void TDlgSoilLayers::EditLayer(int layer) {
  // Sets the current layer and opens the layer's dialog modally on the main form's data; exec
  // returns once it closes.
  model_.SetCurrentLayer(layer);
  TDlgSoils dialog(Main(), layer, this);
  dialog.exec();
}

bool TDlgSoilLayers::Commit() {
  // The typed texts are checked in the widgets first; only then is the model committed and its
  // result handled by Finish.
  if (!ValidateWidgets(fields_)) return false;
  return Finish(model_.Commit());
}

// ---- the layer dialog -------------------------------------------------------

TDlgSoils::TDlgSoils(TMainForm& main, int layer, QWidget* parent)
    : QDialog(parent), main_(main), model_({main.Project(), main.Tables()}, layer) {
  // Filled before the caption and the pages, which read the model's lines and type.
  model_.Fill();
  setWindowTitle(Q(model_.Caption()));
  auto* pages = new QTabWidget(this);
  // Only the layer's type gets a built page; the other tab holds an empty widget, so the tabs keep
  // indices 0 for sand and 1 for clay.
  pages->addTab(model_.Sand() ? BuildPage() : new QWidget, kSoilTypeItems[0]);
  pages->addTab(model_.Sand() ? new QWidget : BuildPage(), kSoilTypeItems[1]);
  // Only the page of the layer's type is there.
  pages->setTabVisible(model_.Sand() ? 1 : 0, false);
  pages->setCurrentIndex(model_.Sand() ? 0 : 1);
  (new QVBoxLayout(this))->addWidget(pages);
  // Visibility and enabling follow the model's lines as soon as the page exists.
  ShowEnabling();
  adjustSize();
}

QWidget* TDlgSoils::BuildPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  const auto heading = [page](const char* const (&lines)[2]) {
    auto* label = new QLabel(QString(lines[0]) + "\n" + lines[1], page);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  grid->addWidget(heading(kTopHeading), 0, 1);
  QLabel* bottomHeading = heading(kBottomHeading);
  grid->addWidget(bottomHeading, 0, 2);
  // The top and bottom columns alike wide.
  for (int col : {1, 2}) grid->setColumnMinimumWidth(col, bottomHeading->sizeHint().width());
  int row = 1;
  for (TSoilLine& line : model_.Lines) {
    TLineWidgets widgets;
    // A heading takes a row of its own across all four columns and shares its line's visibility.
    if (!line.heading.empty()) {
      auto* label = new QLabel(Q(line.heading), page);
      QFont font = label->font();
      font.setBold(true);
      label->setFont(font);
      grid->addWidget(label, row++, 0, 1, 4);
      widgets.labels.push_back(label);
    }
    QLabel* caption = nullptr;
    // The blow-count line has a radio in place of a caption; any other line gets a label, which
    // its top field receives.
    if (line.rule == LineRule::BlowCount) {
      blowCounts_ = new QRadioButton(kBlowCountRadio, page);
      blowCounts_->setObjectName("BlowCounts");
      grid->addWidget(blowCounts_, row, 0);
      widgets.labels.push_back(blowCounts_);
    } else {
      caption = new QLabel(page);
      grid->addWidget(caption, row, 0);
      widgets.labels.push_back(caption);
    }
    widgets.top = NewField(page, main_.Services(), caption);
    widgets.bottom = NewField(page, main_.Services());
    widgets.top->setObjectName(QString("Top%1").arg(lines_.size()));
    widgets.bottom->setObjectName(QString("Bottom%1").arg(lines_.size()));
    // Each text goes into its line as it is typed: the friction angle's rule
    // and the blow count's read each other.
    const std::size_t index = lines_.size();
    TakeAsTyped(widgets.top, [this, index]() -> TDataEdit& { return model_.Lines[index].top; });
    TakeAsTyped(widgets.bottom, [this, index]() -> TDataEdit& { return model_.Lines[index].bottom; });
    ShowField(widgets.top, line.top);
    ShowField(widgets.bottom, line.bottom);
    grid->addWidget(widgets.top, row, 1);
    grid->addWidget(widgets.bottom, row, 2);
    if (!line.note.empty()) {
      auto* note = new QLabel(Q(line.note), page);
      grid->addWidget(note, row, 3);
      widgets.labels.push_back(note);
    }
    if (line.rule == LineRule::FrictionAngle) {
      // The radio chooses the line; it stays enabled while the line is not.
      frictionAngle_ = new QRadioButton(kFrictionAngleRadio, page);
      frictionAngle_->setObjectName("FrictionAngle");
      grid->addWidget(frictionAngle_, row, 3);
    }
    ++row;
    lines_.push_back(widgets);
  }
  if (frictionAngle_ && blowCounts_) {
    (model_.BlowCounts() ? blowCounts_ : frictionAngle_)->setChecked(true);
    for (QRadioButton* radio : {frictionAngle_, blowCounts_})
      connect(radio, &QRadioButton::clicked, this, [this, radio] {
        // The model records the choice, then enabling is shown anew from its lines.
        model_.SelectBlowCounts(radio == blowCounts_);
        ShowEnabling();
      });
  }
  auto* close = new QPushButton("Close", page);
  close->setObjectName("Close");
  // Close accepts, which goes through done and so through Commit.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(close, row, 3, Qt::AlignRight);
  return page;
}

void TDlgSoils::ShowEnabling() {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const TSoilLine& line = model_.Lines[i];
    TLineWidgets& widgets = lines_[i];
    // Each field's enabling comes from its model entry; the line's visibility covers both fields
    // and all its labels.
    ShowEnabled(widgets.top, line.top);
    ShowEnabled(widgets.bottom, line.bottom);
    for (QWidget* widget : {static_cast<QWidget*>(widgets.top), static_cast<QWidget*>(widgets.bottom)})
      widget->setVisible(line.visible);
    for (QWidget* label : widgets.labels) {
      label->setVisible(line.visible);
      // The blow-count radio chooses its line and so stays enabled.
      label->setEnabled(label == blowCounts_ || line.enabled);
    }
  }
}

bool TDlgSoils::Commit() {
  std::vector<TDataEditField*> shown;
  for (const TLineWidgets& widgets : lines_) shown.insert(shown.end(), {widgets.top, widgets.bottom});
  // Only this page's fields are checked, top and bottom of each line.
  if (!ValidateWidgets(shown)) return false;
  const TCommitResult result = model_.Commit();
  if (!result.accepted) {
    // A refused commit is shown as a message and keeps the dialog open.
    main_.Services().Inform(this, Q(result.message));
    return false;
  }
  if (result.changed) main_.SetModified(true);
  return true;
}

void TDlgSoils::done(int result) {
  // Every close, Close, Escape or the window's close button, runs Commit, since QDialog's accept
  // and reject both call done; the dialog stays open while Commit fails.
  if (Commit()) QDialog::done(result);
}

} // namespace korva
