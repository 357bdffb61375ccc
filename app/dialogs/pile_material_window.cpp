/*
 * Pile Material window over TfrmMaterialModel. Its three button groups use the model's codes as
 * ids. Each click goes to the model's matching Select call and then to ShowEnabling, which
 * re-reads enabling and the computed area without touching typed texts. Fill pushes the whole
 * model into the widgets. Commit validates and takes the three editable fields, commits the model,
 * and when the project's circular switch changes, schedules the shell's update of the pile shape
 * items.
 */
#include "app/dialogs/pile_material_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shell/main_form.h"
#include "components/entry/data_edit_field.h"

namespace korva {
namespace {

constexpr char kTaperNote[] = "( Only used by the FHWA Method for Pile Capacity)";
constexpr char kStiffnessNote[] = "(These entries are only used for computations of elastic deformation)";
constexpr char kAreaTableNote[] = "(enter the area as a function of depth.)";

// The radio's id in its group is the model's code, so idClicked passes that code straight to the
// model.
QRadioButton* AddRadio(QButtonGroup* group, int id, const QString& caption, const QString& name, QWidget* parent) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setObjectName(name);
  group->addButton(radio, id);
  return radio;
}

// group->button returns null for an id with no radio, and then nothing is checked.
void Check(QButtonGroup* group, int id) {
  if (QAbstractButton* button = group->button(id)) button->setChecked(true);
}

} // namespace

TfrmMaterial::TfrmMaterial(TMainForm& main, std::function<void()> editAreaTable)
    : TDialogWindow(main), model_(Context()), types_(new QButtonGroup(this)), shapes_(new QButtonGroup(this)),
      areaOptions_(new QButtonGroup(this)) {
  setWindowTitle(kPileMaterialCaption);

  auto* typeBox = new QGroupBox("Select Pile Type", this);
  auto* typeLayout = new QGridLayout(typeBox);
  // Type code n goes in row n - 1, and its id matches its index in kPileTypeCaptions.
  for (int code = 1; code <= kPileTypeCount; ++code)
    typeLayout->addWidget(AddRadio(types_, code, kPileTypeCaptions[code], QString("Type%1").arg(code), typeBox),
                          code - 1, 0, 1, 3);
  auto* shapeLine = new QHBoxLayout;
  shapeLine->addSpacing(24);
  // Shape ids are 1 for circular and 0 for rectangular; the shape lambda reads any nonzero id as
  // circular.
  shapeLine->addWidget(AddRadio(shapes_, 1, kCircularShapeCaption, "Circular", typeBox));
  shapeLine->addWidget(AddRadio(shapes_, 0, kRectangularShapeCaption, "Rectangular", typeBox));
  shapeLine->addStretch();
  typeLayout->addLayout(shapeLine, kPileTypeCount, 0, 1, 3);
  auto* taperLabel = new QLabel(typeBox);
  auto* taperNote = new QLabel(kTaperNote, typeBox);
  taper_ = NewField(taperLabel);
  taper_->setObjectName("Taper");
  typeLayout->addWidget(taperLabel, kPileTypeCount + 1, 0);
  typeLayout->addWidget(taper_, kPileTypeCount + 1, 1);
  typeLayout->addWidget(taperNote, kPileTypeCount + 2, 0, 1, 3);
  // The note is the taper's second label: it follows the field's enabling.
  taperNote_ = taperNote;

  auto* stiffnessBox = new QGroupBox("Data for Axial Stiffness", this);
  auto* stiffness = new QGridLayout(stiffnessBox);
  auto* modulusLabel = new QLabel(stiffnessBox);
  modulus_ = NewField(modulusLabel);
  modulus_->setObjectName("Modulus");
  stiffness->addWidget(modulusLabel, 0, 0);
  stiffness->addWidget(modulus_, 0, 1);
  stiffness->addWidget(new QLabel(kStiffnessNote, stiffnessBox), 1, 0, 1, 3);
  stiffness->addWidget(new QLabel("Cross Section Area", stiffnessBox), 2, 0, 1, 3);
  auto* computedLabel = new QLabel(stiffnessBox);
  auto* constantLabel = new QLabel(stiffnessBox);
  computedArea_ = NewField(computedLabel);
  computedArea_->setObjectName("ComputedArea");
  computedArea_->setReadOnly(true);
  constantArea_ = NewField(constantLabel);
  constantArea_->setObjectName("ConstantArea");
  dataButton_ = new QPushButton(kDataButtonCaption, stiffnessBox);
  dataButton_->setObjectName("DataButton");
  // Option radios take rows 3 to 5. The computed area sits beside option 0, the constant area
  // beside option 1 and the data button beside option 2.
  for (int option = 0; option < 3; ++option)
    stiffness->addWidget(
        AddRadio(areaOptions_, option, kAreaOptionCaptions[option], QString("AreaOption%1").arg(option), stiffnessBox),
        3 + option, 0);
  stiffness->addWidget(computedArea_, 3, 1);
  stiffness->addWidget(computedLabel, 3, 2);
  stiffness->addWidget(constantArea_, 4, 1);
  stiffness->addWidget(constantLabel, 4, 2);
  stiffness->addWidget(dataButton_, 5, 1);
  stiffness->addWidget(new QLabel(kAreaTableNote, stiffnessBox), 6, 0, 1, 3);
  // Column 2, the unit labels, takes the spare width, so the fields keep their width.
  stiffness->setColumnStretch(2, 1);

  connect(types_, &QButtonGroup::idClicked, this, [this](int code) {
    model_.SelectType(code);
    ShowEnabling();
  });
  connect(shapes_, &QButtonGroup::idClicked, this, [this](int circular) {
    model_.SelectShape(circular != 0);
    ShowEnabling();
  });
  connect(areaOptions_, &QButtonGroup::idClicked, this, [this](int option) {
    model_.SelectAreaOption(option);
    ShowEnabling();
  });
  // The callback is copied into the lambda; an empty one is skipped.
  connect(dataButton_, &QPushButton::clicked, this, [editAreaTable] {
    if (editAreaTable) editAreaTable();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(typeBox);
  layout->addWidget(stiffnessBox);
  layout->addLayout(NewCloseLine());
  // Sized with its labels written, and never squeezed below that.
  Fill();
  adjustSize();
  setMinimumSize(sizeHint());
}

void TfrmMaterial::Fill() {
  model_.Fill();
  // Checking a radio from code emits no idClicked, so Fill calls ShowEnabling itself at its end.
  Check(types_, model_.PileType());
  Check(shapes_, model_.CircularShape() ? 1 : 0);
  Check(areaOptions_, model_.AreaOption());
  ShowField(taper_, model_.Taper);
  ShowField(modulus_, model_.Modulus);
  ShowField(constantArea_, model_.ConstantArea);
  ShowEnabling();
}

void TfrmMaterial::ShowEnabling() {
  ShowEnabled(taper_, model_.Taper);
  taperNote_->setEnabled(model_.Taper.Enabled());
  ShowEnabled(constantArea_, model_.ConstantArea);
  for (QAbstractButton* shape : shapes_->buttons()) shape->setEnabled(model_.ShapeEnabled());
  dataButton_->setEnabled(model_.DataButtonEnabled());
  // Read only, yet legible: its label stays enabled.
  ShowField(computedArea_, model_.ComputedArea);
  computedArea_->setEnabled(true);
}

bool TfrmMaterial::Commit() {
  if (!ValidateWidgets({taper_, modulus_, constantArea_})) return false;
  TakeField(taper_, model_.Taper);
  TakeField(modulus_, model_.Modulus);
  TakeField(constantArea_, model_.ConstantArea);
  // The switch is read before the commit so it can be compared with the project's switch
  // afterwards.
  const bool circular = Main().Project().Circular;
  if (!Finish(model_.Commit())) return false;
  // The pile dialog of the other shape has nothing to show: once this
  // commit's caller is done, the shell closes it and switches the Data items.
  if (Main().Project().Circular != circular)
    QTimer::singleShot(0, &Main(), [&main = Main()] { main.UpdatePileShapeItems(); });
  return true;
}

} // namespace korva
