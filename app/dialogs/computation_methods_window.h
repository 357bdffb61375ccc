// The Computation Methods window: the load-transfer method and factoring on
// one page, the capacity methods with their "LS" markers, the offshore box,
// the critical depth, the clay condition and the loading on the other.
#pragma once

#include <array>

#include "app/dialogs/computation_methods.h"
#include "app/dialogs/dialog_window.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace korva {

class TfrmWaterDepth : public TDialogWindow {
  Q_OBJECT

 public:
  explicit TfrmWaterDepth(TMainForm& main);

  void Fill() override;
  bool Commit() override;

 private:
  QWidget* LoadSettlementPage();
  QWidget* CapacityPage();
  QRadioButton* Radio(QButtonGroup* group, const char* caption, int id, const char* name);
  // The controls from the model: checks, enabling and markers.
  void Show();

  TfrmWaterDepthModel model_;
  QButtonGroup* loadTransfer_;
  QButtonGroup* factors_;
  QButtonGroup* criticalDepthOption_;
  QButtonGroup* clayCondition_;
  QButtonGroup* loading_;
  std::array<QCheckBox*, kMethodCount + 1> capacity_{};
  std::array<QLabel*, kMethodCount + 1> markers_{};
  QCheckBox* offshore_ = nullptr;
  QLabel* densityNote_ = nullptr;
  QLabel* tensionNote_ = nullptr;
  TDataEditField* criticalDepth_ = nullptr;
  TDataEditField* tensionFactor_ = nullptr;
  TDataEditField* interfaceAngle_ = nullptr;
  TDataEditField* clayFactor_ = nullptr;
};

} // namespace korva
