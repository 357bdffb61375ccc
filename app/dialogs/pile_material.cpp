/*
 * Pile Material model: it holds the selected type, shape and area option apart from the project
 * until Commit, and derives from them which fields and radios are enabled. Fill reads the project,
 * replacing out-of-range codes with defaults, makes the four fields and sets the taper and
 * constant-area rules. Each Select call checks its argument, stores it and calls Enable, which
 * resets enabling and recomputes the read-only area. Commit validates three fields and writes six
 * project members.
 */
#include "app/dialogs/pile_material.h"

#include "app/project/entry_rules.h"
#include "app/project/program_data.h"
#include "driver/input_check.h"
#include "model/constants.h"

namespace korva {

// Index 0 is empty so that a type code indexes its caption directly.
const std::array<const char*, kPileTypeCount + 1> kPileTypeCaptions{
    "",
    "&Steel pipe piles and non-tapered portion of monotube piles",
    "&Timber piles",
    "&Precast concrete piles",
    "&Raymond step-taper piles",
    "&Raymond &Uniform taper piles",
    "&H-Piles/Steel Piles",
    "Tapered portion of &Monotube piles"};

// Precast concrete follows the shape switch, an H-pile is never circular, and any other type is
// always circular.
bool CircularSection(int pileType, bool circularShape) {
  if (pileType == kPrecastConcrete) return circularShape;
  return pileType != kHPile;
}

bool TfrmMaterialModel::TaperEnabled() const {
  // Only types 2, 4, 5 and 7 take a taper, and only while MethodFlags[1] is nonzero.
  const bool tapered = type_ == 2 || type_ == 4 || type_ == 5 || type_ == 7;
  return tapered && context_.project.MethodFlags[1] != 0;
}

void TfrmMaterialModel::Fill() {
  const TProgramData& project = context_.project;
  // An out-of-range type falls back to steel pipe and an area option to 0.
  type_ = project.PileType >= 1 && project.PileType <= kPileTypeCount ? project.PileType : kSteelPipe;
  circularShape_ = project.Circular;
  areaOption_ = project.AreaOption >= 0 && project.AreaOption <= 2 ? project.AreaOption : 0;
  const int units = project.UnitSystem;
  Taper =
      MakeField({"&Angle of taper for a tapered pile ", "degrees", InputField::TaperAngle}, units, project.TaperAngle);
  Modulus = MakeField({"Modulus of &Elasticity, E", "F/L²", InputField::ElasticModulus}, units, project.ElasticModulus);
  ConstantArea = MakeField({"", "L²", InputField::ConstantArea}, units, project.SectionArea);
  // ComputedArea has no input field and no project value; Enable sets its number.
  ComputedArea = MakeField({"", "L²"}, units);
  Enable();
  // Runs after Enable, so a disabled field shows 0 in place of the project's value.
  if (!Taper.Enabled()) Taper.SetNumber(0);
  if (!ConstantArea.Enabled()) ConstantArea.SetNumber(0);
  // The taper and the constant area against the pile's dimensions, with the
  // section of the selected type.
  const bool english = units == 1;
  Taper.SetRule([this, english](long double taper) {
    const TProgramData& p = context_.project;
    if (std::string range = RangeEntryProblem(InputField::TaperAngle, taper); !range.empty()) return range;
    // A noncircular pile's diameter is the analysis's equivalent one.
    const long double diameter = CircularSection(type_, circularShape_) ? p.OutsideDiameter : p.Perimeter / kPi4;
    return taperProblem(taper, diameter, p.PileLength, english).value_or("");
  });
  ConstantArea.SetRule([this, english](long double area) {
    const TProgramData& p = context_.project;
    if (std::string range = RangeEntryProblem(InputField::ConstantArea, area); !range.empty()) return range;
    // A circular section is checked with a perimeter of 0, and every section with the outside
    // diameter.
    const long double perimeter = CircularSection(type_, circularShape_) ? 0 : p.Perimeter;
    return outlineAreaProblem(area, p.OutsideDiameter, perimeter, english).value_or("");
  });
}

void TfrmMaterialModel::Enable() {
  Taper.SetEnabled(TaperEnabled());
  ConstantArea.SetEnabled(ConstantAreaEnabled());
  ComputedArea.SetEnabled(false);
  // The area follows the selected type: a noncircular section's tip area
  // (in2 or m2 already), else the ring or the disc of the diameters (mm2 to m2 in SI).
  const TProgramData& project = context_.project;
  long double area = 0;
  if (!CircularSection(type_, circularShape_)) {
    area = project.TipArea;
  } else {
    const long double od = project.OutsideDiameter, id = project.InsideDiameter;
    // A steel pipe takes the ring and other circular types the full disc. For example, OD 300 and
    // ID 280 in SI give (90000 - 78400) x 3.1416 / 4 = 9110.64 mm², stored as 0.00911064 m².
    area = (type_ == kSteelPipe ? od * od - id * id : od * od) * 3.1416L / 4;
    if (project.UnitSystem != 1) area /= 1000 * 1000;
  }
  ComputedArea.SetNumber(area);
}

void TfrmMaterialModel::SelectType(int code) {
  // An out-of-range code is ignored and changes nothing.
  if (code < 1 || code > kPileTypeCount) return;
  type_ = code;
  Enable();
}

void TfrmMaterialModel::SelectShape(bool circular) {
  if (!ShapeEnabled()) return;
  circularShape_ = circular;
  Enable();
}

void TfrmMaterialModel::SelectAreaOption(int option) {
  if (option < 0 || option > 2) return;
  areaOption_ = option;
  Enable();
}

TCommitResult TfrmMaterialModel::Commit() {
  TCommitResult result;
  if (!ValidateFields({&Taper, &Modulus, &ConstantArea}, result)) return result;
  TProgramData& project = context_.project;
  TWriteBack store;
  store(project.PileType, type_);
  // The stored switch comes from the type, so a type other than precast concrete overrides the
  // shape radio.
  store(project.Circular, CircularSection(type_, circularShape_));
  // A disabled taper field shows 0 (no FHWA capacity, or a type without taper).
  store(project.TaperAngle, TaperEnabled() ? Taper.Number() : 0);
  store(project.ElasticModulus, Modulus.Number());
  store(project.AreaOption, areaOption_);
  // The section area is stored as 0 unless the constant-area option is selected.
  store(project.SectionArea, ConstantAreaEnabled() ? ConstantArea.Number() : 0);
  result.changed = store.Changed();
  return result;
}

} // namespace korva
