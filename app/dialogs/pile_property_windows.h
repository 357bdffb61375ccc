// The Circular and the Noncircular Pile Properties windows: the pile's
// dimensions beside a sketch whose parts focus their fields.
#pragma once

#include <vector>

#include "app/dialogs/dialog_window.h"
#include "app/dialogs/pile_dialogs.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;

namespace korva {

class TPileSketch;
struct TSketchPicture;

// What both windows share: a column of fields, and the sketch that focuses them.
class TPilePropertiesWindow : public TDialogWindow {
  Q_OBJECT

 public:
  TDataEditField* Field(int field) const { return fields_.at(field); }
  TPileSketch* Sketch() const { return sketch_; }

 protected:
  TPilePropertiesWindow(TMainForm& main, int fieldCount, const TSketchPicture& sketch);

  // Each field with its label in two columns of grid, from row 0.
  void AddFields(QGridLayout* grid);
  template <class Model>
  void ShowFields(const Model& model) {
    for (std::size_t i = 0; i < fields_.size(); ++i) ShowField(fields_[i], model.Fields[i]);
  }
  // Each text goes into the model's field as it is typed: a field's rule
  // holds it against what the others hold.
  template <class Model>
  void BindFields(Model& model) {
    for (std::size_t i = 0; i < fields_.size(); ++i)
      TakeAsTyped(fields_[i], [&model, i]() -> TDataEdit& { return model.Fields[i]; });
  }
  // False when a field refuses its entry.
  bool CheckFields() const { return ValidateWidgets(fields_); }

 private:
  std::vector<TDataEditField*> fields_;
  std::vector<QLabel*> labels_;
  TPileSketch* sketch_;
};

class TfrmShaftpeneta : public TPilePropertiesWindow {
  Q_OBJECT

 public:
  explicit TfrmShaftpeneta(TMainForm& main);

  void Fill() override;
  bool Commit() override;

 private:
  TfrmShaftpenetaModel model_;
  QLabel* endSectionNote_;
  QGroupBox* plugBox_;
  QButtonGroup* plugOptions_;
};

class TfrmNCsection : public TPilePropertiesWindow {
  Q_OBJECT

 public:
  explicit TfrmNCsection(TMainForm& main);

  void Fill() override;
  bool Commit() override;

 private:
  TfrmNCsectionModel model_;
};

} // namespace korva
