// The Data of Cone Penetration Test window: the readings file with Browse
// and Edit File, its layout and Ua (for columns of text), the list of an
// AGS4 file's tests, and the three graph buttons that read the file into the
// project's cone points, show one curve and say what was read.
#pragma once

#include <array>
#include <vector>

#include "app/dialogs/cone_data.h"
#include "app/dialogs/dialog_window.h"

class QComboBox;
class QLabel;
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
  // The file name's format into the fields' enabling.
  void ShowFormat();
  // The tests of the model's AGS4 file into the list, the chosen one
  // current; ReadTests reads them from the named file first.
  void ShowTests();
  void ReadTests();

  TDlgInputMotionModel model_;
  QLineEdit* fileName_;
  QPushButton* editFile_;
  std::array<TDataEditField*, 4> fields_{}; // data lines, header lines, columns, Ua
  std::vector<QLabel*> notes_;              // under the columns and Ua
  QComboBox* tests_;
  QLabel* summary_;
};

} // namespace korva
