// The Data of Cone Penetration Test dialog: the readings file and its
// layout, the factor Ua (1 in every new dialog), and the three graph buttons,
// each of which reads the file into the project's cone points (Qc) and hands
// one curve of (value, depth) to be shown.
#pragma once

#include <string>
#include <vector>

#include "app/dialogs/dialog_field.h"
#include "app/project/cpt_readings.h"

namespace korva {

inline constexpr const char* kConeDataCaption = "Data of Cone Penetration Test";
inline constexpr const char* kCptGraphButtons[] = {" Graphics Button - Qc versus depth",
                                                   " Graphics Button - Converted SPT versus depth",
                                                   " Graphics Button - Converted Su versus depth"};
// Qt's form of the file dialog's filter.
inline constexpr const char* kCptFileFilter = "CPT recors(.txt) (*.txt *.acc);;All Files (*)";

// One curve for the show-curve service.
struct TCptCurve {
  TCptGraphCaptions captions;
  std::vector<std::pair<long double, long double>> points; // (X value, Y depth)
};

// What a graph button ends with: the curve, or the message box's text and
// detail (the project's points are then as they were).
struct TCptGraphResult {
  bool shown = false;
  TCptCurve curve;
  std::string message;
  std::string detail;
};

class TDlgInputMotionModel {
 public:
  explicit TDlgInputMotionModel(TDialogContext context);

  // The stored settings; Ua stays as this dialog has it (1 when new).
  void Fill();
  // The settings into the project; changed when any differs from the stored one.
  TCommitResult Commit();

  std::string FileName;
  TDataEdit DataLines, HeaderLines, Columns, StressFactor;
  bool EditFileEnabled() const { return !FileName.empty(); }

  // Reads the file (a relative name from the project's folder) with the
  // fields' layout; on success the project's cone points are replaced.
  TCptGraphResult Graph(CptGraph graph);

 private:
  TDialogContext context_;
};

} // namespace korva
