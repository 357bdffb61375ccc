// The small option windows: Control Options (increment, print interval and
// the word processor), Option of Printing t-z Curves and Project Title.
#pragma once

#include <functional>
#include <string>

#include "app/dialogs/control_options.h"
#include "app/dialogs/dialog_window.h"
#include "app/dialogs/project_title.h"
#include "app/dialogs/tz_print.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace korva {

class TDlgOptions : public TDialogWindow {
  Q_OBJECT

 public:
  explicit TDlgOptions(TMainForm& main);

  void Fill() override;
  bool Commit() override;

 private:
  std::string wordProcessor_; // the main window's, while the dialog edits it
  TDlgOptionsModel model_;
  TDataEditField* increment_;
  TDataEditField* printInterval_;
  QLineEdit* wordProcessorPath_;
};

class TDlgTZPrint : public TDialogWindow {
  Q_OBJECT

 public:
  // editDepths opens the editor of the extra t-z depths table.
  TDlgTZPrint(TMainForm& main, std::function<void()> editDepths);

  void Fill() override;
  bool Commit() override;

 private:
  TDlgTZPrintModel model_;
  QCheckBox* printCurves_;
  QPushButton* editDepths_;
};

class TdlgTitle : public TDialogWindow {
  Q_OBJECT

 public:
  explicit TdlgTitle(TMainForm& main);

  void Fill() override;
  bool Commit() override;

 private:
  TdlgTitleModel model_;
  QLineEdit* title_;
  QLineEdit* designer_;
  QLineEdit* jobNumber_;
};

} // namespace korva
