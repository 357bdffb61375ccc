// The numeric edit field on screen: a line edit over TDataEdit's rules, with
// the buddy label the rules write. Enter checks the entry and selects it;
// an operator typed over the whole text extends the number; leaving the
// field checks the entry and, when it fails, shows why and takes the focus back.
// Wide enough for any number it writes; a text too long for it shows its start.
#pragma once

#include <QLineEdit>
#include <functional>

#include "components/entry/data_edit.h"

class QLabel;

namespace korva {

class TDataEditField : public QLineEdit {
  Q_OBJECT

 public:
  explicit TDataEditField(QWidget* parent = nullptr);

  // The rules: range, integer switch, caption and units. Call RefreshLabel
  // after changing the caption or the units.
  TDataEdit& Rules() { return rules_; }
  void SetEditLabel(QLabel* label);
  void RefreshLabel();

  long double Number();
  void SetNumber(long double x);
  // A text from the program: unless the user is in the field, it shows from its start.
  void ShowText(const QString& text);
  // The exit check; a failure shows its message and refocuses the field.
  bool Validate();
  // Shows a failed check's message; an information box unless replaced.
  void SetMessageHandler(std::function<void(const QString&)> handler) { showMessage_ = std::move(handler); }

  // Ten significant digits with a sign, a point and an exponent in view.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int NumberWidth() const;

  TDataEdit rules_;
  QLabel* label_ = nullptr;
  bool checking_ = false;
  std::function<void(const QString&)> showMessage_;
};

} // namespace korva
