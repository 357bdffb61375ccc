// The Option of Printing t-z Curves dialog: the extra-curves switch; "Edit
// Depths" opens the editor of the depths table while the box is checked.
#pragma once

#include "app/dialogs/dialog_field.h"

namespace korva {

inline constexpr const char* kTzPrintCaption = "Option of Printing t-z Curves";
inline constexpr const char* kTzPrintBox = "&Print Internally-Generated";
inline constexpr const char* kTzPrintLabel = "t-z Curves for Verification";
inline constexpr const char* kEditDepthsButton = "Edit Depths";

class TDlgTZPrintModel {
 public:
  explicit TDlgTZPrintModel(TDialogContext context) : context_(context) {}

  void Fill();
  TCommitResult Commit();

  bool PrintCurves = false;
  bool EditDepthsEnabled() const { return PrintCurves; }

 private:
  TDialogContext context_;
};

} // namespace korva
