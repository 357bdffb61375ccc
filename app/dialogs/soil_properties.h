// The layer dialog: the property table of one layer on its sand or clay
// page, each line a top-of-layer and a bottom-of-layer field with the rule
// that shows and enables it; on the sand page the friction angle or the SPT
// blow count is entered, and once the user chooses one by its radio the
// other is stored as 0.
#pragma once

#include <string>
#include <vector>

#include "app/dialogs/dialog_field.h"

namespace korva {

inline constexpr const char* kTopHeading[] = {"Values at", "Top of Layer"};
inline constexpr const char* kBottomHeading[] = {"Values at", "Bottom of Layer"};
inline constexpr const char* kFrictionAngleRadio = "Enter Friction Angle (Preferred)";
inline constexpr const char* kBlowCountRadio = "Enter Blow Counts from SPT";

// When a line is shown and enabled.
enum class LineRule { Always, FrictionAngle, BlowCount, Api, UserSpecified, OffshoreQc, SteelPipe, IcpMtd };

struct TSoilLine {
  std::string heading; // the group's lines above the field's label, "\n"-separated; may be empty
  std::string note;    // beside or below the fields, "\n"-separated; may be empty
  int column = 0;      // of the property table
  LineRule rule = LineRule::Always;
  TDataEdit top, bottom; // the top field writes the line's label
  bool visible = true;
  bool enabled = true;
};

class TDlgSoilsModel {
 public:
  // layer from 0.
  TDlgSoilsModel(TDialogContext context, int layer) : context_(context), layer_(layer) {}

  // "Data for Layer " + n.
  std::string Caption() const { return "Data for Layer " + std::to_string(layer_ + 1); }
  bool Sand() const { return sand_; }

  // The page of the layer's type, its lines in the project's units; the
  // blow-count radio when either blow count is not 0.
  void Fill();
  TCommitResult Commit();

  std::vector<TSoilLine> Lines;
  bool BlowCounts() const { return blowCounts_; }
  void SelectBlowCounts(bool blowCounts);

 private:
  void Enable();
  // The friction-angle and blow-count fields' rule, each on what the other holds.
  void RuleSandRows();
  // What the line of rule holds in row, as it will be stored.
  long double Pending(LineRule rule, int row) const;

  TDialogContext context_;
  int layer_;
  bool sand_ = true;
  bool blowCounts_ = false;
  bool radioChosen_ = false; // a layer may hold both; only a click on a radio clears the other
};

} // namespace korva
