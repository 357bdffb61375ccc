#include "app/project/project_tables.h"

#include <stdexcept>

#include "components/entry/table_stream.h"
#include "components/entry/units.h"

namespace korva {
namespace {

// The clay comments gain this line when the offshore methods are on.
constexpr const char* kOffshoreClayComment = "PI and YSR are required only for Offshore-Pile Design Methods.";

constexpr int kUserSpecifiedMethod = 5;

// Shows the offshore and user-specified columns of a sand or clay property table.
void ShowColumns(TGridTable& table, bool sand, bool offshore, bool userSpecified) {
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
  table.NotifyChange();
}

} // namespace

ProjectTables::ProjectTables() : tables_(ReadTables(kProjectTableDefinitions, registry_)) {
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
  clayComments_ = clay_->Comments();
  VisibleOffshoreColumns(0, 4);
}

TGridTable& ProjectTables::LayerProperties(int layer) const {
  TGridTable* table = d_->Cell(layer_column::kLayerData, layer).AsTable();
  if (table == nullptr) throw std::logic_error("A soil layer has no property table");
  return *table;
}

std::vector<TGridTable*> ProjectTables::DataTables() { return {d_, tzDepth_, sectionalData_}; }

void ProjectTables::Empty() {
  for (TGridTable* table : DataTables()) table->SetRowCount(0);
  conePoints_.clear();
}

void ProjectTables::FillToMinimum() {
  for (TGridTable* table : DataTables())
    if (table->RowCount() < table->MinRows()) table->SetRowCount(table->MinRows());
}

void ProjectTables::SetUnitSystem(int system) {
  system = system > 2 ? 2 : system < 1 ? 1 : system;
  const int from = UnitSystem();
  const long double depthFactor = ConversionFactor(from, system, "L2");
  const long double qcFactor = ConversionFactor(from, system, "F1/L2^2");  // ksf or kPa
  for (ConePoint& point : conePoints_) {
    point.depth *= depthFactor;
    point.qc *= qcFactor;
  }
  for (const auto& table : tables_) table->SetUnitSystem(system);
}

void ProjectTables::VisibleOffshoreColumns(int offshoreMethods, int tzMethod) {
  const bool offshore = offshoreMethods == 1;
  const bool userSpecified = tzMethod == kUserSpecifiedMethod;
  const std::string clayComments = offshore ? clayComments_ + "\r" + kOffshoreClayComment : clayComments_;
  ShowColumns(*sand_, true, offshore, userSpecified);
  ShowColumns(*clay_, false, offshore, userSpecified);
  clay_->SetComments(clayComments);
  for (int layer = 0; layer < LayerCount(); ++layer) {
    const bool sand = d_->Cell(layer_column::kSoilType, layer).AsInteger() == kSoilSand;
    TGridTable& properties = LayerProperties(layer);
    ShowColumns(properties, sand, offshore, userSpecified);
    if (!sand) properties.SetComments(clayComments);
  }
}

} // namespace korva
