/*
 * Circular and noncircular pile property windows over a shared base. The base makes one label and
 * field for each model field and lays them out in a grid beside a clickable sketch; clicking a
 * part focuses and selects its field. Each window names its fields, binds them to its model and
 * adds its own extras: the end-section note and plug radios, or the example sketches. Each then
 * sizes itself after a first Fill. Commit checks the fields before the model's commit runs.
 */
#include "app/dialogs/pile_property_windows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs/pile_sketch.h"
#include "components/entry/data_edit_field.h"

namespace korva {
namespace {

using Circular = TfrmShaftpenetaModel;

// The fields by name, in the dialogs' order.
const char* const kCircularFieldNames[] = {"OD", "ID", "TL", "ESL", "EID", "ZFL", "PSL"};
// Each array matches its model's Field enum in order and count: 7 circular names, 5 noncircular
// ones.
const char* const kNoncircularFieldNames[] = {"Perimeter", "TipArea", "TL", "ZFL", "PSL"};

// A section sketch with its example formulas beside it.
QWidget* Example(const TSketchPicture& picture, const QStringList& lines, QWidget* parent) {
  // Zero margins keep the example sketch level with the other widgets in its column.
  auto* example = new QWidget(parent);
  auto* layout = new QHBoxLayout(example);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* sketch = new TPileSketch(picture, example);
  // Fixed at its size hint, so the layout never stretches or shrinks the drawing.
  sketch->setFixedSize(sketch->sizeHint());
  layout->addWidget(sketch);
  auto* texts = new QLabel(lines.join("\n"), example);
  layout->addWidget(texts);
  layout->addStretch();
  return example;
}

} // namespace

TPilePropertiesWindow::TPilePropertiesWindow(TMainForm& main, int fieldCount, const TSketchPicture& sketch)
    : TDialogWindow(main), sketch_(new TPileSketch(sketch, this)) {
  for (int i = 0; i < fieldCount; ++i) {
    labels_.push_back(new QLabel(this));
    fields_.push_back(NewField(labels_.back()));
  }
  // The part number is a field index; at() throws for an index outside the fields.
  connect(sketch_, &TPileSketch::PartClicked, this, [this](int field) {
    fields_.at(field)->setFocus(Qt::MouseFocusReason);
    fields_.at(field)->selectAll();
  });
}

void TPilePropertiesWindow::AddFields(QGridLayout* grid) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    grid->addWidget(labels_[i], static_cast<int>(i), 0);
    grid->addWidget(fields_[i], static_cast<int>(i), 1);
  }
  // A stretch row after the last field keeps the fields at the top of the grid.
  grid->setRowStretch(static_cast<int>(fields_.size()), 1);
}

// ---- Circular Pile Properties ---------------------------------------------------

TfrmShaftpeneta::TfrmShaftpeneta(TMainForm& main)
    : TPilePropertiesWindow(main, Circular::kFieldCount, CircularPileSketch()), model_(Context()),
      endSectionNote_(new QLabel(kEndSectionNote, this)), plugBox_(new QGroupBox(kPlugGroupCaption, this)),
      plugOptions_(new QButtonGroup(this)) {
  setWindowTitle(kCircularCaption);
  for (int i = 0; i < Circular::kFieldCount; ++i) Field(i)->setObjectName(kCircularFieldNames[i]);
  auto* plugLayout = new QVBoxLayout(plugBox_);
  // Plugged, unplugged, then computed, as the group lists them.
  for (int option : {1, 2, 0}) {
    // Each radio's id is its plug option, and Fill clamps the option to 0 to 2, so Fill's button
    // lookup always finds a radio.
    auto* radio = new QRadioButton(kPlugCaptions[option], plugBox_);
    radio->setObjectName(QString("Plug%1").arg(option));
    plugOptions_->addButton(radio, option);
    plugLayout->addWidget(radio);
  }
  // A click writes the option into the model at once; Commit stores it only when the dimensions
  // pass.
  connect(plugOptions_, &QButtonGroup::idClicked, this, [this](int option) { model_.PlugOption = option; });
  BindFields(model_);

  auto* fields = new QGridLayout;
  AddFields(fields);
  auto* top = new QHBoxLayout;
  top->addLayout(fields);
  top->addWidget(Sketch());
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(endSectionNote_);
  layout->addWidget(plugBox_);
  layout->addLayout(NewCloseLine());
  // Sized with its labels written, and never squeezed below that.
  Fill();
  adjustSize();
  setMinimumSize(sizeHint());
}

void TfrmShaftpeneta::Fill() {
  model_.Fill();
  ShowFields(model_);
  const bool steelPipe = model_.SteelPipeOnly();
  // The sketch's end-section parts follow the same steel-pipe rule as their fields.
  for (int field : {Circular::ID, Circular::ESL, Circular::EID}) Sketch()->SetFieldEnabled(field, steelPipe);
  endSectionNote_->setEnabled(steelPipe);
  // Hidden, not just disabled, for any type other than steel pipe.
  plugBox_->setVisible(steelPipe);
  plugOptions_->button(model_.PlugOption)->setChecked(true);
}

// The model's commit runs only when CheckFields passes, because && stops at the first false.
bool TfrmShaftpeneta::Commit() { return CheckFields() && Finish(model_.Commit()); }

// ---- Noncircular Pile Properties ------------------------------------------------

TfrmNCsection::TfrmNCsection(TMainForm& main)
    : TPilePropertiesWindow(main, TfrmNCsectionModel::kFieldCount, NoncircularPileSketch()), model_(Context()) {
  setWindowTitle(kNoncircularCaption);
  for (int i = 0; i < TfrmNCsectionModel::kFieldCount; ++i) Field(i)->setObjectName(kNoncircularFieldNames[i]);
  BindFields(model_);
  auto* examples = new QVBoxLayout;
  examples->addWidget(new QLabel("Examples:", this));
  // The H-section example adds a second area formula, for very soft clays.
  examples->addWidget(Example(HSectionSketch(),
                              {"P = 2(L1+L2)", "A = L1x L2", "", "For very soft clays, use:",
                               "A = 2(L1xW1) + (L2 - 2xW1) x W2"},
                              this));
  examples->addWidget(Example(SquareSectionSketch(), {"P = 2(L1+L2)", "A = L1x L2"}, this));
  examples->addStretch();

  auto* fields = new QGridLayout;
  AddFields(fields);
  auto* top = new QHBoxLayout;
  top->addLayout(fields);
  top->addWidget(Sketch());
  top->addLayout(examples);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(NewCloseLine());
  // Sized with its labels written, and never squeezed below that.
  Fill();
  adjustSize();
  setMinimumSize(sizeHint());
}

void TfrmNCsection::Fill() {
  model_.Fill();
  ShowFields(model_);
}

// As in the circular window, a failed field check stops before the model commits.
bool TfrmNCsection::Commit() { return CheckFields() && Finish(model_.Commit()); }

} // namespace korva
