/*
 * Builds the Control Options, t-z print option and Project Title windows, each over its model. A
 * constructor lays out the widgets and wires their signals. Fill copies the model into the
 * widgets. Commit validates the widgets, moves their texts into the model and hands the model's
 * Commit result to Finish, stopping on a refusal. Control Options also keeps the main window's
 * word processor path in wordProcessor_, which its model was given at construction: the path is
 * read from the main window in Fill and written back only after a commit is accepted.
 */
#include "app/dialogs/option_windows.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/main_form.h"
#include "components/entry/data_edit_field.h"

namespace korva {
namespace {

// Converts through fromStdString, which reads the std::string as UTF-8.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Pushes the button to the right end of its row; every window here puts this row under its
// content.
QHBoxLayout* CloseLine(QPushButton* close) {
  auto* line = new QHBoxLayout;
  line->addStretch();
  line->addWidget(close);
  return line;
}

} // namespace

// ---- Control Options ----------------------------------------------------------

TDlgOptions::TDlgOptions(TMainForm& main)
    : TDialogWindow(main), model_(Context(), wordProcessor_), wordProcessorPath_(new QLineEdit(this)) {
  setWindowTitle(kControlOptionsCaption);
  auto* print = new QGroupBox("Print Controls", this);
  auto* printLayout = new QGridLayout(print);
  auto* incrementLabel = new QLabel(print);
  auto* intervalLabel = new QLabel(print);
  // The labels start without text and are handed to NewField with their fields; the grid then
  // places each label left of its field.
  increment_ = NewField(incrementLabel);
  printInterval_ = NewField(intervalLabel);
  increment_->setObjectName("Increment");
  printInterval_->setObjectName("PrintInterval");
  printLayout->addWidget(incrementLabel, 0, 0);
  printLayout->addWidget(increment_, 0, 1);
  printLayout->addWidget(intervalLabel, 1, 0);
  printLayout->addWidget(printInterval_, 1, 1);
  // The third column holds the unit text after the print interval only.
  printLayout->addWidget(new QLabel(kPrintEveryText, print), 1, 2);

  auto* editor = new QGroupBox("Text Editor", this);
  auto* editorLayout = new QHBoxLayout(editor);
  auto* browse = new QPushButton("&Browse...", editor);
  browse->setObjectName("Browse");
  wordProcessorPath_->setObjectName("WordProcessor");
  wordProcessorPath_->setMinimumWidth(320);
  editorLayout->addWidget(wordProcessorPath_);
  editorLayout->addWidget(browse);
  // The current path is offered as the starting point; an empty result, as from a cancelled
  // choice, leaves the typed path unchanged.
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = Services().ChooseFile(this, wordProcessorPath_->text(), kProgramFileFilter);
    if (!chosen.isEmpty()) wordProcessorPath_->setText(chosen);
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(print);
  layout->addWidget(editor);
  layout->addLayout(CloseLine(NewCloseButton()));
  FitContents();
}

void TDlgOptions::Fill() {
  // The main window's path goes into wordProcessor_ before model_.Fill, since the model was built
  // over this member and fills from it.
  wordProcessor_ = Main().WordProcessor().toStdString();
  model_.Fill();
  ShowField(increment_, model_.Increment);
  ShowField(printInterval_, model_.PrintInterval);
  wordProcessorPath_->setText(Q(model_.WordProcessor));
}

bool TDlgOptions::Commit() {
  // On a refusal nothing is taken into the model, so the model still holds what Fill gave it.
  if (!ValidateWidgets({increment_, printInterval_})) return false;
  TakeField(increment_, model_.Increment);
  TakeField(printInterval_, model_.PrintInterval);
  model_.WordProcessor = wordProcessorPath_->text().toStdString();
  // A refused commit returns before the main window's path is touched; after an accepted one,
  // wordProcessor_ holds what the model committed.
  if (!Finish(model_.Commit())) return false;
  Main().SetWordProcessor(Q(wordProcessor_));
  return true;
}

// ---- Option of Printing t-z Curves -----------------------------------------------

TDlgTZPrint::TDlgTZPrint(TMainForm& main, std::function<void()> editDepths)
    : TDialogWindow(main), model_(Context()), printCurves_(new QCheckBox(kTzPrintBox, this)),
      editDepths_(new QPushButton(kEditDepthsButton, this)) {
  setWindowTitle(kTzPrintCaption);
  printCurves_->setObjectName("PrintCurves");
  editDepths_->setObjectName("EditDepths");
  // clicked fires only on a user toggle, not on setChecked, so the model follows each click at
  // once and Fill sets the button's enabling itself.
  connect(printCurves_, &QCheckBox::clicked, this, [this](bool checked) {
    model_.PrintCurves = checked;
    editDepths_->setEnabled(model_.EditDepthsEnabled());
  });
  // The callback is moved into the lambda; an empty std::function is skipped rather than called.
  connect(editDepths_, &QPushButton::clicked, this, [editDepths = std::move(editDepths)] {
    if (editDepths) editDepths();
  });
  auto* layout = new QGridLayout(this);
  layout->addWidget(printCurves_, 0, 0);
  layout->addWidget(new QLabel(kTzPrintLabel, this), 1, 0);
  // The edit button spans both rows of column 1, beside the check box and its label.
  layout->addWidget(editDepths_, 0, 1, 2, 1);
  layout->addLayout(CloseLine(NewCloseButton()), 2, 0, 1, 2);
  FitContents();
}

void TDlgTZPrint::Fill() {
  model_.Fill();
  printCurves_->setChecked(model_.PrintCurves);
  editDepths_->setEnabled(model_.EditDepthsEnabled());
}

bool TDlgTZPrint::Commit() {
  // Commit reads no widget: every click has already been written to model_.PrintCurves.
  if (!Finish(model_.Commit())) return false;
  // The Graphics item of the extra t-z curves and the menu's check mark follow the switch.
  Main().CheckSpeedButtons();
  return true;
}

// ---- Project Title ------------------------------------------------------------------

TdlgTitle::TdlgTitle(TMainForm& main)
    : TDialogWindow(main), model_(Context()), title_(new QLineEdit(this)), designer_(new QLineEdit(this)),
      jobNumber_(new QLineEdit(this)) {
  setWindowTitle(kTitleCaption);
  title_->setObjectName("Title");
  designer_->setObjectName("Designer");
  jobNumber_->setObjectName("JobNumber");
  title_->setMinimumWidth(480); // most of a title line in view
  // A typed text over 80 characters is refused; a longer loaded title stays as it is.
  connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // A refused edit restores the model's title and keeps the cursor where it was, clamped to the
    // restored length. For example, a cursor at 81 over a restored 80-character text lands at 80.
    if (!model_.SetTitle(text.toStdString())) {
      const int cursor = title_->cursorPosition();
      title_->setText(Q(model_.Title()));
      title_->setCursorPosition(std::min(cursor, static_cast<int>(title_->text().size())));
    }
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(kTitlePrompt, this));
  layout->addWidget(title_);
  auto* form = new QFormLayout;
  form->addRow(kDesignerLabel, designer_);
  form->addRow(kJobNumberLabel, jobNumber_);
  layout->addLayout(form);
  layout->addLayout(CloseLine(NewCloseButton()));
  FitContents();
}

void TdlgTitle::Fill() {
  model_.Fill();
  title_->setText(Q(model_.Title()));
  designer_->setText(Q(model_.Designer));
  jobNumber_->setText(Q(model_.JobNumber));
}

bool TdlgTitle::Commit() {
  // The result is not checked here; whatever title the model holds after this call is what
  // model_.Commit writes.
  model_.SetTitle(title_->text().toStdString());
  model_.Designer = designer_->text().toStdString();
  model_.JobNumber = jobNumber_->text().toStdString();
  return Finish(model_.Commit());
}

} // namespace korva
