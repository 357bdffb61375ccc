// The project in memory: its own members here, its soil layers, extra t-z
// depths, cross-section table and cone points in the tables it is given
// (the main window owns them). Creates a new project, loads a project data
// file of either layout, saves the project with its driveability and cone
// data files, and converts it between English and SI units.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/project/driveability_file.h"
#include "app/project/plot_data_file.h"
#include "app/project/resistance_profile.h"
#include "common/unified_parameters.h"
#include "common/whole_file.h"

namespace korva {

class ProjectTables;
class TWordReader;

// What a load met, for the window program to show and to guard the next save.
struct TLoadReport {
  std::vector<std::string> messages; // one per problem, as the user sees it
  bool readError = false;            // the project data file stopped reading
  int errorLine = 0, errorItem = 0;  // where, 1-based; 0 when not known
  bool coneError = false;            // the cone data file beside it does not read
};

// "The file X could not be saved: reason.", or nothing when there was no failure.
std::string SaveFailureText(const WriteFailure& failure);

struct TSaveReport {
  bool saved = false;
  std::string message; // the file and the reason when not saved
};

// Assignable, so that one project object can take a new project's members in
// place; the tables are referred to, not copied.
class TProgramData {
 public:
  // A new project with its defaults; the tables are emptied to their minimum rows.
  explicit TProgramData(ProjectTables& tables);

  // Loads FileName := fileName, in the current layout (.kv6d) or the older
  // one (.kvd), into a new project, and the cone data file beside it. What
  // was read before a reading error stays; every table gets at least its
  // minimum rows.
  TLoadReport Load(const std::string& fileName, bool currentLayout);
  // Loads a project data file from its text alone: no cone data file, FileName as it was.
  TLoadReport LoadText(std::string text, bool currentLayout);

  // Saves the project data file, the driveability file and the cone data
  // file beside it, all or nothing.
  TSaveReport Save();

  // Converts every member and table to English (1) or SI (2); converting to
  // the current system changes nothing.
  void SetUnitSystem(int type);

  // Keeps the load-transfer method's curve of a plot data file as the
  // resistance profile; Perimeter stays as the user typed it.
  void TakePlotData(const TPlotData& plot);

  // The pile's area in the driveability file: in2 (English) or cm2 (SI).
  long double DriveabilityArea() const;
  // The pile as the driveability file takes it; works out GwiPerimeter (a
  // circular pile's from its outside diameter), as every save does.
  TDriveabilityPile PrepareDriveabilityPile();

  ProjectTables& Tables() const { return *tables_; }
  int ProfilePointCount() const { return static_cast<int>(ResistanceProfile.size()); }

  int UnitSystem = 1;
  std::string FileName = "NewKORVA.kv6d";
  std::string GwiFileName;
  std::string CptFileName;
  std::string Title = "New Pile";
  std::string Designer;
  std::string JobNumber;
  int PrintIncrement = 1;
  long double Perimeter = 0;          // in / mm
  long double GwiPerimeter = 0;       // ft / m
  long double SectionArea = 0;        // in2 / m2
  long double TipArea = 0;            // in2 / m2
  long double OutsideDiameter = 0;    // in / mm
  long double InsideDiameter = 0;     // in / mm
  long double ElasticModulus = 0;     // lb/in2 / kPa
  long double StickUp = 0;            // ft / m
  long double PileLength = 0;         // ft / m
  long double EndSectionLength = 0;   // ft / m
  long double EndSectionDiameter = 0; // in / mm
  long double ZeroFrictionLength = 0; // ft / m
  long double Increment = 1;          // ft / m
  long double TaperAngle = 0;         // degrees
  int TzMethod = 4;
  int ExtraTzCurves = 0;
  int PileType = 1;
  int LoadingType = 0;
  int ClayDrained = 0;
  int PlugOption = 0;
  int AreaOption = 0;
  long double TensionFactor = 1;
  bool Circular = true;
  int OffshoreMethods = 0;
  int ReducedFactors = 0;
  int CriticalDepthOption = 0;
  long double CriticalDepth = 0;      // ft / m
  TResistanceProfile ResistanceProfile;
  TMethodFlags MethodFlags{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}; // by method code, index 0 unused
  long double UnifiedInterfaceAngle = kUnifiedInterfaceAngleDefaultDeg; // delta_f of sand, degrees
  long double UnifiedClayFactor = kUnifiedClayFactorDefault;            // Fst
  // Settings of the cone penetration readings, kept in memory only.
  std::string CptReadingsFile;
  std::string CptTest; // of an AGS4 file: LOCA_ID:SCPG_TESN
  int CptDataLines = 0;
  int CptHeaderLines = 0;
  int CptColumns = 0;
  long double CptStressFactor = 1;

 private:
  // Reads the records into emptied tables, then fills every table to its
  // minimum rows; a reading error goes into the report.
  void ReadRecords(const std::function<TWordReader()>& open, bool currentLayout, TLoadReport& report);

  ProjectTables* tables_;
};

} // namespace korva
