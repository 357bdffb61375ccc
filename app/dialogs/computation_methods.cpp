/*
 * Holds the Computation Methods dialog's state apart from its widgets. Fill copies the project's
 * stored choices into the model. The click handlers then change that state under the enabling
 * rules of the header, and each one ends in Enable so the four numeric fields follow the current
 * checks. Commit validates those fields and writes every setting back through a TWriteBack that
 * reports whether anything changed. SelectLoadTransfer and ClearSelections keep the load-transfer
 * method's own capacity flag set.
 */
#include "app/dialogs/computation_methods.h"

#include "app/project/program_data.h"
#include "app/project/project_tables.h"

namespace korva {

// Index 0 is empty so a method code from 1 to kMethodCount picks its caption directly; "&" marks
// the mnemonic letter, and the stars match the curve-shape notes under the radios.
const std::array<const char*, kMethodCount + 1> kLoadTransferCaptions{
    "",
    "&FHWA (Federal Highway Administration) (*)",
    "USACE (U.S. Army &Corps of Engineers) (*)",
    "Revised &Lambda (*)",
    "&API RP 2A (American Petroleum Institute) (**)",
    "Load-transfer Units specified by &User (*)",
    "&NGI (Norwegian Geotechnical Institute) (**)",
    "&ICP/MTD (Imperial College of London) (**)",
    "Fugro (Offshore Driven Piles in Sand) (**)",
    "UWA (University of Western Australia) (**)",
    "Unified CPT-based (**)"};

// Same code order as the load-transfer captions, without the curve-shape stars, for the capacity
// check boxes.
const std::array<const char*, kMethodCount + 1> kCapacityCaptions{
    "",
    "&FHWA (Federal Highway Administration) ",
    "USACE (U.S. Army &Corps of Engineers) ",
    "Revised Lambda ",
    "&API RP 2A (American Petroleum Institute) ",
    "Load-transfer Units specified by &User",
    "&NGI (Norwegian Geotechnical Institute) ",
    "&ICP/MTD (Imperial College of London) ",
    "Fugro (Offshore Driven Piles in Sand) ",
    "UWA (University of Western Australia) ",
    "Unified CPT-based method"};

void TfrmWaterDepthModel::Fill() {
  const TProgramData& project = context_.project;
  // A stored code outside 1..kMethodCount falls back to kApi, so a project holding 0 or 11 opens
  // with code 4 selected.
  loadTransfer_ = project.TzMethod >= 1 && project.TzMethod <= kMethodCount ? project.TzMethod : kApi;
  // capacity_[0] is never set and stays false; any nonzero stored flag counts as checked.
  for (int code = 1; code <= kMethodCount; ++code) capacity_[code] = project.MethodFlags[code] != 0;
  offshore_ = project.OffshoreMethods == 1;
  Tension = project.LoadingType == 1;
  DrainedClay = project.ClayDrained == 1;
  ReducedFactors = project.ReducedFactors == 1;
  // Only options 0 to 2 have radios; any other stored value opens as 0.
  CriticalDepthOption = project.CriticalDepthOption >= 0 && project.CriticalDepthOption <= 2 ? project.CriticalDepthOption : 0;
  CriticalDepth = MakeField({"", "L2", InputField::CriticalDepth}, project.UnitSystem, project.CriticalDepth);
  TensionFactor = MakeField({"&Reduction factor for tension loading", "", InputField::TensionFactor},
                            project.UnitSystem, project.TensionFactor);
  InterfaceAngle = MakeField({"Interface friction angle (sand)", "degrees", InputField::UnifiedInterfaceAngle},
                             project.UnitSystem, project.UnifiedInterfaceAngle);
  ClayFactor =
      MakeField({"Clay factor Fst", "", InputField::UnifiedClayFactor}, project.UnitSystem, project.UnifiedClayFactor);
  // Runs after the four fields are rebuilt, so their enabled state matches the checks just loaded.
  Enable();
}

void TfrmWaterDepthModel::Enable() {
  CriticalDepth.SetEnabled(CriticalDepthFieldEnabled());
  TensionFactor.SetEnabled(TensionFactorEnabled());
  InterfaceAngle.SetEnabled(UnifiedParametersEnabled());
  ClayFactor.SetEnabled(UnifiedParametersEnabled());
}

void TfrmWaterDepthModel::SelectLoadTransfer(int code) {
  // Out-of-range codes and methods greyed out by the offshore switch are ignored, so codes 6 to 10
  // are refused while offshore_ is false.
  if (code < 1 || code > kMethodCount || !LoadTransferEnabled(code)) return;
  loadTransfer_ = code;
  // The chosen method's box is forced on, and CapacityEnabled then disables it, so it cannot be
  // unchecked while that method stays the load-transfer method.
  capacity_[code] = true;
  Enable();
}

void TfrmWaterDepthModel::SetCapacity(int code, bool checked) {
  // The load-transfer method's own box is refused here too, which keeps its flag set.
  if (code < 1 || code > kMethodCount || !CapacityEnabled(code)) return;
  capacity_[code] = checked;
  Enable();
}

void TfrmWaterDepthModel::SetOffshore(bool checked) {
  // Blocked while an offshore method is the load-transfer method, so turning the switch off cannot
  // strand that method.
  if (!OffshoreBoxEnabled()) return;
  offshore_ = checked; // the flags of 6 to 9 are kept, disabled, when it goes off
  Enable();
}

void TfrmWaterDepthModel::SelectAll() {
  // Only the methods the switch allows are checked; with offshore_ false, codes 6 to 10 keep their
  // previous flags.
  for (int code = 1; code <= kMethodCount; ++code)
    if (LoadTransferEnabled(code)) capacity_[code] = true;
  Enable();
}

void TfrmWaterDepthModel::ClearSelections() {
  for (int code = 1; code <= kMethodCount; ++code)
    if (LoadTransferEnabled(code)) capacity_[code] = false;
  // Restores the flag the loop just cleared, e.g. with code 4 selected, capacity_[4] is the only
  // enabled code left true.
  capacity_[loadTransfer_] = true;
  Enable();
}

TCommitResult TfrmWaterDepthModel::Commit() {
  TCommitResult result;
  // Brings the fields' enabled state up to date with the checks before they are validated.
  Enable();
  // On the first invalid field the result carries its message and nothing is written to the
  // project.
  if (!ValidateFields({&CriticalDepth, &TensionFactor, &InterfaceAngle, &ClayFactor}, result)) return result;
  TProgramData& project = context_.project;
  TWriteBack store;
  store(project.TzMethod, loadTransfer_);
  // The taper is used by the FHWA capacity alone, as Pile Material and the run's check have it.
  if (!capacity_[kFhwa]) store(project.TaperAngle, 0);
  for (int code = 1; code <= kMethodCount; ++code) store(project.MethodFlags[code], capacity_[code] ? 1 : 0);
  store(project.OffshoreMethods, offshore_ ? 1 : 0);
  // Runs after TzMethod and OffshoreMethods are stored, because it reads the project's new values
  // and not the model's.
  context_.tables.VisibleOffshoreColumns(project.OffshoreMethods, project.TzMethod);
  store(project.LoadingType, Tension ? 1 : 0);
  // Compression stores a factor of 1, whatever the field holds.
  store(project.TensionFactor, Tension ? TensionFactor.Number() : 1);
  store(project.ClayDrained, DrainedClay ? 1 : 0);
  store(project.ReducedFactors, ReducedFactors ? 1 : 0);
  store(project.CriticalDepthOption, CriticalDepthOption);
  store(project.CriticalDepth, CriticalDepth.Number());
  store(project.UnifiedInterfaceAngle, InterfaceAngle.Number());
  store(project.UnifiedClayFactor, ClayFactor.Number());
  // True when any store above wrote a value different from the one held.
  result.changed = store.Changed();
  return result;
}

} // namespace korva
