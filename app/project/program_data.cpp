/*
 * Holds the project in memory and moves it between the tables it is given and its files. The
 * constructor and ReadRecords both leave the tables filled to their minimum rows, with the
 * offshore columns shown according to OffshoreMethods and TzMethod. Loading reads the project data
 * file through a word reader made by a callback, then the cone data file of the same name with
 * type ".cpt". Save fixes a few members, blanks user unit values that are not kept, checks the
 * texts, then writes three files in one call. SetUnitSystem scales members and the resistance
 * profile by dimension, then the tables.
 */
#include "app/project/program_data.h"

#include <filesystem>

#include "app/project/cone_file.h"
#include "app/project/driveability_file.h"
#include "app/project/project_file_reader.h"
#include "app/project/project_file_writer.h"
#include "app/project/project_input_check.h"
#include "app/project/project_tables.h"
#include "app/project/read_place.h"
#include "app/project/word_reader.h"
#include "components/entry/units.h"

namespace korva {
namespace {

// replace_extension swaps the file type: "job.kv6d" with ".cpt" gives "job.cpt", and a name
// without a type gets the type appended.
std::string WithType(const std::string& fileName, const char* type) {
  return std::filesystem::path(fileName).replace_extension(type).string();
}

} // namespace

TProgramData::TProgramData(ProjectTables& tables) : tables_(&tables) {
  tables_->Empty();
  tables_->SetUnitSystem(1);
  tables_->FillToMinimum();
  tables_->VisibleOffshoreColumns(OffshoreMethods, TzMethod);
}

// Opening the reader sits inside the try, so an EInOutError from opening is reported just as one
// from reading is.
void TProgramData::ReadRecords(const std::function<TWordReader()>& open, bool currentLayout, TLoadReport& report) {
  tables_->Empty();
  try {
    TWordReader reader = open();
    ReadProjectRecords(reader, *this, currentLayout);
  } catch (const EInOutError& e) {
    report.readError = true;
    report.messages.push_back(e.what());
    // The error's text is the only carrier of where reading stopped; the line and item are taken
    // back out of it.
    const TReadPlace place = SplitReadMessage(e.what());
    report.errorLine = place.line;
    report.errorItem = place.item;
  }
  // Runs after the catch as well, so a partly read file still leaves every table with its minimum
  // rows.
  tables_->FillToMinimum();
  tables_->VisibleOffshoreColumns(OffshoreMethods, TzMethod);
}

TLoadReport TProgramData::LoadText(std::string text, bool currentLayout) {
  TLoadReport report;
  ReadRecords([&] { return TWordReader::fromText(std::move(text)); }, currentLayout, report);
  return report;
}

TLoadReport TProgramData::Load(const std::string& fileName, bool currentLayout) {
  TLoadReport report;
  // Set before reading, so a file that fails to read still becomes the project's name.
  FileName = fileName;
  ReadRecords([&] { return TWordReader::fromFile(fileName); }, currentLayout, report);
  const std::string cone = WithType(fileName, ".cpt");
  if (std::filesystem::exists(cone)) {
    try {
      TWordReader reader = TWordReader::fromFile(cone);
      // Read after the project file, so the points convert with the unit system that file set; a
      // failure here sets only coneError, not readError.
      tables_->ConePoints() = ReadConeFile(reader, UnitSystem).points;
    } catch (const EInOutError& e) {
      report.coneError = true;
      report.messages.push_back("The cone data file " + cone + " does not read:\n" + e.what());
    }
  }
  return report;
}

std::string SaveFailureText(const WriteFailure& failure) {
  return failure ? "The file " + failure.path + " could not be saved: " + failure.reason + "." : "";
}

TSaveReport TProgramData::Save() {
  // A print increment or increment of 0 is saved as 1, and a circular pile keeps no tip area
  // because its area follows from its diameters.
  if (PrintIncrement == 0) PrintIncrement = 1;
  if (Circular) TipArea = 0;
  if (Increment == 0) Increment = 1;
  // Zeroes the user skin friction and end bearing cells when neither TzMethod nor the general
  // method's flag uses them, matching the zeros the writer puts out.
  if (!KeepsUserUnitValues(*this)) {
    for (int layer = 0; layer < tables_->LayerCount(); ++layer) {
      TGridTable& properties = tables_->LayerProperties(layer);
      for (int row = 0; row < properties.RowCount(); ++row) {
        properties.Cell(sand_column::kUserSkinFriction, row).SetFloat(0);
        properties.Cell(sand_column::kUserEndBearing, row).SetFloat(0);
      }
    }
  }
  const TProjectTexts texts = SavedTexts(*this);
  // A value the files cannot hold, which their readers would refuse, is not written.
  if (const std::string why = CheckForSave(texts).FirstMessage(); !why.empty())
    return {false, "The project is not saved: " + why};
  const std::string& project = texts.project;
  GwiFileName = WithType(FileName, ".gwi");
  const std::string driveability = DriveabilityFileText(PrepareDriveabilityPile(), ResistanceProfile);
  CptFileName = WithType(FileName, ".cpt");
  const std::string& cone = texts.cone;
  TSaveReport report;
  // Failure text is empty only when nothing failed, and that alone sets saved.
  report.message = SaveFailureText(writeWholeFiles({{FileName, project}, {GwiFileName, driveability}, {CptFileName, cone}}));
  report.saved = report.message.empty();
  return report;
}

TDriveabilityPile TProgramData::PrepareDriveabilityPile() {
  // A circular pile's perimeter is its circle's; Perimeter keeps what the user typed.
  GwiPerimeter = (Circular ? 3.1416L * OutsideDiameter : Perimeter) / (UnitSystem == 1 ? 12 : 1000);
  return {Title, UnitSystem, PileType, DriveabilityArea(), ElasticModulus, GwiPerimeter};
}

// The area the analysis's axial stiffness takes at the pile head: for a
// noncircular pile the first row of the area table (option 2), else the
// constant area, else the tip area; the diameters give 0 or stale values there.
long double TProgramData::DriveabilityArea() const {
  const bool english = UnitSystem == 1;
  const long double squareCentimetresPerSquareMetre = 10000;
  // English areas are already in2; SI areas go from m2 to cm2, so 0.05 m2 becomes 500.
  auto inFileUnits = [&](long double area) { return english ? area : area * squareCentimetresPerSquareMetre; };
  if (!Circular) {
    const TGridTable& areas = tables_->Sectionaldata();
    // Needs at least two rows because a one-row table is neither written nor read back; column 1
    // of row 0 is the head's area.
    if (AreaOption == 2 && areas.RowCount() >= 2) return inFileUnits(areas.Cell(1, 0).AsFloat());
    if (SectionArea > 0) return inFileUnits(SectionArea);
    if (TipArea > 0) return inFileUnits(TipArea);
  }
  return CircularDriveabilityArea(UnitSystem, OutsideDiameter, InsideDiameter);
}

void TProgramData::SetUnitSystem(int type) {
  // Clamps the code: 0 or less becomes 1, 3 or more becomes 2.
  type = type > 2 ? 2 : (type <= 0 ? 1 : type);
  if (type == UnitSystem) return;
  const int from = UnitSystem;
  auto convert = [&](long double& value, const char* dimension) { value *= ConversionFactor(from, type, dimension); };
  // Diameters and Perimeter are in in/mm ("L1"), lengths including GwiPerimeter in ft/m ("L2").
  for (long double* diameter : {&Perimeter, &OutsideDiameter, &InsideDiameter, &EndSectionDiameter}) convert(*diameter, "L1");
  for (long double* length : {&PileLength, &EndSectionLength, &StickUp, &ZeroFrictionLength, &Increment, &CriticalDepth,
                              &GwiPerimeter})
    convert(*length, "L2");
  convert(TipArea, "L^2");
  convert(SectionArea, "L^2");
  convert(ElasticModulus, "F/L^2");
  for (TResistancePoint& point : ResistanceProfile) {
    convert(point.depth, "L2");
    convert(point.unitSkinFriction, "F1/L2^2");
    convert(point.tipResistance, "F1");
  }
  // Set only after converting, since each factor is taken from the old system in from.
  UnitSystem = type;
  tables_->SetUnitSystem(type);
}

void TProgramData::TakePlotData(const TPlotData& plot) {
  // An empty profile replaces the old one when the file does not fit the selected methods.
  ResistanceProfile = ResistanceProfileOf(plot, MethodFlags, OffshoreMethods);
}

} // namespace korva
