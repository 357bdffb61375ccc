/*
 * Builds the plot window's four modal dialogs as widgets over state objects. The caption dialog is
 * read straight from its line edit and radio button. The legend and active-curve dialogs pass each
 * user action to their TLineNamesState or TActiveCurvesState, then rewrite list rows from that
 * state's text, so the list always shows what the state holds. The save dialog validates three
 * numeric fields, asks TSaveAttributes for a picture size, and closes either with that size or
 * with kAbort when no size comes back.
 */
#include "app/graphs/plot_dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "components/entry/data_edit_field.h"
#include "legend_entries.h"

namespace korva {
namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Button(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  // With autoDefault off, a focused button does not take Enter; only a button given setDefault
  // answers it.
  button->setAutoDefault(false);
  return button;
}

// OK and Cancel at the foot of a dialog; with `enterAccepts` Enter presses OK.
QHBoxLayout* OkCancel(QDialog* dialog, const QString& ok, const QString& cancel, bool enterAccepts) {
  auto* row = new QHBoxLayout;
  auto* okButton = Button(ok, dialog);
  // When false, no button is default, so Enter typed in a line edit stays with that edit's own
  // handler and does not close the dialog.
  okButton->setDefault(enterAccepts);
  auto* cancelButton = Button(cancel, dialog);
  QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
  row->addWidget(okButton);
  // The stretch puts OK at the left edge and Cancel at the right.
  row->addStretch();
  row->addWidget(cancelButton);
  return row;
}

} // namespace

TfrmGraphCaption::TfrmGraphCaption(const QString& title, bool top, QWidget* parent)
    : QDialog(parent), edit_(new QLineEdit(title, this)), top_(new QRadioButton("Top", this)) {
  setWindowTitle("Graph Caption");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Enter Graph Caption", this));
  layout->addWidget(edit_);
  auto* place = new QGroupBox("Caption Location", this);
  auto* bottom = new QRadioButton("Bottom", place);
  auto* placeLayout = new QHBoxLayout(place);
  // Moving top_ into the group box gives it the same parent as bottom, so the two radio buttons
  // are auto-exclusive and Top() alone tells which place is chosen.
  top_->setParent(place);
  placeLayout->addWidget(top_);
  placeLayout->addWidget(bottom);
  (top ? top_ : bottom)->setChecked(true);
  layout->addWidget(place);
  // There is no Cancel button; Escape or the title bar still close the dialog through reject.
  auto* ok = new QPushButton("&OK", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  edit_->setMinimumWidth(300);
  // A fixed-size constraint holds the dialog at its layout's size hint, so the edit's 300-pixel
  // minimum sets the width and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TfrmGraphCaption::Title() const { return edit_->text(); }
bool TfrmGraphCaption::Top() const { return top_->isChecked(); }

TfrmLineNames::TfrmLineNames(std::vector<std::string> names, std::function<void(const QString&)> inform,
                             QWidget* parent)
    : QDialog(parent), state_(std::move(names)), inform_(std::move(inform)), list_(new QListWidget(this)),
      edit_(new QLineEdit(this)) {
  setWindowTitle("Legend");
  setMinimumSize(195, 167);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Select line to modify:", this));
  layout->addWidget(list_, 1);
  layout->addWidget(new QLabel("Type new legend below:", this));
  layout->addWidget(edit_);
  // Enter in the edit renames the selected curve and keeps the dialog open.
  layout->addLayout(OkCancel(this, "&OK", "&Cancel", false));
  for (const std::string& name : state_.Names()) list_->addItem(Q(name));
  // The list is filled and row 0 chosen before the row signal is connected, so the state is not
  // told of these first rows; ShowSelected is called by hand to show row 0's name.
  list_->setCurrentRow(0);
  ShowSelected();
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    state_.Select(row);
    ShowSelected();
  });
  connect(edit_, &QLineEdit::returnPressed, this, &TfrmLineNames::EnterEdit);
  // editingFinished also commits the text when the edit loses focus, not only when Enter is
  // pressed.
  connect(edit_, &QLineEdit::editingFinished, this, &TfrmLineNames::EnterEdit);
  resize(320, 300);
}

// Puts the selected curve's stored name in the edit, drawn in that curve's plot colour on white,
// as the legend box draws it. Returns untouched when the selection is at or past the end of the
// names, as with an empty list.
void TfrmLineNames::ShowSelected() {
  const int selected = state_.Selected();
  if (selected >= static_cast<int>(state_.Names().size())) return;
  const plot::Rgb& colour = plot::PlotColor(selected);
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, QColor(colour.red, colour.green, colour.blue));
  edit_->setPalette(palette);
  edit_->setText(Q(state_.Names()[static_cast<size_t>(selected)]));
}

// When the state refuses the text, the caller's inform callback gets kLineNeedsName and the edit
// is reset to the stored name. When the state accepts it, the list row takes the same text, so
// list and state agree.
void TfrmLineNames::EnterEdit() {
  if (state_.Names().empty()) return;
  if (!state_.Enter(edit_->text().toStdString())) {
    inform_(kLineNeedsName);
    ShowSelected();
    return;
  }
  list_->item(state_.Selected())->setText(edit_->text());
}

TfrmActiveLines::TfrmActiveLines(std::vector<std::string> names, std::vector<std::string> states, QWidget* parent)
    : QDialog(parent), state_(std::move(names), std::move(states)), list_(new QListWidget(this)) {
  setWindowTitle("Active Curves");
  setMinimumSize(190, 234);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Select Curve to Active/Desactive", this));
  auto* heads = new QHBoxLayout;
  heads->addWidget(new QLabel("Active :", this));
  heads->addWidget(new QLabel("Curve", this));
  heads->addStretch();
  layout->addLayout(heads);
  // Extended selection lets Shift and Ctrl pick several rows for ToggleSelected.
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(list_, 1);
  auto* toggle = Button("Activate/Desactivate Selected", this);
  layout->addWidget(toggle, 0, Qt::AlignLeft);
  auto* all = new QHBoxLayout;
  auto* activate = Button("Activate All", this);
  auto* deactivate = Button("Desactivate All", this);
  all->addWidget(activate);
  all->addStretch();
  all->addWidget(deactivate);
  layout->addLayout(all);
  layout->addLayout(OkCancel(this, "&OK", "&Cancel", true));
  for (int i = 0; i < state_.Count(); ++i) list_->addItem(Q(state_.Entry(i)));
  // An empty list has no row 0 to make current.
  if (state_.Count() > 0) list_->setCurrentRow(0);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Toggle(list_->row(item)); });
  connect(toggle, &QPushButton::clicked, this, &TfrmActiveLines::ToggleSelected);
  connect(activate, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(deactivate, &QPushButton::clicked, this, [this] { SetAll(false); });
  resize(320, 380);
}

// The range check also covers -1, which currentRow gives when no row is current.
void TfrmActiveLines::Toggle(int row) {
  if (row < 0 || row >= state_.Count()) return;
  state_.Toggle(row);
  list_->item(row)->setText(Q(state_.Entry(row)));
}

void TfrmActiveLines::ToggleSelected() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // With zero or one item selected, the current row is flipped instead. With several, each
  // selected row flips on its own, so a mix of active and inactive rows swaps states rather than
  // all taking one state.
  if (selected.size() <= 1) return Toggle(list_->currentRow());
  for (QListWidgetItem* item : selected) Toggle(list_->row(item));
}

void TfrmActiveLines::SetAll(bool listed) {
  state_.SetAll(listed);
  Rewrite();
}

// After SetAll any row may have changed, so every row's text is rewritten from the state.
void TfrmActiveLines::Rewrite() {
  for (int i = 0; i < state_.Count(); ++i) list_->item(i)->setText(Q(state_.Entry(i)));
}

// CustomizeWindowHint with only WindowTitleHint gives a title bar without a close button.
TdlgFormat::TdlgFormat(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), height_(new TDataEditField(this)),
      width_(new TDataEditField(this)), pixels_(new TDataEditField(this)) {
  setWindowTitle("Save Attributes");
  const TSaveAttributes defaults;
  auto* fields = new QFormLayout;
  // Each field gets its own label. The label is handed to the field through SetEditLabel and
  // placed beside it in the form row.
  const auto field = [&](TDataEditField* edit, const char* caption, const char* units, long double min,
                         long double value) {
    auto* label = new QLabel(this);
    edit->Rules().SetCaption(caption);
    edit->Rules().SetUnits(3);
    edit->Rules().SetUnitsString(units);
    edit->Rules().SetMinVal(min);
    edit->SetNumber(value);
    edit->SetEditLabel(label);
    fields->addRow(label, edit);
  };
  field(height_, "&Height", "in", TSaveAttributes::MinInches, defaults.heightInches);
  field(width_, "&Width", "in", TSaveAttributes::MinInches, defaults.widthInches);
  // Integer-only is set before the shared setup runs, so it is already in force when SetNumber
  // writes the default.
  pixels_->Rules().SetIntegerOnly(true);
  field(pixels_, "&Pixels Per Inch", "", TSaveAttributes::MinPixelsPerInch, defaults.pixelsPerInch);
  auto* colours = new QGroupBox("Colors", this);
  auto* colourLayout = new QVBoxLayout(colours);
  // "16 Colors" starts checked. The buttons share the group box, so only one is on at a time.
  for (const char* text : {"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)", "True Color (24 bit)"}) {
    auto* button = new QRadioButton(text, colours);
    button->setChecked(QString(text) == "16 Colors");
    colourLayout->addWidget(button);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(colours);
  auto* buttons = new QHBoxLayout;
  auto* ok = Button("OK", this);
  ok->setDefault(true);
  auto* cancel = Button("Cancel", this);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &TdlgFormat::Confirm);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Stops at the first field that fails Validate and leaves the dialog open; the fields after it are
// not checked. Otherwise it builds TSaveAttributes from height, width and pixels per inch, in that
// order. An empty result from Size() closes the dialog with kAbort; a size is stored for Size()
// and the dialog accepts.
void TdlgFormat::Confirm() {
  for (TDataEditField* edit : {height_, width_, pixels_})
    if (!edit->Validate()) return;
  const TSaveAttributes attributes{height_->Number(), width_->Number(), pixels_->Number()};
  const auto size = attributes.Size();
  if (!size) return done(kAbort);
  size_ = *size;
  accept();
}

} // namespace korva
