// The Pile Material dialog: the pile type and the section shape it implies,
// the taper, the modulus and the cross-section area option.
#pragma once

#include <array>

#include "app/dialogs/dialog_field.h"

namespace korva {

inline constexpr const char* kPileMaterialCaption = "Pile Material";
inline constexpr int kPileTypeCount = 7;
inline constexpr int kSteelPipe = 1, kPrecastConcrete = 3, kHPile = 6;
// Type radios by code (index 0 unused).
extern const std::array<const char*, kPileTypeCount + 1> kPileTypeCaptions;
inline constexpr const char* kCircularShapeCaption = "Circular/Tubular";
inline constexpr const char* kRectangularShapeCaption = "Square/Rectangular/Orthogonal";
inline constexpr const char* kAreaOptionCaptions[] = {"Calculate from Pile Section", "Constant Cross Section Area",
                                                      "Non-constant Cross Section Area"};
inline constexpr const char* kDataButtonCaption = "Data Button";
// The design value of a modulus for a new form; a project shows its own.
inline constexpr long double kDesignModulus = 3500000;

// Whether a pile of this type (and, for precast concrete, this shape) has a circular section.
bool CircularSection(int pileType, bool circularShape);

class TfrmMaterialModel {
 public:
  explicit TfrmMaterialModel(TDialogContext context) : context_(context) {}

  // Shows the project; a disabled taper or constant-area field shows 0.
  void Fill();
  // Type, circular switch, taper (0 without the FHWA capacity), modulus, area
  // option and constant area.
  TCommitResult Commit();

  // Radio clicks; a disabled shape radio does nothing.
  void SelectType(int code);
  void SelectShape(bool circular);
  void SelectAreaOption(int option);

  int PileType() const { return type_; }
  bool CircularShape() const { return circularShape_; }
  int AreaOption() const { return areaOption_; }
  TDataEdit Taper;        // "&Angle of taper for a tapered pile ", degrees
  TDataEdit Modulus;      // "Modulus of &Elasticity, E", F/L^2
  TDataEdit ConstantArea; // empty caption, L^2
  TDataEdit ComputedArea; // read only, L^2

  bool TaperEnabled() const;
  bool ShapeEnabled() const { return type_ == kPrecastConcrete; }
  bool ConstantAreaEnabled() const { return areaOption_ == 1; }
  bool DataButtonEnabled() const { return areaOption_ == 2; }

 private:
  void Enable();

  TDialogContext context_;
  int type_ = kSteelPipe;
  bool circularShape_ = true;
  int areaOption_ = 0;
};

} // namespace korva
