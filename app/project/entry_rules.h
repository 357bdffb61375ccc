// The input check as the window program's entries meet it: which field of
// the project data file each column of the project's tables holds (its range
// and rules come from there), the names a refusal gives its field, and the
// bottom proposed for a new soil layer. The tables' cell entries and the
// dialogs share them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/project/project_tables.h"
#include "driver/input_fields.h"

namespace korva {

// A numeric column of a table and the field it holds.
struct TColumnField {
  int column;
  InputField field;
};

inline constexpr std::array<TColumnField, 5> kLayerFields{{
    {layer_column::kBottomDepth, InputField::Depth},
    {layer_column::kMaxSideFriction, InputField::MaxSideFriction},
    {layer_column::kMaxEndBearing, InputField::MaxEndBearing},
    {layer_column::kSideFactor, InputField::SideFrictionFactor},
    {layer_column::kEndFactor, InputField::EndBearingFactor},
}};
inline constexpr std::array<TColumnField, 8> kSandFields{{
    {sand_column::kUnitWeight, InputField::UnitWeight},
    {sand_column::kFrictionAngle, InputField::FrictionAngle},
    {sand_column::kBlowCount, InputField::BlowCount},
    {sand_column::kKo, InputField::LateralEarthPressure},
    {sand_column::kNq, InputField::BearingCapacityFactor},
    {sand_column::kQc, InputField::ConeTipResistance},
    {sand_column::kUserSkinFriction, InputField::UserSkinFriction},
    {sand_column::kUserEndBearing, InputField::UserEndBearing},
}};
inline constexpr std::array<TColumnField, 8> kClayFields{{
    {clay_column::kUnitWeight, InputField::UnitWeight},
    {clay_column::kUndrainedShear, InputField::UndrainedShearStrength},
    {clay_column::kRemoldedShear, InputField::RemoldedShearStrength},
    {clay_column::kPlasticityIndex, InputField::PlasticityIndex},
    {clay_column::kYieldStressRatio, InputField::YieldStressRatio},
    {clay_column::kQc, InputField::ConeTipResistance},
    {clay_column::kUserSkinFriction, InputField::UserSkinFriction},
    {clay_column::kUserEndBearing, InputField::UserEndBearing},
}};

// The field a column holds, if it is one of the list.
std::optional<InputField> FieldOfColumn(std::span<const TColumnField> fields, int column);

// A caption or header as a refusal names its field: without the
// accelerator's "&", runs of blanks and a trailing comma, e.g.
// "&Outer Diameter, OD" as "Outer Diameter, OD".
std::string EntryName(std::string_view caption);
// A field without a caption by the input check's name of it, capitalised:
// "Constant cross-section area".
std::string EntryName(InputField field);
// A grid column by its header lines: "Depth at Bottom of each Layer".
std::string EntryName(const TColumn& column);

// The problem of a value entered into a field, as the analysis takes it:
// the field's range, a dimension above its minimum. Empty when none.
std::string RangeEntryProblem(InputField field, long double value);

// The bottom proposed for a new layer at `layer` of `bottoms` (ft or m; the
// new layer's own entry is not read): midway between the layers around an
// inserted one, or, for a new last layer, below the one above it by that
// layer's thickness.
long double ProposedLayerBottom(std::span<const long double> bottoms, int layer);

} // namespace korva
