/*
 * Builds the two-page Qt window over TfrmWaterDepthModel, one page for the load-settlement choices
 * and one for the capacity methods. Each click is passed to the model, and Show then sets every
 * check, enabling state and "LS" marker from the model's state and rules, without reading them
 * back from the widgets. Fill loads the model and the edit fields, then calls Show. Commit
 * validates the edit widgets, copies them into the model and lets the model write back. It then
 * has the main form refill its child windows.
 */
#include "app/dialogs/computation_methods_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

#include "app/shell/main_form.h"
#include "components/entry/data_edit_field.h"

namespace korva {
namespace {

// The capacity page's rows around the method boxes.
enum class Extra { None, CriticalDepth, Offshore, ClayCondition, UnifiedParameters };
// One capacity check box, with the extra rows laid out just before and just after it on the
// capacity grid.
struct CapacityRow {
  int code;
  Extra before, after;
};
// Rows in code order 1 to 10: the offshore box sits above the first offshore method, and the
// critical-depth, clay and Unified rows follow the method they serve.
constexpr CapacityRow kCapacityRows[] = {
    {kFhwa, Extra::None, Extra::None},   {kUsace, Extra::None, Extra::CriticalDepth},
    {kLambda, Extra::None, Extra::None}, {kApi, Extra::None, Extra::None},
    {kUserSpecified, Extra::None, Extra::None}, {kNgi, Extra::Offshore, Extra::None},
    {kIcpMtd, Extra::None, Extra::ClayCondition}, {8, Extra::None, Extra::None},
    {9, Extra::None, Extra::None},   {kUnified, Extra::None, Extra::UnifiedParameters}};

// An id with no button is ignored; setChecked emits no clicked signal, so the model's handlers do
// not run again, and in the exclusive group the other buttons uncheck.
void Check(QButtonGroup* group, int id) {
  if (QAbstractButton* button = group->button(id)) button->setChecked(true);
}

// Enables or disables every button of the group together.
void EnableGroup(QButtonGroup* group, bool enabled) {
  for (QAbstractButton* button : group->buttons()) button->setEnabled(enabled);
}

} // namespace

// The five button groups are parented to the window, so Qt deletes them with it.
TfrmWaterDepth::TfrmWaterDepth(TMainForm& main)
    : TDialogWindow(main), model_(Context()), loadTransfer_(new QButtonGroup(this)), factors_(new QButtonGroup(this)),
      criticalDepthOption_(new QButtonGroup(this)), clayCondition_(new QButtonGroup(this)),
      loading_(new QButtonGroup(this)) {
  setWindowTitle(kComputationMethodsCaption);
  auto* pages = new QTabWidget(this);
  pages->addTab(LoadSettlementPage(), "Method for Load Settlement");
  pages->addTab(CapacityPage(), "Method for Pile Capacity");
  (new QVBoxLayout(this))->addWidget(pages);

  // idClicked fires only on user clicks, so Show's own Check calls do not loop back into the
  // model.
  connect(loadTransfer_, &QButtonGroup::idClicked, this, [this](int code) {
    model_.SelectLoadTransfer(code);
    Show();
  });
  // No Show here: the factoring choice drives no enabling rule.
  connect(factors_, &QButtonGroup::idClicked, this, [this](int id) { model_.ReducedFactors = id == 1; });
  // Show is needed because option 2 enables the critical-depth field.
  connect(criticalDepthOption_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.CriticalDepthOption = id;
    Show();
  });
  // No Show: the clay condition enables nothing.
  connect(clayCondition_, &QButtonGroup::idClicked, this, [this](int id) { model_.DrainedClay = id == 1; });
  // Show is needed because Tension, together with the kApi flag, enables the tension factor and
  // its note.
  connect(loading_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.Tension = id == 1;
    Show();
  });
  Fill(); // the fields' labels take their texts here: the window fits them
  FitContents();
}

// Adds the radio to the group under the given id; callers pass the model's codes and option
// values, so group ids and model values coincide.
QRadioButton* TfrmWaterDepth::Radio(QButtonGroup* group, const char* caption, int id, const char* name) {
  auto* radio = new QRadioButton(caption);
  radio->setObjectName(name);
  group->addButton(radio, id);
  return radio;
}

QWidget* TfrmWaterDepth::LoadSettlementPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* methods = new QGroupBox("Method for Unit Load Transfers", page);
  auto* methodsLayout = new QVBoxLayout(methods);
  methodsLayout->addWidget(new QLabel("(and shape of Load-Transfer Curves)"));
  // Radio ids equal the method codes 1..kMethodCount, which Show relies on when it calls
  // button(code); the object names run LoadTransfer1 to LoadTransfer10.
  for (int code = 1; code <= kMethodCount; ++code)
    methodsLayout->addWidget(
        Radio(loadTransfer_, kLoadTransferCaptions[static_cast<std::size_t>(code)], code,
              QString("LoadTransfer%1").arg(code).toLatin1().constData()));
  layout->addWidget(methods);
  for (const char* note :
       {"Notes on shape of load-transfer curves:", "(*) Uses Reese/Skepmton/Mosher curves", "(**) Uses API RP 2A Curves"})
    layout->addWidget(new QLabel(note, page));
  auto* factors = new QGroupBox("Factors for t-z and Q-w Curves", page);
  auto* factorsLayout = new QVBoxLayout(factors);
  // Ids 0 and 1 map to ReducedFactors false and true in the handler and in Fill.
  factorsLayout->addWidget(Radio(factors_, "Use Unfactored Unit Side Friction and Unit Tip Resistance", 0, "Unfactored"));
  factorsLayout->addWidget(Radio(factors_, "Use Reduced Unit Side Friction and Unit Tip Resistance", 1, "Reduced"));
  layout->addWidget(factors);
  layout->addStretch();
  auto* close = new QHBoxLayout;
  close->addStretch();
  close->addWidget(NewCloseButton());
  layout->addLayout(close);
  return page;
}

QWidget* TfrmWaterDepth::CapacityPage() {
  auto* page = new QWidget;
  // The methods on the left, the loading beside them.
  auto* layout = new QHBoxLayout(page);
  auto* side = new QVBoxLayout;
  auto* methods = new QGroupBox("Computation Methods for Pile Capacity", page);
  auto* grid = new QGridLayout(methods);
  // Column 0 holds the markers, the check boxes span columns 1 to 3, and the extras sit in columns
  // 2 and 3, so this width indents the extras under the box captions.
  grid->setColumnMinimumWidth(1, 20);
  int row = 0;
  grid->addWidget(new QLabel("Select one or more method(s)"), row++, 0, 1, 4);
  // Adds the rows of one Extra at the running row; row is captured by reference, so this lambda
  // and the loop below share one count.
  const auto extra = [&](Extra which) {
    switch (which) {
      case Extra::None: break;
      case Extra::CriticalDepth: {
        grid->addWidget(new QLabel("Critical Depth Method for Sand"), row++, 2, 1, 2);
        grid->addWidget(Radio(criticalDepthOption_, kCriticalDepthCaptions[0], 0, "CriticalDepth0"), row++, 2, 1, 2);
        densityNote_ = new QLabel("(10 to 20 Pile Diameter based on the Density)");
        densityNote_->setIndent(24);
        grid->addWidget(densityNote_, row++, 2, 1, 2);
        grid->addWidget(Radio(criticalDepthOption_, kCriticalDepthCaptions[1], 1, "CriticalDepth1"), row++, 2, 1, 2);
        // The option-2 radio shares its row with the field in column 3, so row advances only once,
        // after the field.
        grid->addWidget(Radio(criticalDepthOption_, kCriticalDepthCaptions[2], 2, "CriticalDepth2"), row, 2);
        auto* label = new QLabel;
        // The field's label is laid out just after the field on the same line.
        criticalDepth_ = NewField(label);
        criticalDepth_->setObjectName("CriticalDepth");
        auto* line = new QHBoxLayout;
        line->addWidget(criticalDepth_);
        line->addWidget(label);
        line->addStretch();
        grid->addLayout(line, row++, 3);
        break;
      }
      case Extra::Offshore:
        offshore_ = new QCheckBox(kOffshoreBoxCaption);
        offshore_->setObjectName("Offshore");
        // clicked rather than toggled, so Show's setChecked on this box does not call back into
        // the model.
        connect(offshore_, &QCheckBox::clicked, this, [this](bool checked) {
          model_.SetOffshore(checked);
          Show();
        });
        grid->addWidget(offshore_, row++, 0, 1, 4);
        break;
      case Extra::ClayCondition:
        grid->addWidget(Radio(clayCondition_, "Use Drained Condition for Clay", 1, "Drained"), row++, 2, 1, 2);
        grid->addWidget(Radio(clayCondition_, "Use Undrained Condition for Clay", 0, "Undrained"), row++, 2, 1, 2);
        break;
      case Extra::UnifiedParameters:
        // Each pair holds the member to fill and its object name, so one loop builds both Unified
        // fields, each with its label in column 2 and the field in column 3.
        for (auto [field, name] : {std::pair{&interfaceAngle_, "InterfaceAngle"}, std::pair{&clayFactor_, "ClayFactor"}}) {
          auto* label = new QLabel;
          *field = NewField(label);
          (*field)->setObjectName(name);
          grid->addWidget(label, row, 2);
          grid->addWidget(*field, row++, 3);
        }
        break;
    }
  };
  // Each row places its leading extra, then the marker in column 0 and the box across columns 1 to
  // 3, then its trailing extra.
  for (const CapacityRow& line : kCapacityRows) {
    extra(line.before);
    const auto code = static_cast<std::size_t>(line.code);
    capacity_[code] = new QCheckBox(kCapacityCaptions[code]);
    capacity_[code]->setObjectName(QString("Capacity%1").arg(line.code));
    // line is captured by value because the lambda outlives this loop iteration.
    connect(capacity_[code], &QCheckBox::clicked, this, [this, line](bool checked) {
      model_.SetCapacity(line.code, checked);
      Show();
    });
    // Every code gets a marker; Show keeps only the load-transfer method's marker visible.
    markers_[code] = new QLabel("LS");
    markers_[code]->setObjectName(QString("Marker%1").arg(line.code));
    grid->addWidget(markers_[code], row, 0);
    grid->addWidget(capacity_[code], row++, 1, 1, 3);
    extra(line.after);
  }
  auto* buttons = new QHBoxLayout;
  auto* selectAll = new QPushButton("Select All");
  auto* clear = new QPushButton("Clear Selections");
  selectAll->setObjectName("SelectAll");
  clear->setObjectName("ClearSelections");
  // Both buttons change the model and then repaint, since a change of checks can change enabling.
  connect(selectAll, &QPushButton::clicked, this, [this] {
    model_.SelectAll();
    Show();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    model_.ClearSelections();
    Show();
  });
  buttons->addWidget(selectAll);
  buttons->addWidget(clear);
  buttons->addStretch();
  grid->addLayout(buttons, row++, 0, 1, 4);
  layout->addWidget(methods);

  auto* loading = new QGroupBox("Type of Loading", page);
  auto* loadingLayout = new QGridLayout(loading);
  loadingLayout->addWidget(Radio(loading_, "&Compression", 0, "Compression"), 0, 0);
  loadingLayout->addWidget(Radio(loading_, "&Tension", 1, "Tension"), 1, 0);
  auto* label = new QLabel;
  tensionFactor_ = NewField(label);
  tensionFactor_->setObjectName("TensionFactor");
  loadingLayout->addWidget(label, 1, 1);
  loadingLayout->addWidget(tensionFactor_, 1, 2);
  // Kept as a member so Show can grey it together with the tension factor.
  tensionNote_ = new QLabel("(only applied to API RP 2A method)");
  loadingLayout->addWidget(tensionNote_, 2, 1, 1, 2);
  side->addWidget(loading);
  side->addStretch();
  auto* close = new QHBoxLayout;
  close->addStretch();
  close->addWidget(NewCloseButton());
  side->addLayout(close);
  layout->addLayout(side);
  return page;
}

// The model loads first, so the fields show the stored values; the factoring and clay radios are
// checked here because Show never sets them.
void TfrmWaterDepth::Fill() {
  model_.Fill();
  ShowField(criticalDepth_, model_.CriticalDepth);
  ShowField(tensionFactor_, model_.TensionFactor);
  ShowField(interfaceAngle_, model_.InterfaceAngle);
  ShowField(clayFactor_, model_.ClayFactor);
  Check(factors_, model_.ReducedFactors ? 1 : 0);
  Check(clayCondition_, model_.DrainedClay ? 1 : 0);
  Show();
}

// Needs CapacityPage to have built every control it touches; the constructor does that before its
// first Fill.
void TfrmWaterDepth::Show() {
  for (int code = 1; code <= kMethodCount; ++code) {
    const auto index = static_cast<std::size_t>(code);
    // Signals of each box are blocked while it is set, so nothing done here reaches the model.
    const QSignalBlocker blocker(capacity_[index]);
    // Relies on a radio existing for every code, which LoadSettlementPage creates for
    // 1..kMethodCount.
    loadTransfer_->button(code)->setEnabled(model_.LoadTransferEnabled(code));
    capacity_[index]->setChecked(model_.Capacity(code));
    capacity_[index]->setEnabled(model_.CapacityEnabled(code));
    markers_[index]->setVisible(model_.LsMarkerVisible(code));
  }
  // Checked after the loop, and each Check unchecks the rest of its exclusive group.
  Check(loadTransfer_, model_.LoadTransfer());
  Check(criticalDepthOption_, model_.CriticalDepthOption);
  Check(loading_, model_.Tension ? 1 : 0);
  offshore_->setChecked(model_.Offshore());
  offshore_->setEnabled(model_.OffshoreBoxEnabled());
  EnableGroup(criticalDepthOption_, model_.CriticalDepthRadiosEnabled());
  densityNote_->setEnabled(model_.CriticalDepthRadiosEnabled());
  criticalDepth_->setEnabled(model_.CriticalDepthFieldEnabled());
  EnableGroup(clayCondition_, model_.ClayConditionEnabled());
  tensionFactor_->setEnabled(model_.TensionFactorEnabled());
  tensionNote_->setEnabled(model_.TensionFactorEnabled());
  interfaceAngle_->setEnabled(model_.UnifiedParametersEnabled());
  clayFactor_->setEnabled(model_.UnifiedParametersEnabled());
}

bool TfrmWaterDepth::Commit() {
  // An invalid widget stops the commit before anything is copied into the model.
  if (!ValidateWidgets({criticalDepth_, tensionFactor_, interfaceAngle_, clayFactor_})) return false;
  TakeField(criticalDepth_, model_.CriticalDepth);
  TakeField(tensionFactor_, model_.TensionFactor);
  TakeField(interfaceAngle_, model_.InterfaceAngle);
  TakeField(clayFactor_, model_.ClayFactor);
  // When the model refuses or Finish fails, the main form's children are not refilled.
  if (!Finish(model_.Commit())) return false;
  // Pile Material follows the methods (the model has set the tables' columns by the switch and the method).
  Main().RefillChildren();
  return true;
}

} // namespace korva
