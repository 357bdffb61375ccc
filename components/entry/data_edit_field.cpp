/*
 * Wraps a QLineEdit around a TDataEdit rule set: rules_ converts between the number and its text,
 * checks the entry and writes the buddy label's text and enabled state. Text goes from the widget
 * into rules_ before each read or check, and the rules' rewritten text comes back through
 * ShowText. Validate runs on Enter and on most focus losses; a failure is reported through
 * showMessage_, and the field then takes the focus back with its text selected. Enabled changes
 * reach rules_ and the label through RefreshLabel.
 */
#include "components/entry/data_edit_field.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace korva {
namespace {

constexpr std::string_view kOperatorKeys = "+-/*^=%!";

} // namespace

// The field starts with the rules' initial text, and a failed check shows an information box until
// SetMessageHandler replaces it.
TDataEditField::TDataEditField(QWidget* parent) : QLineEdit(parent) {
  ShowText(QString::fromStdString(rules_.Text()));
  showMessage_ = [this](const QString& message) { QMessageBox::information(this, "Korva 2014", message); };
}

int TDataEditField::NumberWidth() const {
  // The widest text of a number at ten digits, with the line edit's own
  // margin of 2 pixels on each side of its text and 1 for the cursor.
  constexpr int kTextMargins = 2 * 2 + 1;
  const QMargins margins = textMargins();
  const int text = fontMetrics().horizontalAdvance(QStringLiteral("-8.888888888E-88")) + kTextMargins +
                   margins.left() + margins.right();
  // The style adds the frame and padding around the text width, so the hint matches what the line
  // edit actually draws.
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, fontMetrics().height()), this).width();
}

QSize TDataEditField::sizeHint() const {
  QSize size = QLineEdit::sizeHint();
  size.setWidth(std::max(size.width(), NumberWidth()));
  return size;
}

QSize TDataEditField::minimumSizeHint() const {
  QSize size = QLineEdit::minimumSizeHint();
  size.setWidth(std::max(size.width(), NumberWidth()));
  return size;
}

void TDataEditField::SetEditLabel(QLabel* label) {
  label_ = label;
  if (label_) label_->setBuddy(this);
  RefreshLabel();
}

void TDataEditField::RefreshLabel() {
  // rules_ learns the enabled state even when no label is attached, so it still holds once a label
  // is set later.
  rules_.SetEnabled(isEnabled());
  if (!label_) return;
  label_->setText(QString::fromStdString(rules_.LabelText()));
  label_->setEnabled(rules_.LabelEnabled());
}

long double TDataEditField::Number() {
  // The rules read the current widget text first, so a number typed but not yet checked is the one
  // returned.
  rules_.SetText(text().toStdString());
  return rules_.Number();
}

void TDataEditField::SetNumber(long double x) {
  rules_.SetNumber(x);
  ShowText(QString::fromStdString(rules_.Text()));
}

void TDataEditField::ShowText(const QString& text) {
  setText(text);
  // The cursor goes to the start only when the field lacks focus, so the start of a long text
  // shows without moving the cursor of a user who is typing.
  if (!hasFocus()) home(false);
}

bool TDataEditField::Validate() {
  // A call made while a check is under way, for instance from focus events that the message box or
  // setFocus raise, returns the rules' current validity instead of checking and showing the
  // message a second time.
  if (checking_) return rules_.Valid();
  checking_ = true;
  rules_.SetText(text().toStdString());
  const bool valid = rules_.Validate();
  // The text is written back whether or not the check passed, because the rules may have rewritten
  // it, for example into its evaluated form.
  ShowText(QString::fromStdString(rules_.Text()));
  if (!valid) {
    showMessage_(QString::fromStdString(rules_.Message()));
    setFocus();
    selectAll();
  }
  checking_ = false;
  return valid;
}

void TDataEditField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Validate();
    selectAll();
    event->accept();
    return;
  }
  const QString typed = event->text();
  // When the whole text is selected, typing "*" after "12" would replace it; moving to the end
  // first turns it into "12*".
  if (typed.size() == 1 && kOperatorKeys.find(typed[0].toLatin1()) != std::string_view::npos && !text().isEmpty() &&
      selectedText() == text())
    end(false); // the operator extends the number instead of replacing it
  QLineEdit::keyPressEvent(event);
}

void TDataEditField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Focus that leaves because the window deactivates or a popup opens does not check the entry, so
  // switching applications or opening a menu raises no message.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) Validate();
  if (!hasFocus()) home(false);
}

void TDataEditField::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) RefreshLabel();
}

} // namespace korva
