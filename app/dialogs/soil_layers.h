// The Soil Layers dialog: one line per layer of D (type, bottom depth,
// limits of side friction and end bearing, the two reduction factors), Add,
// Insert and Delete Layer, and the grid's header rows and column widths.
// Values are held as numbers in the dialog's fields; Insert, Delete and a
// type change move them with their layer, uncommitted edits included.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/dialogs/dialog_field.h"

namespace korva {

inline constexpr const char* kSoilLayersCaption = "Soill Layers";
inline constexpr const char* kLayersGroupCaption = "Layers Definition";
inline constexpr const char* kAddLayerButton = "Add Layer";
inline constexpr const char* kInsertLayerButton = "Insert Layer";
inline constexpr const char* kDeleteLayerButton = "Delete Layer";
inline constexpr const char* kConfirmDeletionBox = "Confirm Deletion";
inline constexpr const char* kSoilTypeItems[] = {"Sand", "Clay"};
inline constexpr const char* kSoilLayerNotes[] = {
    "Notes:",
    "* Bottom of last layer must be deeper than the pile tip plus two pile diameters.",
    "** If entries are left as zero, the program assumes no limits in Side/End Transfers.",
    "** Use a very small number (e.g. 0.001) for layers where load transfer should be ignored.",
    ("*** Reduction factors can be specified for LRFD requirement or for other design considerations such as "
     "driving strength loss.")};
inline constexpr int kGridColumns = 7;
inline constexpr int kGridDesignWidth = 817;
inline constexpr int kGridHeight = 186;
inline constexpr int kMaxLayers = 40;

// The grid's two header rows of column col in the unit system.
std::string SoilLayersHeader(int row, int col, int unitSystem);
// Column widths for a grid of this width: the design widths scaled and rounded.
std::array<int, kGridColumns> SoilLayersColumnWidths(int gridWidth);
// "Edit Layer " + n, n from 1.
std::string EditLayerCaption(int layer);

class TDlgSoilLayersModel {
 public:
  // The numeric fields of a layer's line, grid columns 2 to 6.
  enum Field { Depth, MaxSideFriction, MaxEndBearing, SideFactor, EndFactor, kFieldCount };
  struct Layer {
    int type = 1; // 1 sand, 2 clay
    std::array<TDataEdit, kFieldCount> fields;
    int id = 0; // the layer's own, whatever rows move: its fields' rules find it by this
  };

  explicit TDlgSoilLayersModel(TDialogContext context) : context_(context) {}

  void Fill();
  // Every field checked, then type and numbers written into D; the current
  // layer becomes the first.
  TCommitResult Commit();

  std::vector<Layer> Layers;
  int CurrentLayer() const { return current_; } // from 0; −1 without layers
  void SetCurrentLayer(int layer);

  bool AddEnabled() const { return LayerCount() < kMaxLayers; }
  bool InsertEnabled() const { return LayerCount() > 0 && LayerCount() < kMaxLayers; }
  bool DeleteEnabled() const { return LayerCount() > 0; }
  // Each changes D at once and returns true when it did (the project is then
  // modified). A new layer's bottom lies below the one above it, as the grid
  // shows them (ProposedLayerBottom).
  bool Add();
  bool Insert();
  // "Do you want to delete soil layer in row " + the current layer's number.
  std::string DeleteQuestion() const;
  bool Delete();
  // A new type replaces the layer's property table, keeping the unit weights
  // and the user-specified unit skin friction and end bearing, top and bottom.
  bool SetType(int layer, int type);

 private:
  int LayerCount() const { return static_cast<int>(Layers.size()); }
  Layer LayerOfD(int layer);
  // The bottoms as the fields hold them (D's where a text does not evaluate).
  std::vector<long double> PendingBottoms() const;
  // The bottom field's rule: below the bottom above it.
  void RuleBottom(Layer& layer);
  // Gives the layer at `layer` the proposed bottom, in D and in its field.
  void ProposeBottom(int layer);
  // "Layer n, ..." in the messages of every layer's fields, after rows moved.
  void NameFields();

  TDialogContext context_;
  int current_ = -1;
  int nextId_ = 0;
};

} // namespace korva
