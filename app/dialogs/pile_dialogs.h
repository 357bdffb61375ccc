// The Circular and the Noncircular Pile Properties dialogs: the pile's
// dimensions, and the plug condition of an open-ended steel pipe.
#pragma once

#include <array>

#include "app/dialogs/dialog_field.h"

namespace korva {

inline constexpr const char* kCircularCaption = "Circular Pile Properties";
inline constexpr const char* kNoncircularCaption = "Noncircular Pile Properties";
inline constexpr const char* kEndSectionNote = "(Note: leave values of end section as zero if none is present)";
inline constexpr const char* kPlugGroupCaption = "Plugged / Unplugged Conditions ";
// Plug radios by plug option: computed, plugged, unplugged.
inline constexpr const char* kPlugCaptions[] = {"Internal Pile Plug Calculated by Program",
                                                "Plugged for open-ended pile", "Unplugged for open-ended pile"};

class TfrmShaftpenetaModel {
 public:
  enum Field { OD, ID, TL, ESL, EID, ZFL, PSL, kFieldCount };

  explicit TfrmShaftpenetaModel(TDialogContext context) : context_(context) {}

  // ID, ESL and EID (with their sketch parts and the note) and the plug group
  // are for steel pipes only; for another type the three fields show 0.
  void Fill();
  TCommitResult Commit();

  std::array<TDataEdit, kFieldCount> Fields;
  int PlugOption = 0;
  bool SteelPipeOnly() const { return steelPipe_; } // ID, ESL, EID enabled; plug group visible

 private:
  TDialogContext context_;
  bool steelPipe_ = true;
};

class TfrmNCsectionModel {
 public:
  enum Field { Perimeter, TipArea, TL, ZFL, PSL, kFieldCount };

  explicit TfrmNCsectionModel(TDialogContext context) : context_(context) {}

  void Fill();
  TCommitResult Commit();

  std::array<TDataEdit, kFieldCount> Fields;

 private:
  TDialogContext context_;
};

} // namespace korva
