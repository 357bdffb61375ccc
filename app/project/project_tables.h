// The project's tables, read at start from their definitions text: the soil
// layers D (each row holding a property table copied from the sand or the
// clay template by the layer's soil type), the extra t-z depths, the
// cross-section table, and the cone points. The main window owns one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/entry/column_types.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_registry.h"
#include "driver/input_fields.h"

namespace korva {

// Columns of the soil-layer table D.
namespace layer_column {
inline constexpr int kSoilType = 0;        // enum: 1 sand, 2 clay
inline constexpr int kBottomDepth = 1;     // ft or m
inline constexpr int kLayerData = 2;       // the property table
inline constexpr int kMaxSideFriction = 3; // lb/ft² or kN/m²; 0 no limit
inline constexpr int kMaxEndBearing = 4;   // lb/ft² or kN/m²; 0 no limit
inline constexpr int kSideFactor = 5;
inline constexpr int kEndFactor = 6;
} // namespace layer_column

// Columns of a sand layer's property table (row 0 top, row 1 bottom).
namespace sand_column {
inline constexpr int kUnitWeight = 0;   // lb/ft³ or kN/m³
inline constexpr int kFrictionAngle = 1; // degrees
inline constexpr int kBlowCount = 2;    // integer 0 to 100
inline constexpr int kKo = 3;
inline constexpr int kNq = 4;
inline constexpr int kQc = 5;           // lb/ft² or kN/m²
inline constexpr int kUserSkinFriction = 6;
inline constexpr int kUserEndBearing = 7;
} // namespace sand_column

// Columns of a clay layer's property table (row 0 top, row 1 bottom).
namespace clay_column {
inline constexpr int kUnitWeight = 0;
inline constexpr int kUndrainedShear = 1;
inline constexpr int kRemoldedShear = 2;
inline constexpr int kPlasticityIndex = 3; // %
inline constexpr int kYieldStressRatio = 4;
inline constexpr int kQc = 5;
inline constexpr int kUserSkinFriction = 6;
inline constexpr int kUserEndBearing = 7;
} // namespace clay_column

inline constexpr int kSoilSand = 1;
inline constexpr int kSoilClay = 2;

// One point of the cone data: depth (ft or m) and cone resistance Qc (ksf or kPa).
struct ConePoint {
  long double depth = 0;
  long double qc = 0;
};

// The definitions text of the five tables, in the stream form.
extern const char* const kProjectTableDefinitions;

class ProjectTables {
 public:
  // Reads the definitions; every table starts empty, in English units.
  ProjectTables();
  ProjectTables(const ProjectTables&) = delete;
  ProjectTables& operator=(const ProjectTables&) = delete;

  TGridTable& D() { return *d_; }
  const TGridTable& D() const { return *d_; }
  TGridTable& TblDataSand() { return *sand_; }
  TGridTable& TblDataClay() { return *clay_; }
  TGridTable& TblTZDepth() { return *tzDepth_; }
  const TGridTable& TblTZDepth() const { return *tzDepth_; }
  TGridTable& Sectionaldata() { return *sectionalData_; }
  const TGridTable& Sectionaldata() const { return *sectionalData_; }
  std::vector<ConePoint>& ConePoints() { return conePoints_; }
  const std::vector<ConePoint>& ConePoints() const { return conePoints_; }

  // Layers (rows of D) and the property table of layer (from 0): sand or clay
  // by its soil type.
  int LayerCount() const { return d_->RowCount(); }
  TGridTable& LayerProperties(int layer) const;

  // The tables the project loads and saves: D, TblTZDepth, Sectionaldata.
  std::vector<TGridTable*> DataTables();
  // Every table to 0 rows and no cone points.
  void Empty();
  // Every data table to at least its minimum number of rows.
  void FillToMinimum();

  // The input check on a number typed into a cell of a table's editor: the
  // range of the column's field and the rules between fields (layer bottoms
  // that go down, a sand row's friction angle or blow count), named by the
  // cell ("Layer 3, Depth at Bottom of each Layer: Entry must be ...").
  // Empty when the entry passes.
  std::string EntryProblem(InputField field, const TColumn& column, int row, long double value) const;

  // Converts every table (templates included) and the cone points.
  int UnitSystem() const { return d_->UnitSystem(); }
  void SetUnitSystem(int system);

  // Columns shown by the offshore switch and the load-transfer method: the
  // Qc columns (and the clay PI and YSR) with the switch on, the two
  // user-specified columns with method 5; the clay comments gain their
  // offshore line with the switch on. Applies to the templates and every layer.
  void VisibleOffshoreColumns(int offshoreMethods, int tzMethod);

 private:
  // Every numeric column checks its entries; a new layer of D gets a bottom
  // below the one above it. Sub-tables take their templates' checks.
  void CheckEntries();
  // "Layer 3", "Layer 2 top" (a layer's property table) or "Row 4", and the column's header.
  std::string CellName(const TColumn& column, int row) const;
  std::string BottomEntryProblem(const TColumn& column, int row, long double value) const;

  TTableRegistry registry_;
  std::vector<std::unique_ptr<TGridTable>> tables_;
  TGridTable* d_ = nullptr;
  TGridTable* sand_ = nullptr;
  TGridTable* clay_ = nullptr;
  TGridTable* tzDepth_ = nullptr;
  TGridTable* sectionalData_ = nullptr;
  std::string clayComments_;
  std::vector<ConePoint> conePoints_;
};

} // namespace korva
