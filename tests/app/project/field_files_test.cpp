// Cone penetration field files (GEF and AGS4) read into the project's cone
// points: each fixture in data/ shows one rule of its format; long soundings
// are averaged in groups; bad files are refused at their place; the points
// come back from the cone data file within its digits.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/project/ags_file.h"
#include "app/project/cone_file.h"
#include "app/project/cone_import.h"
#include "app/project/gef_file.h"
#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "app/project/word_reader.h"
#include "project_fixture.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

fs::path Data(const std::string& name) { return fs::path(KORVA_SOURCE_DIR) / "tests/app/project/data" / name; }

// Takes the format from the file itself through ConeFormatOf, passes the unit system and test
// choice, and leaves the third option empty; an empty test choice names no test.
TConeImport Import(const fs::path& file, int unitSystem, const std::string& test = {}) {
  return ImportConeFile(file, {ConeFormatOf(file), unitSystem, {}, test});
}

// A GEF file of depth (m) and cone resistance (MPa) with these records.
std::string Gef(const std::string& records) {
  return "#GEFID= 1, 1, 0\n#COLUMN= 2\n#COLUMNINFO= 1, m, penetration length, 1\n"
         "#COLUMNINFO= 2, MPa, cone resistance, 2\n#EOH=\n" +
         records;
}

// n readings 1 cm apart: reading i (from 1) at 0.01 i m and 10 i kPa.
std::string Sounding(int n) {
  // Depth and resistance both come from i / 100.0, in m and MPa. For i = 3 the record is "0.030000
  // 0.030000", which is 0.03 m and 30 kPa.
  std::string records;
  for (int i = 1; i <= n; ++i) records += std::to_string(i / 100.0) + " " + std::to_string(i / 100.0) + "\n";
  return Gef(records);
}

// Reads text through TWordReader without a file or format detection, then converts the sounding
// into points in the given unit system. The test choice reaches only the AGS reader; unit system 2
// gives m and kPa.
TConeImport ImportText(ConeFileFormat format, const std::string& text, int unitSystem = 2,
                       const std::string& test = {}) {
  TWordReader reader = TWordReader::fromText(text);
  return ConePointsOfSounding(format == ConeFileFormat::Gef ? ReadGefSounding(reader) : ReadAgsSounding(reader, test),
                              unitSystem);
}

// The points within a relative tolerance.
void ExpectPoints(const std::vector<ConePoint>& points, const std::vector<ConePoint>& expected,
                  const std::string& label, double tolerance = 1e-12) {
  // Stops at a size mismatch, so the loop below never indexes past the shorter vector.
  ASSERT_EQ(points.size(), expected.size()) << label;
  const auto near = [&](long double a, long double b) {
    // The tolerance is relative to the expected value, so an expected 0 (the first depth of
    // negative-depths.gef) passes only when the value is exactly 0.
    return std::fabs(static_cast<double>(a - b)) <= tolerance * std::fabs(static_cast<double>(b));
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_TRUE(near(points[i].depth, expected[i].depth)) << label << " depth " << i;
    EXPECT_TRUE(near(points[i].qc, expected[i].qc)) << label << " qc " << i;
  }
}

TEST(FieldFiles, EachFixtureReadsAsItsRuleSays) {
  struct Case {
    const char* file;
    const char* test;
    std::vector<ConePoint> points; // m, kPa
    std::vector<std::string> notes;
  };
  // "CPT01:2" picks the second test at location CPT01; "BH-7:1" names the one test that the file
  // would also give with no choice.
  const Case cases[] = {
      // Cone resistance in column 1 and depth in column 3, ";" between values,
      // "!" ending records, a tab, CR LF, Latin-1 and UTF-8 bytes, "#COLUMN = 4".
      {"column-order.gef", "", {{0.02L, 1250}, {0.04L, 2500}, {0.06L, 3750}}, {}},
      // 999.9990 is the depth's void 999.999 and -999999.0 the resistance's
      // -999999; the friction's void 9.999 keeps its row.
      {"void-values.gef",
       "",
       {{0.1L, 5000}, {0.4L, 7000}, {0.5L, 8000}},
       {"2 rows skipped, the first on line 11: a void value in depth or cone resistance"}},
      // The corrected depth (11), not the penetration length (1); the 1.50 m
      // predrill is not added (1.5 + 1.5 would be 3.0); kPa taken as it is.
      {"corrected-depth.gef",
       "",
       {{1.5L, 800}, {1.51L, 900}, {1.53L, 1000}},
       {"predrill depth 1.50 m (#MEASUREMENTVAR 13): already in the depths, not added"}},
      {"negative-depths.gef",
       "",
       {{0, 1000}, {0.5L, 2000}, {1, 3000}},
       {"depths given negative downwards: taken as depths below the surface"}},
      // MN/m2 is MPa: 2.10 MN/m2 is 2100 kPa.
      {"one-test.ags", "", {{0.5L, 2100}, {1, 3400}, {1.5L, 4800}}, {}},
      // SCPT_QT 7.10 at 2 m where SCPT_RES is empty; at 3 m both are empty.
      {"several-tests.ags",
       "CPT02",
       {{1, 6000}, {2, 7100}, {4, 8000}},
       {"1 row skipped, on line 17: no depth or cone resistance"}},
      {"several-tests.ags", "CPT01:2", {{0.2L, 1100}, {0.4L, 1300}}, {}},
      // No SCPT_RES heading: SCPT_QT, in kPa.
      {"corrected-resistance.ags", "", {{2, 1500}, {2.5L, 1750}}, {}},
      {"corrected-resistance.ags", "BH-7:1", {{2, 1500}, {2.5L, 1750}}, {}},
  };
  for (const Case& c : cases) {
    // Unit system 2, so every expected point is in m and kPa.
    const TConeImport cone = Import(Data(c.file), 2, c.test);
    ExpectPoints(cone.points, c.points, c.file);
    // Notes are compared whole, and an empty list means nothing was skipped or reported.
    EXPECT_EQ(cone.notes, c.notes) << c.file;
  }
}

TEST(FieldFiles, EnglishProjectsTakeFeetAndKipsPerSquareFoot) {
  // 1 ft = 0.3048 m; 1 ksf = 1000 lb x 4.448222 N / 0.09290304 m2 = 47.88026 kPa.
  const TConeImport cone = Import(Data("column-order.gef"), 1);
  ExpectPoints(cone.points,
               {{0.02L / 0.3048L, 1250 / 47.88026L}, {0.04L / 0.3048L, 2500 / 47.88026L},
                {0.06L / 0.3048L, 3750 / 47.88026L}},
               "English", 1e-6);
  // The summary gives six significant digits: 0.02 / 0.3048 = 0.0656168 ft and 3750 / 47.88026 =
  // 78.3204 ksf.
  EXPECT_EQ(ConePointsSummary(cone.points, 1), "3 points, depth 0.0656168 to 0.19685 ft, qc 26.1068 to 78.3204 ksf");
}

TEST(FieldFiles, MoreReadingsThanTheAnalysisHoldsAreAveragedInGroups) {
  struct Case {
    int readings;
    std::size_t points;
    ConePoint last; // m, kPa
    std::vector<std::string> notes;
  };
  // k = ceil(n / 1000). 2504 readings: 834 groups of 3 and a last of 2
  // (readings 2503 and 2504: 25.035 m, 25035 kPa); the first group is
  // readings 1 to 3, at 0.02 m and 20 kPa. 1001 readings: 500 pairs and
  // reading 1001 alone.
  const Case cases[] = {
      {1000, 1000, {10, 10000}, {}},
      {1001, 501, {10.01L, 10010}, {"1,001 readings averaged in groups of 2 into 501 points"}},
      {2504, 835, {25.035L, 25035}, {"2,504 readings averaged in groups of 3 into 835 points"}},
  };
  for (const Case& c : cases) {
    // With 1000 readings k = 1, so no averaging is done and no note is added: the last point is
    // reading 1000 at 10 m and 10000 kPa.
    const TConeImport cone = ImportText(ConeFileFormat::Gef, Sounding(c.readings));
    ASSERT_EQ(cone.points.size(), c.points) << c.readings;
    // The check is on the last point because it shows the size of the last group: the single
    // reading 1001 at 10.01 m, or the pair 2503 and 2504.
    EXPECT_NEAR(static_cast<double>(cone.points.back().depth), static_cast<double>(c.last.depth), 1e-9);
    EXPECT_NEAR(static_cast<double>(cone.points.back().qc), static_cast<double>(c.last.qc), 1e-6);
    EXPECT_EQ(cone.notes, c.notes);
  }
  const TConeImport grouped = ImportText(ConeFileFormat::Gef, Sounding(2504));
  EXPECT_NEAR(static_cast<double>(grouped.points[0].depth), 0.02, 1e-12);
  EXPECT_NEAR(static_cast<double>(grouped.points[0].qc), 20, 1e-9);
  // With the depths increasing, the range runs from the first averaged point to the last.
  EXPECT_EQ(ConePointsSummary(grouped.points, 2), "835 points, depth 0.02 to 25.035 m, qc 20 to 25035 kPa");
}

// Each case must throw ECptReadError. The message gives the line and, where there is one, the item
// (both counted from 1), then the rule, then the offending text after "Found:".
TEST(FieldFiles, BadFilesAreRefusedAtTheirPlace) {
  const std::string scpt = "\"GROUP\",\"SCPT\"\n"
                           "\"HEADING\",\"LOCA_ID\",\"SCPG_TESN\",\"SCPT_DPTH\",\"SCPT_RES\"\n"
                           "\"UNIT\",\"\",\"\",\"m\",\"MN/m2\"\n";
  struct Case {
    ConeFileFormat format;
    std::string text;
    std::string message;
  };
  const ConeFileFormat gef = ConeFileFormat::Gef, ags = ConeFileFormat::Ags;
  const Case cases[] = {
      {gef, "#GEFID= 1, 1, 0\n#COLUMN= 2\n",
       "Error on Line 2\nThe file ends before the end of its header (#EOH=)."},
      {gef, "1.0 2.0\n", "Error on Line 1\nA GEF file starts with a #KEYWORD= line.\nFound: \"1.0 2.0\""},
      {gef, "#COLUMN= 2\n#COLUMNINFO= 1, m, penetration length, 1\n#COLUMNINFO= 2, MPa, friction, 3\n#EOH=\n",
       "Error on Line 4\nThe header names no column of cone resistance (#COLUMNINFO quantity 2)."},
      {gef, "#COLUMN= 2\n#COLUMNINFO= 2, MPa, cone resistance, 2\n#EOH=\n",
       "Error on Line 3\nThe header names no column of depth (#COLUMNINFO quantity 1 or 11)."},
      {gef, "#COLUMN= 2\n#COLUMNINFO= 1, m, depth, 1\n#COLUMNINFO= 2, kg/cm2, cone resistance, 2\n#EOH=\n",
       "Error on Line 3 Item 2\nThe unit of the cone resistance column is not MPa, MN/m2 or kPa.\nFound: \"kg/cm2\""},
      {gef, "#COLUMN= 2\n#COLUMNINFO= 1, cm, depth, 1\n#COLUMNINFO= 2, MPa, cone resistance, 2\n#EOH=\n",
       "Error on Line 2 Item 2\nThe unit of the depth column is not m.\nFound: \"cm\""},
      {gef, "#COLUMN= 2\n#COLUMNINFO= 3, m, depth, 1\n#EOH=\n",
       "Error on Line 2 Item 1\nThe column is beyond the 2 of #COLUMN=.\nFound: \"3\""},
      {gef, "#COLUMN= 100000\n", "Error on Line 1 Item 1\nThe number of columns is not a whole number from 1 to 256.\n"
                                 "Found: \"100000\""},
      {gef, Gef("0.1 1.0\n0.2\n"),
       "Error on Line 7\nThe record holds 1 value; the header has 2 columns.\nFound: \"0.2\""},
      {gef, Gef("0.1 1.0\n0.2 1.0 3.0\n"),
       "Error on Line 7\nThe record holds 3 values; the header has 2 columns.\nFound: \"0.2 1.0 3.0\""},
      {gef, Gef("0.1 1,5\n"), "Error on Line 6 Item 2\nThe cone resistance is not a number.\nFound: \"1,5\""},
      {gef, Gef("0.1 1.0\n0.3 1.0\n0.3 1.0\n"),
       "Error on Line 8 Item 1\nThe depth is not below the depth on line 7 (0.3 m).\nFound: \"0.3\""},
      {gef, Gef("-0.1 1.0\n-0.2 1.0\n0.3 1.0\n"),
       "Error on Line 8 Item 1\nDepths of both signs: 0.3 m here, -0.1 m on line 6.\nFound: \"0.3\""},
      {gef, Gef("0.1 1.0\n"), "The file holds 1 reading of depth and cone resistance; at least 2 are needed."},
      {ags, "\"GROUP\",\"PROJ\"\n\"HEADING\",\"PROJ_ID\"\n\"DATA\",\"P1\"\n",
       "The file has no SCPT group (cone penetration readings)."},
      {ags, "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"SCPT_RES\"\n",
       "Error on Line 2\nThe SCPT group has no heading SCPT_DPTH."},
      {ags, "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"SCPT_DPTH\",\"SCPT_FRES\"\n",
       "Error on Line 2\nThe SCPT group has neither the heading SCPT_RES nor SCPT_QT."},
      {ags, "\"GROUP\",\"SCPT\"\n\"DATA\",\"A\",\"1\"\n",
       "Error on Line 2 Item 1\nThe SCPT group has a DATA row before its HEADING row."},
      {ags, scpt, "Error on Line 1\nThe SCPT group has no DATA rows."},
      {ags, scpt + "\"DATA\",\"A\",\"1\",\"0.5\"\n",
       "Error on Line 4 Item 5\nThe row ends before the field SCPT_RES: it holds 4 fields, the HEADING row on line 2 "
       "names 5."},
      {ags, scpt + "\"DATA\",\"A\",\"1\",\"0.5\",\"2.0\",\"9\"\n",
       "Error on Line 4 Item 6\nThe row holds 6 fields; the HEADING row on line 2 names 5.\nFound: \"9\""},
      {ags, scpt + "\"DATA\",\"A\",\"1\",\"0.5\",\"n/a\"\n",
       "Error on Line 4 Item 5\nThe value of SCPT_RES is not a number.\nFound: \"n/a\""},
      {ags, scpt + "\"DATA\",\"A\",\"1\",\"0,5\",\"2.0\"\n",
       "Error on Line 4 Item 4\nThe value of SCPT_DPTH is not a number.\nFound: \"0,5\""},
      {ags, "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"SCPT_DPTH\",\"SCPT_RES\"\n\"UNIT\",\"\",\"m\",\"kN\"\n"
            "\"DATA\",\"A\",\"0.5\",\"2.0\"\n",
       "Error on Line 3 Item 4\nThe unit of SCPT_RES is not MPa, MN/m2 or kPa.\nFound: \"kN\""},
      {ags, "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"SCPT_DPTH\",\"SCPT_RES\"\n\"DATA\",\"A\",\"0.5\",\"2.0\"\n",
       "Error on Line 3\nThe SCPT group has no UNIT row before its DATA rows."},
      {ags, scpt + "\"DATA\",\"A\",\"1\",\"0.5\",\"2.0\"\n\"DATA\",\"A\",\"1\",\"0.4\",\"2.0\"\n",
       "Error on Line 5 Item 4\nThe depth is not below the depth on line 4 (0.5 m).\nFound: \"0.4\""},
  };
  // ADD_FAILURE marks a text that reads without error; any other exception type escapes and fails
  // the test.
  for (const Case& c : cases) {
    try {
      ImportText(c.format, c.text);
      ADD_FAILURE() << c.text;
    } catch (const ECptReadError& e) {
      EXPECT_EQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(FieldFiles, AnAgsFileOfSeveralTestsNeedsAChoice) {
  TWordReader reader = TWordReader::fromFile(Data("several-tests.ags"));
  std::vector<std::string> texts;
  // Each test is listed as LOCA_ID:SCPG_TESN, followed by its depth range.
  for (const TAgsTest& test : ListAgsTests(reader)) texts.push_back(test.Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"CPT01:1  0.5 to 1 m", "CPT01:2  0.2 to 0.4 m", "CPT02:1  1 to 4 m"}));

  struct Case {
    std::string choice, message;
    std::size_t tests;
  };
  // An empty choice or an ambiguous location gives the candidates in e.Tests(): 3 tests for none
  // and 2 for CPT01. An unknown name gets all 3 tests.
  const Case cases[] = {
      {"", "The file holds 3 cone penetration tests", 3},
      {"CPT01", "The file holds 2 tests at CPT01", 2},
      {"CPT9", "The file has no test CPT9", 3},
      {"CPT02:2", "The file has no test CPT02:2", 3},
  };
  for (const Case& c : cases) {
    try {
      Import(Data("several-tests.ags"), 2, c.choice);
      ADD_FAILURE() << c.choice;
    } catch (const ECptTestChoice& e) {
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.Tests().size(), c.tests) << c.choice;
    }
  }
}

TEST(FieldFiles, ImportedPointsComeBackFromTheConeDataFileWithinItsDigits) {
  // Readings 1 cm apart past 10 m (10 ft): three significant digits would
  // fold neighbours onto one depth; six keep them apart.
  std::string records;
  // Depths run from 10.00 to 18.99 m. qc = 5 + i / 7 MPa is rarely short, so saving has to round
  // it.
  for (int i = 0; i < 900; ++i) records += std::to_string(10 + i / 100.0) + " " + std::to_string(5 + i / 7.0) + "\n";
  const fs::path folder = fs::temp_directory_path() / "korva_field_files_round_trip";
  // Clears a folder left behind by an earlier run, so that Load can only find this run's files.
  fs::remove_all(folder);
  fs::create_directories(folder);
  test::WriteBytes(folder / "field.gef", Gef(records));
  // The project is saved in each unit system, so the cone data file is written once in feet and
  // ksf and once in m and kPa.
  for (int system : {1, 2}) {
    const TConeImport cone = Import(folder / "field.gef", system);
    ASSERT_EQ(cone.points.size(), 900u);
    auto saved = std::make_unique<test::ProjectWithTables>();
    saved->data.SetUnitSystem(system);
    // The imported points go straight into the project tables; Save writes them to the cone data
    // file next to pile.kv6d.
    saved->tables.ConePoints() = cone.points;
    saved->data.FileName = (folder / "pile.kv6d").string();
    ASSERT_TRUE(saved->data.Save().saved);
    auto reopened = std::make_unique<test::ProjectWithTables>();
    // Only an empty message list counts as a clean load.
    ASSERT_TRUE(reopened->data.Load((folder / "pile.kv6d").string(), true).messages.empty());
    const std::vector<ConePoint>& points = reopened->tables.ConePoints();
    ASSERT_EQ(points.size(), cone.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Six significant digits: within half a unit of the sixth.
      EXPECT_NEAR(static_cast<double>(points[i].depth), static_cast<double>(cone.points[i].depth),
                  5e-6 * static_cast<double>(cone.points[i].depth));
      EXPECT_NEAR(static_cast<double>(points[i].qc), static_cast<double>(cone.points[i].qc),
                  5e-6 * static_cast<double>(cone.points[i].qc));
      if (i > 0) {
        // A strict increase catches neighbours rounded onto one depth, which the nearness checks
        // alone would pass.
        EXPECT_GT(points[i].depth, points[i - 1].depth) << i;
      }
    }
  }
  fs::remove_all(folder);
}

} // namespace
} // namespace korva
