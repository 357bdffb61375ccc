/*
 * Builds and wires the numeric fields of input dialogs and the behaviour their windows share. A
 * field is shown from its model's TDataEdit (rules, text, enabling), and its typed text flows back
 * by TakeField, either on demand or as it is typed. ValidateWidgets checks only enabled fields
 * whose text differs from what ShowField recorded. TDialogWindow gives each dialog its project
 * context, turns a commit's answer into a message or the modified mark, and supplies the Close
 * button.
 */
#include "app/dialogs/dialog_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include "app/shell/main_form.h"
#include "components/entry/data_edit_field.h"

namespace korva {

TDataEditField* NewField(QWidget* parent, TShellServices& services, QLabel* label) {
  auto* field = new TDataEditField(parent);
  // The handler holds the services by reference, so the shell's services must outlive the field.
  field->SetMessageHandler([field, &services](const QString& message) { services.Inform(field, message); });
  if (label) field->SetEditLabel(label);
  return field;
}

namespace {

// The text a field was filled with: a field still showing it is not checked.
constexpr char kFilledProperty[] = "filledText";

} // namespace

void ShowField(TDataEditField* widget, const TDataEdit& field) {
  widget->Rules() = field;
  widget->ShowText(QString::fromStdString(field.Text()));
  // Recorded after ShowText so it holds the text as the widget shows it; ValidateWidgets skips a
  // field whose text still equals it.
  widget->setProperty(kFilledProperty, widget->text());
  ShowEnabled(widget, field);
  widget->RefreshLabel();
}

void ShowEnabled(TDataEditField* widget, const TDataEdit& field) { widget->setEnabled(field.Enabled()); }

void TakeField(const TDataEditField* widget, TDataEdit& field) { field.SetText(widget->text().toStdString()); }

void TakeAsTyped(TDataEditField* widget, std::function<TDataEdit&()> field) {
  // The widget is the connection's context, so the slot goes away with the widget. field() is
  // called on every change, so it finds the model's field as it is at that moment.
  QObject::connect(widget, &QLineEdit::textChanged, widget,
                   [widget, field = std::move(field)] { TakeField(widget, field()); });
}

bool ValidateWidgets(const std::vector<TDataEditField*>& widgets) {
  for (TDataEditField* widget : widgets)
    if (widget->isEnabled() && widget->text() != widget->property(kFilledProperty).toString() && !widget->Validate())
      return false;
  return true;
}

TDialogWindow::TDialogWindow(TMainForm& main) : TChildForm(main) {}

TDialogContext TDialogWindow::Context() const { return {Main().Project(), Main().Tables()}; }

TShellServices& TDialogWindow::Services() const { return Main().Services(); }

TDataEditField* TDialogWindow::NewField(QLabel* label) { return korva::NewField(this, Services(), label); }

bool TDialogWindow::Finish(const TCommitResult& result) {
  if (!result.accepted) {
    Services().Inform(this, QString::fromStdString(result.message));
    return false;
  }
  if (result.changed) Main().SetModified(true);
  return true;
}

QPushButton* TDialogWindow::NewCloseButton() {
  auto* button = new QPushButton("Close", this);
  button->setObjectName("Close");
  // The window's close runs the commit; a refusal keeps it open.
  connect(button, &QPushButton::clicked, this, [this] {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
      frame->close();
    else
      close();
  });
  return button;
}

QHBoxLayout* TDialogWindow::NewCloseLine() {
  auto* line = new QHBoxLayout;
  line->addStretch();
  line->addWidget(NewCloseButton());
  return line;
}

void TDialogWindow::FitContents() {
  ensurePolished(); // the style's sizes, as the window will show them
  resize(sizeHint());
}

} // namespace korva
