// The Computation Methods dialog: the load-transfer method (ten radios),
// the capacity methods (ten check boxes with their "LS" markers), the
// offshore switch, the critical depth for sand, the clay condition, the
// Unified method's two parameters, the factoring of the load-transfer
// curves and the loading.
#pragma once

#include <array>
#include <string>

#include "app/dialogs/dialog_field.h"
#include "common/limits.h"

namespace korva {

inline constexpr const char* kComputationMethodsCaption = "Computation Methods";
inline constexpr int kMethodCount = kCapacityMethods;
inline constexpr int kFhwa = 1, kUsace = 2, kLambda = 3, kApi = 4, kUserSpecified = 5, kNgi = 6, kIcpMtd = 7,
                     kUnified = 10;
// Codes from here on need the offshore switch.
inline constexpr int kFirstOffshoreMethod = 6;

// Captions by method code (index 0 unused).
extern const std::array<const char*, kMethodCount + 1> kLoadTransferCaptions;
extern const std::array<const char*, kMethodCount + 1> kCapacityCaptions;
inline constexpr const char* kOffshoreBoxCaption = "Offshore CPT-based methods (NGI, ICP/MTD, Fugro, UWA, Unified)";
inline constexpr const char* kCriticalDepthCaptions[] = {"Original Recommendations ",
                                                         "At Effective Stress Reaching 3,500 psf (185 kPa)",
                                                         "At User-Specified Critical Depth"};

class TfrmWaterDepthModel {
 public:
  explicit TfrmWaterDepthModel(TDialogContext context) : context_(context) {}

  void Fill();
  // Refused while a field holds an invalid entry. Writes back in the order:
  // load-transfer method, taper (0 when FHWA ends unchecked), the columns the
  // switch and the method show, capacity flags and offshore switch, loading
  // and tension factor, clay condition, factoring, critical depth, the
  // Unified method's parameters.
  TCommitResult Commit();

  // Clicks; a click on a disabled control does nothing.
  void SelectLoadTransfer(int code); // also checks that method's capacity box
  void SetCapacity(int code, bool checked);
  void SetOffshore(bool checked);
  void SelectAll();
  void ClearSelections();

  int LoadTransfer() const { return loadTransfer_; }
  bool Capacity(int code) const { return capacity_[code]; }
  bool Offshore() const { return offshore_; }
  bool Tension = false;
  bool DrainedClay = false;
  bool ReducedFactors = false;
  int CriticalDepthOption = 0;
  TDataEdit CriticalDepth;  // empty caption, L2
  TDataEdit TensionFactor;  // "&Reduction factor for tension loading", 0.001 to 10
  TDataEdit InterfaceAngle; // "Interface friction angle (sand)", degrees, 15 to 40
  TDataEdit ClayFactor;     // "Clay factor Fst", 0.2 to 1.5

  // Enabling rules.
  bool LsMarkerVisible(int code) const { return code == loadTransfer_; }
  bool LoadTransferEnabled(int code) const { return code < kFirstOffshoreMethod || offshore_; }
  // The load-transfer method's own box stays checked: the settlement analysis needs its curve.
  bool CapacityEnabled(int code) const { return LoadTransferEnabled(code) && code != loadTransfer_; }
  // The switch cannot be turned off under an offshore load-transfer method.
  bool OffshoreBoxEnabled() const { return !(offshore_ && loadTransfer_ >= kFirstOffshoreMethod); }
  bool CriticalDepthRadiosEnabled() const { return capacity_[kUsace]; }
  bool CriticalDepthFieldEnabled() const { return capacity_[kUsace] && CriticalDepthOption == 2; }
  bool ClayConditionEnabled() const { return capacity_[kIcpMtd] && LoadTransferEnabled(kIcpMtd); }
  bool TensionFactorEnabled() const { return Tension && capacity_[kApi]; }
  bool UnifiedParametersEnabled() const { return offshore_; }

 private:
  void Enable();

  TDialogContext context_;
  int loadTransfer_ = kApi;
  std::array<bool, kMethodCount + 1> capacity_{};
  bool offshore_ = false;
};

} // namespace korva
