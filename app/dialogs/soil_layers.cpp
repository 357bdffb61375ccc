/*
 * Holds the Soil Layers dialog's edits: one Layer per row of table D, with its soil type and five
 * numeric fields. Fill builds the layers from D; Add, Insert, Delete and SetType change D at once
 * and keep Layers in the same row order, while Commit validates every field and writes back only
 * what differs. Each Layer gets a fresh id from nextId_, which its bottom-depth rule uses to find
 * it again after rows move, and NameFields renumbers the field names after each move. The grid's
 * header texts and column widths are computed here too.
 */
#include "app/dialogs/soil_layers.h"

#include <algorithm>
#include <cmath>

#include "app/project/entry_rules.h"
#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "driver/input_check.h"

namespace korva {
namespace {

// D's column of each field, and the field's units.
constexpr int kLayerColumns[] = {layer_column::kBottomDepth, layer_column::kMaxSideFriction,
                                 layer_column::kMaxEndBearing, layer_column::kSideFactor, layer_column::kEndFactor};
// Units in the same order as kLayerColumns; the two reduction factors have none.
constexpr const char* kLayerUnits[] = {"L2", "F/L2^2", "F/L2^2", "", ""};

constexpr const char* kHeaderRow1[] = {"  Layer ", " Soil Type ", " Depth at Bottom * ", " Max. Side Friction ** ",
                                       " Max. End Bearing ** ", " Reduction/Resistance *** ",
                                       " Reduction/Resistance *** "};
// Column widths at the design grid width of 817; SoilLayersColumnWidths scales them.
constexpr int kDesignWidths[] = {131, 72, 94, 106, 106, 135, 135};

} // namespace

std::string SoilLayersHeader(int row, int col, int unitSystem) {
  // Unit system 1 gives feet and pounds; any other value gives metres and kilonewtons.
  const bool english = unitSystem == 1;
  if (col < 0 || col >= kGridColumns) return {};
  // Row 0 is the top header line; any other row gives the second line.
  if (row == 0) return kHeaderRow1[col];
  switch (col) {
    case 0: return "        ";
    case 1: return "           ";
    case 2: return english ? " of each layer (ft) " : " of each layer (m) ";
    case 3:
    case 4: return english ? "       (lb/ft^2)    " : "       (kN/m^2)    ";
    case 5: return " Factors on Side Friction ";
    default: return "  Factors on End Bearing ";
  }
}

std::array<int, kGridColumns> SoilLayersColumnWidths(int gridWidth) {
  std::array<int, kGridColumns> widths{};
  for (int col = 0; col < kGridColumns; ++col)
    widths[col] = static_cast<int>(std::lround(static_cast<double>(kDesignWidths[col]) * gridWidth / kGridDesignWidth));
  return widths;
}

std::string EditLayerCaption(int layer) { return "Edit Layer " + std::to_string(layer); }

// Reads row `layer` of D into a new Layer with a fresh id, so every call, including each Fill,
// yields ids no earlier layer has.
TDlgSoilLayersModel::Layer TDlgSoilLayersModel::LayerOfD(int layer) {
  const TGridTable& d = context_.tables.D();
  Layer line;
  line.id = nextId_++;
  line.type = d.Cell(layer_column::kSoilType, layer).AsInteger();
  for (int field = 0; field < kFieldCount; ++field)
    line.fields[field] = MakeField({"", kLayerUnits[field], FieldOfColumn(kLayerFields, kLayerColumns[field])},
                                   context_.project.UnitSystem, d.Cell(kLayerColumns[field], layer).AsFloat());
  return line;
}

// Indexed by position, so Layers and D must keep the same row order; each bottom is the field's
// pending number, or D's value where the field's text gives none.
std::vector<long double> TDlgSoilLayersModel::PendingBottoms() const {
  std::vector<long double> bottoms;
  const TGridTable& d = context_.tables.D();
  for (int layer = 0; layer < LayerCount(); ++layer)
    bottoms.push_back(PendingNumber(Layers[layer].fields[Depth], d.Cell(layer_column::kBottomDepth, layer).AsFloat()));
  return bottoms;
}

void TDlgSoilLayersModel::RuleBottom(Layer& layer) {
  // Below the bottom above it, as the fields hold them; the layer is found by
  // its id, wherever Insert and Delete have moved it.
  layer.fields[Depth].SetRule([this, id = layer.id](long double bottom) {
    // The depth's own range is checked first; a range problem is returned before the order with
    // the layer above is looked at.
    if (std::string range = RangeEntryProblem(InputField::Depth, bottom); !range.empty()) return range;
    const auto at = std::find_if(Layers.begin(), Layers.end(), [id](const Layer& l) { return l.id == id; });
    const int k = static_cast<int>(at - Layers.begin());
    // The first layer, or one no longer in Layers, is checked without a layer above (0, true); any
    // other against the pending bottom of the layer just above it. An empty string accepts the
    // entry.
    if (k == 0 || at == Layers.end()) return layerBottomProblem(bottom, 0, true).value_or("");
    return layerBottomProblem(bottom, PendingBottoms()[static_cast<std::size_t>(k - 1)], false).value_or("");
  });
}

void TDlgSoilLayersModel::ProposeBottom(int layer) {
  // Proposed from the pending bottoms, so a typed but uncommitted bottom above counts; the value
  // goes into D and the field, and the field then gets its bottom rule.
  const long double bottom = ProposedLayerBottom(PendingBottoms(), layer);
  context_.tables.D().Cell(layer_column::kBottomDepth, layer).SetFloat(bottom);
  Layers[layer].fields[Depth].SetNumber(bottom);
  RuleBottom(Layers[layer]);
}

// Row numbers change with every insertion or deletion: the field at index 2, column Depth, becomes
// "Layer 3, " followed by that column's entry name.
void TDlgSoilLayersModel::NameFields() {
  const TGridTable& d = context_.tables.D();
  for (int layer = 0; layer < LayerCount(); ++layer)
    for (int field = 0; field < kFieldCount; ++field)
      Layers[layer].fields[field].SetName("Layer " + std::to_string(layer + 1) + ", " +
                                          EntryName(d.Column(kLayerColumns[field])));
}

void TDlgSoilLayersModel::Fill() {
  Layers.clear();
  for (int layer = 0; layer < context_.tables.LayerCount(); ++layer) Layers.push_back(LayerOfD(layer));
  // The rules are set only after every layer exists, since each rule looks through Layers and the
  // pending bottoms of all of them.
  for (Layer& layer : Layers) RuleBottom(layer);
  NameFields();
  current_ = Layers.empty() ? -1 : 0;
}

void TDlgSoilLayersModel::SetCurrentLayer(int layer) {
  if (layer >= 0 && layer < LayerCount()) current_ = layer;
}

bool TDlgSoilLayersModel::Add() {
  if (!AddEnabled()) return false;
  // D grows first, so LayerOfD(LayerCount()) reads the new row whose index equals the old count.
  context_.tables.D().AddGroup();
  Layers.push_back(LayerOfD(LayerCount()));
  current_ = LayerCount() - 1;
  ProposeBottom(current_);
  NameFields();
  return true;
}

bool TDlgSoilLayersModel::Insert() {
  if (!InsertEnabled() || current_ < 0) return false;
  // D moves every following layer with its property table; the freed row is a fresh sand layer.
  context_.tables.D().InsertGroup(current_);
  // The new layer takes the current position and becomes the current one; later layers keep their
  // ids, so their rules still find them.
  Layers.insert(Layers.begin() + current_, LayerOfD(current_));
  ProposeBottom(current_);
  NameFields();
  return true;
}

std::string TDlgSoilLayersModel::DeleteQuestion() const {
  return "Do you want to delete soil layer in row " + std::to_string(current_ + 1);
}

bool TDlgSoilLayersModel::Delete() {
  if (!DeleteEnabled() || current_ < 0) return false;
  context_.tables.D().DeleteGroup(current_);
  Layers.erase(Layers.begin() + current_);
  // The current layer stays at the same position, falling back to the last one, or to -1 once none
  // are left.
  if (current_ >= LayerCount()) current_ = LayerCount() - 1;
  NameFields();
  return true;
}

bool TDlgSoilLayersModel::SetType(int layer, int type) {
  if (layer < 0 || layer >= LayerCount() || (type != kSoilSand && type != kSoilClay)) return false;
  current_ = layer;
  TGridTable& d = context_.tables.D();
  // D already holds this type: only the Layer's copy is set, and false tells the caller that D did
  // not change.
  if (d.Cell(layer_column::kSoilType, layer).AsInteger() == type) {
    Layers[layer].type = type;
    return false;
  }
  // The unit weight and the two user-specified values share their columns in both tables.
  constexpr int kKept[] = {sand_column::kUnitWeight, sand_column::kUserSkinFriction, sand_column::kUserEndBearing};
  // Three columns by two rows, top and bottom, read from the old table before the type changes,
  // since LayerProperties then gives the table of the new type.
  long double kept[3][2];
  const TGridTable& before = context_.tables.LayerProperties(layer);
  for (int i = 0; i < 3; ++i)
    for (int row = 0; row < 2; ++row) kept[i][row] = before.Cell(kKept[i], row).AsFloat();
  d.Cell(layer_column::kSoilType, layer).SetInteger(type);
  TGridTable& after = context_.tables.LayerProperties(layer);
  for (int i = 0; i < 3; ++i)
    for (int row = 0; row < 2; ++row) after.Cell(kKept[i], row).SetFloat(kept[i][row]);
  Layers[layer].type = type;
  return true;
}

TCommitResult TDlgSoilLayersModel::Commit() {
  TCommitResult result;
  for (Layer& layer : Layers)
    for (TDataEdit& field : layer.fields)
      if (!ValidateFields({&field}, result)) return result;
  TGridTable& d = context_.tables.D();
  TWriteBack store;
  // D's row count is brought to the layers' count first, so every row written below exists.
  if (d.RowCount() != LayerCount()) {
    d.SetRowCount(LayerCount());
    store.Note(true);
  }
  for (int layer = 0; layer < LayerCount(); ++layer) {
    // SetType writes the type and returns true only when D changed.
    store.Note(SetType(layer, Layers[layer].type));
    for (int field = 0; field < kFieldCount; ++field) {
      const TData cell = d.Cell(kLayerColumns[field], layer);
      const long double value = Layers[layer].fields[field].Number();
      // A value that shows the same as D's is left alone and not counted as a change.
      if (SameShown(cell.AsFloat(), value)) continue;
      cell.SetFloat(value);
      store.Note(true);
    }
  }
  current_ = Layers.empty() ? -1 : 0;
  result.changed = store.Changed();
  return result;
}

} // namespace korva
