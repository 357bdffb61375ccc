// What every input dialog's window shares: the project it edits, numeric
// fields over its model's fields with messages through the shell, the
// answer of a commit, and the "Close" button.
#pragma once

#include <functional>
#include <vector>

#include "app/dialogs/dialog_field.h"
#include "app/shell/child_form.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace korva {

class TDataEditField;
class TShellServices;

// A numeric field on screen whose failed checks show through the services.
TDataEditField* NewField(QWidget* parent, TShellServices& services, QLabel* label = nullptr);
// A model's field in a widget: its rules, its text, its label and its enabling.
void ShowField(TDataEditField* widget, const TDataEdit& field);
// Only the enabling, the typed text left as it is.
void ShowEnabled(TDataEditField* widget, const TDataEdit& field);
// The typed text into the model's field.
void TakeField(const TDataEditField* widget, TDataEdit& field);
// Each text into the model's field (found by `field`) as it is typed: the
// rules of the other fields read what this one holds.
void TakeAsTyped(TDataEditField* widget, std::function<TDataEdit&()> field);
// The exit check of every enabled widget the user has changed (a stored value
// shown as it was goes back unchecked, as a field never entered is); false at
// the first refusal, its message shown.
bool ValidateWidgets(const std::vector<TDataEditField*>& widgets);

class TDialogWindow : public TChildForm {
  Q_OBJECT

 public:
  explicit TDialogWindow(TMainForm& main);

 protected:
  TDialogContext Context() const;
  TShellServices& Services() const;
  TDataEditField* NewField(QLabel* label = nullptr);
  // A refused commit shows its message; an accepted one that changed a stored value marks the project modified.
  bool Finish(const TCommitResult& result);
  // "Close": closes the window, which commits it first.
  QPushButton* NewCloseButton();
  // A line with "Close" at its right end.
  QHBoxLayout* NewCloseLine();
  // At the end of building: the first size, the contents' own (the frame grows to the
  // contents' minimum once filled).
  void FitContents();
};

} // namespace korva
