// The Soil Layers window: one grid line per layer with its live controls
// ("Edit Layer n", the type list and five numeric fields), Add, Insert and
// Delete Layer, and the notes. The modal layer dialog opens from a line's
// "Edit Layer" button.
#pragma once

#include <QDialog>
#include <vector>

#include "app/dialogs/dialog_window.h"
#include "app/dialogs/soil_layers.h"
#include "app/dialogs/soil_properties.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace korva {

class TDlgSoilLayers : public TDialogWindow {
  Q_OBJECT

 public:
  explicit TDlgSoilLayers(TMainForm& main);

  void Fill() override;
  bool Commit() override;

  int CurrentLayer() const { return model_.CurrentLayer(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowLayers();
  void ShowHeaders();
  void FitColumns();
  void UpdateButtons();
  void LayersChanged();
  void AddLayer();
  void InsertLayer();
  void DeleteLayer();
  void EditLayer(int layer);

  TDlgSoilLayersModel model_;
  QTableWidget* grid_;
  QPushButton* add_;
  QPushButton* insert_;
  QPushButton* delete_;
  QCheckBox* confirm_;
  std::vector<TDataEditField*> fields_;
};

// The layer dialog ("Data for Layer n"): the page of the layer's type.
class TDlgSoils : public QDialog {
  Q_OBJECT

 public:
  TDlgSoils(TMainForm& main, int layer, QWidget* parent);

  // Leaving by "Close" or the frame commits; a refused entry keeps it open.
  void done(int result) override;

 private:
  struct TLineWidgets {
    std::vector<QWidget*> labels; // heading, label and note: they follow the fields' enabling
    TDataEditField* top = nullptr;
    TDataEditField* bottom = nullptr;
  };

  QWidget* BuildPage();
  void ShowEnabling();
  bool Commit();

  TMainForm& main_;
  TDlgSoilsModel model_;
  std::vector<TLineWidgets> lines_;
  QRadioButton* frictionAngle_ = nullptr;
  QRadioButton* blowCounts_ = nullptr;
};

} // namespace korva
