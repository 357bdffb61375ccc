/*
 * Tests the project data object that is bound to its tables. It covers the defaults of a new
 * project, conversion between the English (1) and SI (2) unit systems, the values a save writes
 * back into the project, when the user unit values survive, and the exact text the project file
 * writer produces. Each test builds its own ProjectTables and a TProgramData bound to it, so
 * conversion and save effects on cells show through that tables object. FillFullProject supplies a
 * project that touches every member and table where a test needs broad coverage.
 */
#include "app/project/program_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/project/plot_data_file.h"
#include "app/project/project_file_writer.h"
#include "app/project/project_tables.h"
#include "project_fixture.h"

namespace korva {
namespace {

using test::FillFullProject;
namespace fs = std::filesystem;

// Narrows a long double to double, so that EXPECT_EQ and EXPECT_NEAR compare plain doubles and
// print readable values on failure.
double D(long double v) { return static_cast<double>(v); }

TEST(ProgramData, NewProjectDefaults) {
  ProjectTables tables;
  TProgramData p(tables);
  EXPECT_EQ(p.FileName, "NewKORVA.kv6d");
  EXPECT_EQ(p.Title, "New Pile");
  EXPECT_EQ(p.UnitSystem, 1);
  EXPECT_EQ(p.TzMethod, 4);
  // Index 0 of MethodFlags is not checked. Of codes 1 to 9, only code 4 is on, the same number as
  // the TzMethod default.
  for (int code = 1; code <= 9; ++code) EXPECT_EQ(p.MethodFlags[size_t(code)], code == 4 ? 1 : 0) << code;
  EXPECT_EQ(p.PileType, 1);
  EXPECT_EQ(D(p.Increment), 1.0);
  EXPECT_EQ(p.PrintIncrement, 1);
  EXPECT_TRUE(p.Circular);
  EXPECT_EQ(p.OffshoreMethods, 0);
  EXPECT_EQ(D(p.TensionFactor), 1.0);
  // A new project has no pile geometry: every listed dimension starts at 0.
  for (long double v : {p.Perimeter, p.TipArea, p.OutsideDiameter, p.InsideDiameter, p.ElasticModulus, p.PileLength,
                        p.StickUp, p.EndSectionLength, p.EndSectionDiameter, p.ZeroFrictionLength, p.SectionArea})
    EXPECT_EQ(D(v), 0.0);
  // Every table has its minimum rows.
  EXPECT_EQ(tables.D().RowCount(), 1);
  EXPECT_EQ(tables.TblTZDepth().RowCount(), 1);
  // The area table starts with two rows, the same minimum the load tests expect after a truncated
  // file.
  EXPECT_EQ(tables.Sectionaldata().RowCount(), 2);
  EXPECT_TRUE(tables.ConePoints().empty());
}

TEST(ProgramData, EnglishToSiConvertsMembersAsTheDialogsShowThem) {
  ProjectTables tables;
  TProgramData p(tables);
  p.OutsideDiameter = 24;
  p.PileLength = 100;
  p.TipArea = 144;
  p.SectionArea = 1550.0031L;
  p.ElasticModulus = 29000000;
  // Conversion rescales the members already set in English units, then records the new system.
  p.SetUnitSystem(2);
  EXPECT_EQ(p.UnitSystem, 2);
  // The exact factors: 25.4 mm per in, 0.3048 m per ft, 0.0254^2 m2 per in2,
  // 4.4482216152605 N per lbf / 0.0254^2 m2 per in2 = 6.894757293168361 kPa per psi.
  EXPECT_NEAR(D(p.OutsideDiameter), 609.6, 609.6 * 1e-15);
  EXPECT_NEAR(D(p.PileLength), 30.48, 30.48 * 1e-15);
  EXPECT_NEAR(D(p.TipArea), 0.09290304, 0.09290304 * 1e-15);
  // The constant area converts as an area: 1550.0031 in2 per m2.
  EXPECT_NEAR(D(p.SectionArea), 1.0, 1e-9);
  // 29000000 x 6.894757293168361 = 199947961.50188248, checked to an absolute 1e-6.
  EXPECT_NEAR(D(p.ElasticModulus), 199947961.50188248, 1e-6);
  // Increment was left at its default of 1 ft and is converted too: 1 x 0.3048 = 0.3048 m.
  EXPECT_NEAR(D(p.Increment), 0.3048, 0.3048 * 1e-15);
  // The tables follow the project's system, so their cells are converted along with the members.
  EXPECT_EQ(tables.UnitSystem(), 2);
}

TEST(ProgramData, ConvertingToTheCurrentSystemChangesNothing) {
  for (int system : {1, 2}) {
    ProjectTables tables;
    TProgramData p(tables);
    p.SetUnitSystem(system);
    FillFullProject(p);
    const std::string before = ProjectFileText(p);
    // Setting the system already in force must change nothing, so the whole written file text is
    // compared, not only the members.
    p.SetUnitSystem(system);
    EXPECT_EQ(ProjectFileText(p), before);
    // 0.5 is the Increment that FillFullProject sets, so it was neither rescaled nor reset to its
    // default.
    EXPECT_EQ(D(p.Increment), 0.5);
  }
}

TEST(ProgramData, UnitSystemCodesAreClamped) {
  // Codes below 1 become 1 and codes above 2 become 2, so any input leaves one of the two systems.
  for (auto [asked, got] : {std::pair{0, 1}, {-3, 1}, {3, 2}, {2, 2}, {1, 1}}) {
    ProjectTables tables;
    TProgramData p(tables);
    p.SetUnitSystem(asked);
    EXPECT_EQ(p.UnitSystem, got) << asked;
  }
}

// Every real of the project, members and cells, for comparing round trips.
std::vector<long double> AllReals(const TProgramData& p) {
  const ProjectTables& t = p.Tables();
  std::vector<long double> v = {p.Perimeter,       p.GwiPerimeter,     p.SectionArea,        p.TipArea,
                                p.OutsideDiameter, p.InsideDiameter,   p.ElasticModulus,     p.StickUp,
                                p.PileLength,      p.EndSectionLength, p.EndSectionDiameter, p.ZeroFrictionLength,
                                p.Increment,       p.TaperAngle,       p.TensionFactor,      p.CriticalDepth};
  // Only Float columns are gathered, because the round trip is compared as reals.
  for (const TGridTable* table : {&t.D(), &t.TblTZDepth(), &t.Sectionaldata()}) {
    for (int c = 0; c < table->ColumnCount(); ++c) {
      if (table->Column(c).Key() != ColumnKey::Float) continue;
      for (int r = 0; r < table->RowCount(); ++r) v.push_back(table->Cell(c, r).AsFloat());
    }
  }
  for (int layer = 0; layer < t.LayerCount(); ++layer) {
    const TGridTable& properties = t.LayerProperties(layer);
    for (int c = 0; c < properties.ColumnCount(); ++c) {
      if (properties.Column(c).Key() != ColumnKey::Float) continue;
      for (int r = 0; r < properties.RowCount(); ++r) v.push_back(properties.Cell(c, r).AsFloat());
    }
  }
  // Cone points and the resistance profile live outside the grid tables, so they are appended by
  // hand in a fixed order that matches between calls.
  for (const ConePoint& c : t.ConePoints()) {
    v.push_back(c.depth);
    v.push_back(c.qc);
  }
  for (const TResistancePoint& r : p.ResistanceProfile) {
    v.push_back(r.depth);
    v.push_back(r.unitSkinFriction);
    v.push_back(r.tipResistance);
  }
  return v;
}

TEST(ProgramData, EnglishToSiAndBackInMemoryWithin1e12) {
  ProjectTables tables;
  TProgramData p(tables);
  FillFullProject(p);
  p.GwiPerimeter = 4.05L;
  // FillFullProject leaves GwiPerimeter and the resistance profile alone, so they are set here to
  // bring their conversion into the round trip.
  p.ResistanceProfile = {{0, 0.1L, 5}, {37.75L, 1.25L, 120.5L}};
  const std::vector<long double> before = AllReals(p);
  p.SetUnitSystem(2);
  const std::vector<long double> si = AllReals(p);
  p.SetUnitSystem(1);
  const std::vector<long double> after = AllReals(p);
  ASSERT_EQ(after.size(), before.size());
  size_t changed = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    // The bound is relative to the original value, so a 0 must come back exactly 0.
    EXPECT_LE(std::fabs(D(after[i] - before[i])), 1e-12 * std::fabs(D(before[i]))) << i;
    if (si[i] != before[i]) ++changed;
  }
  // More than half of the reals must differ in SI. Without this check, a SetUnitSystem that
  // changed nothing would still pass the round-trip bound above.
  EXPECT_GT(changed, before.size() / 2) << "most values carry units";
}

TEST(ProgramData, SaveSetsTheSavedInvariantsInTheProject) {
  ProjectTables tables;
  TProgramData p(tables);
  FillFullProject(p);
  p.Circular = true;
  p.OutsideDiameter = 24;
  // Each of these is replaced by the save: a print increment and an increment of 0, and a circular
  // pile's tip area.
  p.PrintIncrement = 0;
  p.Increment = 0;
  p.TzMethod = 4;
  p.MethodFlags[5] = 0;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "korva-save-invariants";
  std::filesystem::create_directories(folder);
  p.FileName = (folder / "pile.kv6d").string();
  ASSERT_TRUE(p.Save().saved);
  EXPECT_EQ(D(p.TipArea), 0.0);
  EXPECT_EQ(p.PrintIncrement, 1);
  EXPECT_EQ(D(p.Increment), 1.0);
  // The circle's perimeter goes into the driveability file, not into the
  // perimeter the user typed (which a noncircular type chosen later would show).
  EXPECT_EQ(D(p.Perimeter), 48.6);
  // 3.1416 x 2 is the 24 in outside diameter taken as 2 ft, times pi to four places.
  EXPECT_NEAR(D(p.GwiPerimeter), 3.1416 * 2, 1e-12);
  // The driveability and cone file names take the project file's folder and stem with their own
  // extensions.
  EXPECT_EQ(p.GwiFileName, (folder / "pile.gwi").string());
  EXPECT_EQ(p.CptFileName, (folder / "pile.cpt").string());
  // Neither the load-transfer method nor capacity flag 5 is the user's: the
  // user unit values are 0 in the project too.
  for (int layer = 0; layer < tables.LayerCount(); ++layer) {
    for (int row = 0; row < 2; ++row) {
      EXPECT_EQ(D(tables.LayerProperties(layer).Cell(sand_column::kUserSkinFriction, row).AsFloat()), 0.0);
      EXPECT_EQ(D(tables.LayerProperties(layer).Cell(sand_column::kUserEndBearing, row).AsFloat()), 0.0);
    }
  }
  // The folder is removed only when the test reaches this line; a failed ASSERT above returns
  // early and leaves it behind.
  std::filesystem::remove_all(folder);
}

// The H-pile of 12.13 in whose perimeter was typed as -48.6 showed 38.107608
// = 12.13 x 3.1416 after a run, which the next save wrote: neither the
// results nor a save write a perimeter the user did not type, whether the
// pile is noncircular or circular (its perimeter 0 or one typed earlier).
TEST(ProgramData, ResultsAndSavesLeaveThePerimeterAsTyped) {
  const fs::path folder = fs::temp_directory_path() / "korva-perimeter-as-typed";
  fs::create_directories(folder);
  // There are six cases: each typed perimeter (negative, zero or positive) on a noncircular and on
  // a circular pile.
  for (const bool circular : {false, true}) {
    for (const long double typed : {-48.6L, 0.0L, 48.6L}) {
      ProjectTables tables;
      TProgramData p(tables);
      FillFullProject(p);
      p.Circular = circular;
      p.Perimeter = typed;
      // Taking even an empty set of results must not write a perimeter.
      p.TakePlotData(TPlotData{});
      p.FileName = (folder / "pile.kv6d").string();
      p.Save();
      EXPECT_EQ(p.Perimeter, typed) << circular;
    }
  }
  fs::remove_all(folder);
}

TEST(ProgramData, UserUnitValuesKeptUnderTheUserMethodOrItsCapacityFlag) {
  struct Case {
    int tzMethod, flag5;
    bool kept;
  } cases[] = {{5, 1, true}, {5, 0, true}, {1, 1, true}, {1, 0, false}, {4, 0, false}};
  for (const Case& c : cases) {
    ProjectTables tables;
    TProgramData p(tables);
    FillFullProject(p);
    p.TzMethod = c.tzMethod;
    p.MethodFlags[5] = c.flag5;
    EXPECT_EQ(KeepsUserUnitValues(p), c.kept);
    const std::string text = ProjectFileText(p);
    // Sand top row, line B: ... qc 40.5, then the user values 250 and 30000.
    EXPECT_EQ(text.find(" 40.5 250 30000 0.9 0.8\r\n") != std::string::npos, c.kept) << c.tzMethod << c.flag5;
    // When dropped, the two user values are written as 0 0 in the same place, so the line keeps
    // its length in words.
    EXPECT_EQ(text.find(" 40.5 0 0 0.9 0.8\r\n") != std::string::npos, !c.kept) << c.tzMethod << c.flag5;
  }
}

TEST(ProgramData, WriterRecordsOfOneCircularLayer) {
  ProjectTables tables;
  TProgramData p(tables);
  p.OutsideDiameter = 24;
  p.InsideDiameter = 22.5L;
  p.ElasticModulus = 29000000;
  p.PileLength = 60;
  p.TipArea = 99; // a circular pile writes 0
  p.Perimeter = 75.4L;
  // The clay row 50, 1000, 500, 20, 1 is written with 50 on the first line and 1000 500 1 20 on
  // the second, its last two values swapped. The limits 0 0 come in front and the factors 1 1 at
  // the end.
  test::SetLayer(tables, 0, {kSoilClay, 80, 0, 0, 1, 1, {50, 1000, 500, 20, 1, 0, 0, 0}, {55, 3000, 1500, 25, 1.5L, 0, 0, 0}});
  // The third value of record 4, 2, is the soil row count: two rows for the one layer.
  EXPECT_EQ(ProjectFileText(p),
            "New Pile\r\n"
            "\r\n"
            "\r\n"
            "1 1 2\r\n"
            "0  0 24 22.5 29000000 60 0\r\n"
            "0 0\r\n"
            "0 1 1 0 4 0 0\r\n"
            "0 0 0 1 0 0 0 0 0 \r\n"
            "80 0\r\n"
            "0.0 2 0.0 50 0.0 0.0\r\n"
            "0 0 1000 500 1 20 0 0 0 1 1\r\n"
            "80 2 0.0 55 0.0 0.0\r\n"
            "0 0 3000 1500 1.5 25 0 0 0 1 1\r\n"
            "0\r\n"
            "0 1\r\n"
            "0 0\r\n"
            "2 0\r\n"
            "0 0\r\n"
            "0 0\r\n"
            "0 0\r\n");
}

TEST(ProgramData, ProjectWithoutLayersSavesNoSoilRows) {
  ProjectTables tables;
  TProgramData p(tables);
  p.SectionArea = 12.5L;
  // The layer table is emptied directly, so record 4 carries a soil row count of 0 and no soil row
  // pairs follow.
  tables.D().SetRowCount(0);
  const std::string text = ProjectFileText(p);
  EXPECT_NE(text.find("\r\n1 1 0\r\n"), std::string::npos);
  // With no soil rows, the record carrying the section area 12.5 is followed at once by the extra
  // t-z switch 0 and the loading record 0 1.
  EXPECT_NE(text.find("\r\n0 12.5\r\n0\r\n0 1\r\n"), std::string::npos);
}

TEST(ProgramData, TitleLineBreaksBecomeBlanks) {
  ProjectTables tables;
  TProgramData p(tables);
  p.Title = "two\nlines\r";
  // The line feed and the carriage return each become a blank, giving "two lines " before the
  // record's own CRLF: 12 characters in all.
  EXPECT_EQ(ProjectFileText(p).substr(0, 12), "two lines \r\n");
}

} // namespace
} // namespace korva
