/*
 * Builds the project's tables from the definitions text, finds the five it uses by name and wires
 * the checks on their cells. A value typed into a numeric column goes through EntryProblem: the
 * field's range is tested first, then the rules between fields (layer bottoms, and a sand row's
 * friction angle against its blow count), and any problem is prefixed with the cell's name.
 * SetUnitSystem converts the cone points itself and lets each table convert its own cells.
 * VisibleOffshoreColumns sets shown columns and clay comments on both templates and on every
 * layer's property table. The constructor needs all five pointers set before it calls
 * VisibleOffshoreColumns and CheckEntries.
 */
#include "app/project/project_tables.h"

#include <stdexcept>

#include "app/project/entry_rules.h"
#include "components/entry/table_stream.h"
#include "components/entry/units.h"
#include "driver/input_check.h"

namespace korva {
namespace {

// The clay comments gain this line when the offshore methods are on.
constexpr const char* kOffshoreClayComment = "PI and YSR are required only for Offshore-Pile Design Methods.";

// The load-transfer method under which the user-specified skin friction and end bearing columns
// are shown.
constexpr int kUserSpecifiedMethod = 5;

// Shows the offshore and user-specified columns of a sand or clay property table.
void ShowColumns(TGridTable& table, bool sand, bool offshore, bool userSpecified) {
  // Sand and clay number their columns differently, and only clay has PI and YSR, so each needs
  // its own branch.
  if (sand) {
    table.Column(sand_column::kQc).SetShown(offshore);
    table.Column(sand_column::kUserSkinFriction).SetShown(userSpecified);
    table.Column(sand_column::kUserEndBearing).SetShown(userSpecified);
  } else {
    table.Column(clay_column::kPlasticityIndex).SetShown(offshore);
    table.Column(clay_column::kYieldStressRatio).SetShown(offshore);
    table.Column(clay_column::kQc).SetShown(offshore);
    table.Column(clay_column::kUserSkinFriction).SetShown(userSpecified);
    table.Column(clay_column::kUserEndBearing).SetShown(userSpecified);
  }
  // One notification after all the columns are set.
  table.NotifyChange();
}

// One bottom depth per row of D, in row order and in the table's current units.
std::vector<long double> Bottoms(const TGridTable& d) {
  std::vector<long double> bottoms;
  for (int layer = 0; layer < d.RowCount(); ++layer)
    bottoms.push_back(d.Cell(layer_column::kBottomDepth, layer).AsFloat());
  return bottoms;
}

} // namespace

// registry_ is declared before tables_, so it is already constructed when ReadTables receives it.
ProjectTables::ProjectTables() : tables_(ReadTables(kProjectTableDefinitions, registry_)) {
  // A definitions text that lacks any of the five names makes construction throw logic_error.
  const auto find = [this](const char* name) {
    for (const auto& table : tables_)
      if (table->Name() == name) return table.get();
    throw std::logic_error(std::string("The table definitions lack ") + name);
  };
  d_ = find("D");
  sand_ = find("tblDataSand");
  clay_ = find("tblDataClay");
  tzDepth_ = find("TblTZDepth");
  sectionalData_ = find("Sectionaldata");
  // Keeps the template's original clay comments as a base, so each VisibleOffshoreColumns call
  // rebuilds from it instead of appending the offshore line again.
  clayComments_ = clay_->Comments();
  // Starts with the offshore switch off and method 4, which hides the Qc, PI, YSR and
  // user-specified columns.
  VisibleOffshoreColumns(0, 4);
  CheckEntries();
}

void ProjectTables::CheckEntries() {
  // Each column's check captures this and its field, and hands the column, row and typed value to
  // EntryProblem.
  const auto check = [this](TGridTable& table, std::span<const TColumnField> fields) {
    for (const TColumnField& entry : fields)
      table.Column(entry.column)
          .SetEntryCheck([this, field = entry.field](const TColumn& column, int row, long double value) {
            return EntryProblem(field, column, row, value);
          });
  };
  check(*d_, kLayerFields);
  check(*sand_, kSandFields);
  check(*clay_, kClayFields);
  check(*tzDepth_, std::array{TColumnField{0, InputField::ExtraTzDepth}});
  check(*sectionalData_,
        std::array{TColumnField{0, InputField::SectionDistance}, TColumnField{1, InputField::SectionArea}});
  // A new layer's bottom is proposed from the bottoms already in D.
  d_->SetRowProposal(
      [this](int row) { d_->Cell(layer_column::kBottomDepth, row).SetFloat(ProposedLayerBottom(Bottoms(*d_), row)); });
}

std::string ProjectTables::CellName(const TColumn& column, int row) const {
  const TGridTable& table = column.Table();
  // Rows are shown from 1: row 2 of Sectionaldata reads "Row 3", and row 2 of D reads "Layer 3".
  std::string where = "Row " + std::to_string(row + 1);
  if (&table == d_) where = "Layer " + std::to_string(row + 1);
  // A property table is a sub-table whose parent is D. Row 0 is its top and any other row its
  // bottom, so row 0 of the table numbered 2 reads "Layer 2 top".
  if (table.Parent() == d_) where = "Layer " + std::to_string(table.Number()) + (row == 0 ? " top" : " bottom");
  return where + ", " + EntryName(column);
}

std::string ProjectTables::EntryProblem(InputField field, const TColumn& column, int row, long double value) const {
  const auto named = [&](const std::optional<std::string>& problem) {
    return problem ? CellName(column, row) + ": " + *problem : std::string();
  };
  // Only a value inside the field's range reaches the rules between fields.
  if (std::string range = RangeEntryProblem(field, value); !range.empty()) return named(range);
  const TGridTable& table = column.Table();
  switch (field) {
    // BottomEntryProblem names its own cell, because a conflict may be reported on the next row.
    case InputField::Depth: return BottomEntryProblem(column, row, value);
    case InputField::FrictionAngle:
      // The typed friction angle is checked against the blow count already in the same row.
      return named(sandFrictionAngleProblem(value, table.Cell(sand_column::kBlowCount, row).AsInteger()));
    case InputField::BlowCount:
      // A row without a friction angle takes it from the blow count.
      if (table.Cell(sand_column::kFrictionAngle, row).AsFloat() > 0) return {};
      // The blow count is checked with a friction angle of 0, the case in which the angle comes
      // from the count.
      return named(sandFrictionAngleProblem(0, value));
    default: return {};
  }
}

// The layer's bottom below the one above it, and the next layer's below it
// unless that was out of step already.
std::string ProjectTables::BottomEntryProblem(const TColumn& column, int row, long double value) const {
  // The table still holds the edited row's old bottom, and the typed value is passed separately.
  // Example: bottoms 10, 20, 30 and 25 typed into row 1: 25 is checked against 10 above, then 30
  // below is checked against 25.
  const std::vector<long double> bottoms = Bottoms(*d_);
  // The layer above the first counts as depth 0.
  const auto at = [&bottoms](int layer) { return layer >= 0 ? bottoms[static_cast<std::size_t>(layer)] : 0.0L; };
  if (const auto own = layerBottomProblem(value, at(row - 1), row == 0)) return CellName(column, row) + ": " + *own;
  // No report is made on the next row when there is none, or when it already conflicted with this
  // row's old bottom, so an existing conflict is not charged to this entry.
  if (row + 1 >= static_cast<int>(bottoms.size()) || layerBottomProblem(at(row + 1), at(row), false)) return {};
  const auto next = layerBottomProblem(at(row + 1), value, false);
  // The conflict is named by the next row's cell, where it shows.
  return next ? CellName(column, row + 1) + ": " + *next : std::string();
}

TGridTable& ProjectTables::LayerProperties(int layer) const {
  // Each layer row's Layer Data cell holds the property sub-table; a missing table throws
  // logic_error.
  TGridTable* table = d_->Cell(layer_column::kLayerData, layer).AsTable();
  if (table == nullptr) throw std::logic_error("A soil layer has no property table");
  return *table;
}

// The sand and clay templates are not in this list, so Empty and FillToMinimum leave them
// untouched.
std::vector<TGridTable*> ProjectTables::DataTables() { return {d_, tzDepth_, sectionalData_}; }

void ProjectTables::Empty() {
  for (TGridTable* table : DataTables()) table->SetRowCount(0);
  // The cone points live outside any table, so they are cleared here.
  conePoints_.clear();
}

void ProjectTables::FillToMinimum() {
  for (TGridTable* table : DataTables())
    if (table->RowCount() < table->MinRows()) table->SetRowCount(table->MinRows());
}

void ProjectTables::SetUnitSystem(int system) {
  // Clamps the system to 1 or 2: 0 becomes 1, and 3 becomes 2.
  system = system > 2 ? 2 : system < 1 ? 1 : system;
  // Read from D before any table converts, so the factors run from the old system to the new one.
  const int from = UnitSystem();
  const long double depthFactor = ConversionFactor(from, system, "L2");
  const long double qcFactor = ConversionFactor(from, system, "F1/L2^2");  // ksf or kPa
  for (ConePoint& point : conePoints_) {
    point.depth *= depthFactor;
    point.qc *= qcFactor;
  }
  // Every table, the templates included, converts its own cells.
  for (const auto& table : tables_) table->SetUnitSystem(system);
}

void ProjectTables::VisibleOffshoreColumns(int offshoreMethods, int tzMethod) {
  // Only the value 1 turns the offshore columns on.
  const bool offshore = offshoreMethods == 1;
  const bool userSpecified = tzMethod == kUserSpecifiedMethod;
  // The offshore line is joined to the saved base with "\r".
  const std::string clayComments = offshore ? clayComments_ + "\r" + kOffshoreClayComment : clayComments_;
  ShowColumns(*sand_, true, offshore, userSpecified);
  ShowColumns(*clay_, false, offshore, userSpecified);
  clay_->SetComments(clayComments);
  for (int layer = 0; layer < LayerCount(); ++layer) {
    // A soil type other than sand is treated as clay.
    const bool sand = d_->Cell(layer_column::kSoilType, layer).AsInteger() == kSoilSand;
    TGridTable& properties = LayerProperties(layer);
    ShowColumns(properties, sand, offshore, userSpecified);
    // Sand property tables keep their comments unchanged.
    if (!sand) properties.SetComments(clayComments);
  }
}

} // namespace korva
