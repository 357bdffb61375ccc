// The Data of Cone Penetration Test dialog: the readings file (a GEF or AGS4
// field file, or columns of text with their layout and the factor Ua, 1 in
// every new dialog), the test of an AGS4 file, and the three graph buttons,
// each of which reads the file into the project's cone points (Qc) and hands
// one curve of (value, depth) to be shown.
#pragma once

#include <string>
#include <vector>

#include "app/dialogs/dialog_field.h"
#include "app/project/cone_import.h"
#include "app/project/cpt_readings.h"

namespace korva {

inline constexpr const char* kConeDataCaption = "Data of Cone Penetration Test";
inline constexpr const char* kCptGraphButtons[] = {" Graphics Button - Qc versus depth",
                                                   " Graphics Button - Converted SPT versus depth",
                                                   " Graphics Button - Converted Su versus depth"};
// Qt's form of the file dialog's filter.
inline constexpr const char* kCptFileFilter =
    "GEF files (*.gef);;AGS4 files (*.ags);;CPT recors(.txt) (*.txt *.acc);;All Files (*)";
// The list's entry before an AGS4 file's test is chosen.
inline constexpr const char* kCptNoTestText = "(choose a test)";

// One curve for the show-curve service.
struct TCptCurve {
  TCptGraphCaptions captions;
  std::vector<std::pair<long double, long double>> points; // (X value, Y depth)
};

// What a graph button ends with: the curve and what was read (the points'
// count and ranges, then what was averaged or skipped, a line each), or the
// message box's text and detail (the project's points are then as they were).
struct TCptGraphResult {
  bool shown = false;
  TCptCurve curve;
  std::string summary;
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

  // The file's format by its extension; the layout fields and Ua are enabled
  // for a file of columns only (GEF and AGS4 files give their own).
  ConeFileFormat Format() const { return ConeFormatOf(FileName); }
  void TakeFormat();

  // The tests of an AGS4 file, read again (none for another format or a
  // file that does not read), and the one chosen, as LOCA_ID:SCPG_TESN
  // (empty: none chosen, which a file of one test needs not).
  void ReadTests();
  std::vector<TAgsTest> Tests;
  std::string Test;

  // Reads the file (a relative name from the project's folder) in its
  // format; on success the project's cone points are replaced.
  TCptGraphResult Graph(CptGraph graph);

 private:
  TDialogContext context_;
};

} // namespace korva
