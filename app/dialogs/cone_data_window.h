// The Data of Cone Penetration Test window: the readings file with Browse
// and Edit File, its layout and Ua, and the three graph buttons that read
// the file into the project's cone points and show one curve.
#pragma once

#include <array>

#include "app/dialogs/cone_data.h"
#include "app/dialogs/dialog_window.h"

class QLineEdit;
class QPushButton;

namespace korva {

class TDlgInputMotion : public TDialogWindow {
  Q_OBJECT

 public:
  explicit TDlgInputMotion(TMainForm& main);

  void Fill() override;
  bool Commit() override;

 private:
  // The fields' texts into the model; false when one refuses its entry.
  bool TakeFields();
  void ShowGraph(CptGraph graph);

  TDlgInputMotionModel model_;
  QLineEdit* fileName_;
  QPushButton* editFile_;
  std::array<TDataEditField*, 4> fields_{}; // data lines, header lines, columns, Ua
};

} // namespace korva
