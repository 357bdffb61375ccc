// The Pile Material window: the type and shape radios, the taper, the
// modulus and the cross-section area with its three options.
#pragma once

#include <functional>

#include "app/dialogs/dialog_window.h"
#include "app/dialogs/pile_material.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace korva {

class TfrmMaterial : public TDialogWindow {
  Q_OBJECT

 public:
  // editAreaTable opens the editor of the cross-section area table.
  TfrmMaterial(TMainForm& main, std::function<void()> editAreaTable);

  void Fill() override;
  bool Commit() override;

 private:
  // The radios' enabling rules and the computed area, the typed texts left as they are.
  void ShowEnabling();

  TfrmMaterialModel model_;
  QButtonGroup* types_;
  QButtonGroup* shapes_;
  QButtonGroup* areaOptions_;
  TDataEditField* taper_;
  TDataEditField* modulus_;
  TDataEditField* computedArea_;
  TDataEditField* constantArea_;
  QLabel* taperNote_;
  QPushButton* dataButton_;
};

} // namespace korva
