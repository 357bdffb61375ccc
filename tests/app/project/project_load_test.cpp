/*
 * Tests reading project files into TProgramData: an older record layout mapped field by field,
 * method flags derived where that layout has none, the short form of the area record, and how
 * reading errors and truncation are reported. The input is either literal text or an example file
 * edited by string replacement before LoadText parses it. Each case therefore changes one record
 * and then checks either the report's line and item or the values that landed in the members and
 * tables. A failed read keeps what came before the error and leaves each checked table with its
 * minimum rows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "app/project/program_data.h"
#include "app/project/project_file_writer.h"
#include "app/project/project_tables.h"
#include "project_fixture.h"

namespace korva {
namespace {

double D(long double v) { return static_cast<double>(v); }
// Reads a float cell narrowed to double, for direct comparison with literals.
double Cell(const TGridTable& t, int column, int row) { return D(t.Cell(column, row).AsFloat()); }

// The one message expected for every truncated input, wherever the text stops.
const char* const kIncomplete = "This file either invalid or incomplete.";

// The older layout with a distinct value in every field: no stick-up, no
// reduced-factors switch, no method flags, no resistance factors, no
// critical depth; record 16 with the row count only.
const char* const kOlderLayout =
    "Old title\r\n"
    "Old designer\r\n"
    "OLD-7\r\n"
    "1 3 4\r\n"
    "0 0 20 18.5 29500000 65.5\r\n"
    "4.25 16.5\r\n"
    "1.75 0.75 1 0.5 5 1\r\n"
    "70 11.25\r\n"
    "0.0 1 0.9 101 31 21\r\n"
    "1100 51000 0.0 7 0.0 0.0 41 210 2100\r\n"
    "30 1 0.95 102 33 23\r\n"
    "1200 52000 0.0 9 0.0 0.0 42 220 2200\r\n"
    "30 2 0.0 53 0.0 0.0\r\n"
    "1300 53000 1400 700 1.1 15 43 230 2300\r\n"
    "70 2 0.0 54 0.0 0.0\r\n"
    "1350 54000 1500 750 1.2 16 44 240 2400\r\n"
    "1\r\n"
    "2\r\n"
    "12.5\r\n"
    "27.5\r\n"
    "1 0.9\r\n"
    "0 2\r\n"
    "2\r\n"
    "0 11.25\r\n"
    "65.5 9.75\r\n";

TEST(ProjectLoad, OlderLayoutPutsEveryFieldInPlace) {
  ProjectTables tables;
  TProgramData p(tables);
  const TLoadReport report = p.LoadText(kOlderLayout, false);
  ASSERT_FALSE(report.readError) << report.messages.front();
  EXPECT_EQ(p.Title, "Old title");
  EXPECT_EQ(p.Designer, "Old designer");
  EXPECT_EQ(p.JobNumber, "OLD-7");
  EXPECT_EQ(p.UnitSystem, 1);
  EXPECT_EQ(p.PrintIncrement, 3);
  EXPECT_TRUE(p.Circular);
  EXPECT_EQ(D(p.OutsideDiameter), 20);
  EXPECT_EQ(D(p.InsideDiameter), 18.5);
  EXPECT_EQ(D(p.ElasticModulus), 29500000);
  EXPECT_EQ(D(p.PileLength), 65.5);
  // The older layout has no stick-up, so StickUp stays 0.
  EXPECT_EQ(D(p.StickUp), 0);
  EXPECT_EQ(D(p.EndSectionLength), 4.25);
  EXPECT_EQ(D(p.EndSectionDiameter), 16.5);
  EXPECT_EQ(D(p.ZeroFrictionLength), 1.75);
  EXPECT_EQ(D(p.Increment), 0.75);
  EXPECT_EQ(p.PileType, 1);
  EXPECT_EQ(D(p.TaperAngle), 0.5);
  // The record "1.75 0.75 1 0.5 5 1" gives the zero-friction length, increment, pile type, taper
  // angle, TzMethod 5 and the offshore switch 1.
  EXPECT_EQ(p.TzMethod, 5);
  EXPECT_EQ(p.OffshoreMethods, 1);
  EXPECT_EQ(p.ReducedFactors, 0);
  // Flags 1 to 4, the user's under load-transfer method 5, 6 to 9 under switch 1.
  for (int code = 1; code <= 9; ++code) EXPECT_EQ(p.MethodFlags[size_t(code)], 1) << code;
  // 11.25 is the second value of the record "70 11.25", after the deepest layer bottom 70.
  EXPECT_EQ(D(p.SectionArea), 11.25);
  const TGridTable& d = tables.D();
  ASSERT_EQ(d.RowCount(), 2);
  EXPECT_EQ(d.Cell(layer_column::kSoilType, 0).AsInteger(), kSoilSand);
  EXPECT_EQ(d.Cell(layer_column::kSoilType, 1).AsInteger(), kSoilClay);
  // A layer's bottom depth is the depth on its bottom-row line: "30 1 ..." for the sand and "70 2
  // ..." for the clay.
  EXPECT_EQ(Cell(d, layer_column::kBottomDepth, 0), 30);
  EXPECT_EQ(Cell(d, layer_column::kBottomDepth, 1), 70);
  // A layer's bottom row gives its limits; the factors keep their default 1.
  EXPECT_EQ(Cell(d, layer_column::kMaxSideFriction, 0), 1200);
  EXPECT_EQ(Cell(d, layer_column::kMaxEndBearing, 0), 52000);
  EXPECT_EQ(Cell(d, layer_column::kMaxSideFriction, 1), 1350);
  EXPECT_EQ(Cell(d, layer_column::kMaxEndBearing, 1), 54000);
  for (int layer = 0; layer < 2; ++layer) {
    EXPECT_EQ(Cell(d, layer_column::kSideFactor, layer), 1);
    EXPECT_EQ(Cell(d, layer_column::kEndFactor, layer), 1);
  }
  const TGridTable& sand = tables.LayerProperties(0);
  // The sand top row is built from both of its lines. The values 101, 31, 0.9 and 21 come from
  // "0.0 1 0.9 101 31 21", and the blow count 7 and then 41 210 2100 come from the second line,
  // whose leading 1100 51000 are not kept.
  const double sandRows[2][8] = {{101, 31, 7, 0.9, 21, 41, 210, 2100}, {102, 33, 9, 0.95, 23, 42, 220, 2200}};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 8; ++column) {
      const double value = column == sand_column::kBlowCount ? sand.Cell(column, row).AsInteger() : Cell(sand, column, row);
      EXPECT_EQ(value, sandRows[row][column]) << "sand row " << row << " column " << column;
    }
  }
  const TGridTable& clay = tables.LayerProperties(1);
  // The clay file order "1.1 15" lands in the table as 15 then 1.1. The second line's leading 1300
  // 53000 are dropped, because the limits come from the bottom row.
  const double clayRows[2][8] = {{53, 1400, 700, 15, 1.1, 43, 230, 2300}, {54, 1500, 750, 16, 1.2, 44, 240, 2400}};
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 8; ++column)
      EXPECT_EQ(Cell(clay, column, row), clayRows[row][column]) << "clay row " << row << " column " << column;
  EXPECT_EQ(p.ExtraTzCurves, 1);
  // The lines "1", "2", "12.5" and "27.5" are the extra t-z switch, the depth count, and one depth
  // per line.
  ASSERT_EQ(tables.TblTZDepth().RowCount(), 2);
  EXPECT_EQ(Cell(tables.TblTZDepth(), 0, 0), 12.5);
  EXPECT_EQ(Cell(tables.TblTZDepth(), 0, 1), 27.5);
  // The record "1 0.9" gives the loading type and the tension factor; the next record, "0 2",
  // gives ClayDrained and PlugOption.
  EXPECT_EQ(p.LoadingType, 1);
  EXPECT_EQ(D(p.TensionFactor), 0.9);
  EXPECT_EQ(p.ClayDrained, 0);
  EXPECT_EQ(p.PlugOption, 2);
  EXPECT_EQ(p.AreaOption, 2);
  const TGridTable& areas = tables.Sectionaldata();
  // The area record "2" has only a row count, yet AreaOption is 2, and its two rows are depth and
  // area pairs.
  ASSERT_EQ(areas.RowCount(), 2);
  EXPECT_EQ(Cell(areas, 0, 1), 65.5);
  EXPECT_EQ(Cell(areas, 1, 0), 11.25);
  EXPECT_EQ(Cell(areas, 1, 1), 9.75);
  // This layout has no critical depth, so the option and the value stay 0.
  EXPECT_EQ(p.CriticalDepthOption, 0);
  EXPECT_EQ(D(p.CriticalDepth), 0);
}

TEST(ProjectLoad, OlderLayoutFlagsFollowTheMethodAndTheSwitch) {
  struct Case {
    const char* options;
    int flags[9];
  } cases[] = {
      {"1.75 0.75 1 0.5 1 0", {1, 1, 1, 1, 0, 0, 0, 0, 0}},
      {"1.75 0.75 1 0.5 5 0", {1, 1, 1, 1, 1, 0, 0, 0, 0}},
      {"1.75 0.75 1 0.5 7 1", {1, 1, 1, 1, 0, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    std::string text = kOlderLayout;
    // The options record "1.75 0.75 1 0.5 5 1" is exactly 19 characters, so only its TzMethod and
    // offshore switch change between cases.
    text.replace(text.find("1.75 0.75 1 0.5 5 1"), 19, c.options);
    ProjectTables tables;
    TProgramData p(tables);
    ASSERT_FALSE(p.LoadText(text, false).readError);
    for (int code = 1; code <= 9; ++code) EXPECT_EQ(p.MethodFlags[size_t(code)], c.flags[code - 1]) << c.options << code;
  }
}

TEST(ProjectLoad, OffshoreMethodAndSwitchAreKept) {
  ProjectTables tables;
  TProgramData p(tables);
  // Loading also brings in the example's cone points, 46 of them, while method 7 and the switch 1
  // are kept as written.
  const TLoadReport report = p.Load((test::ExamplesFolder() / "offshore-pipe-si" / "offshore-pipe-si.kv6d").string(), true);
  EXPECT_TRUE(report.messages.empty());
  EXPECT_EQ(p.TzMethod, 7);
  EXPECT_EQ(p.OffshoreMethods, 1);
  EXPECT_EQ(tables.ConePoints().size(), 46u);
}

TEST(ProjectLoad, SectionRecordWithTheRowCountOnly) {
  const std::string example = test::Bytes(test::ExamplesFolder() / "clay-pipe-english" / "clay-pipe-english.kv6d");
  struct Case {
    const char* record;
    const char* area;
    int option;
  } cases[] = {{"2\r\n0 0\r\n60 0", "0", 2}, {"0", "12.5", 1}, {"1", "0", 0}, {"0", "0", 0}, {"2 1\r\n0 0\r\n60 0", "0", 1}};
  for (const Case& c : cases) {
    std::string text = example;
    // The example's record "2 0\r\n0 0\r\n60 0" is 14 characters, and the second value of "80 0"
    // is the section area that the next line sets.
    text.replace(text.find("2 0\r\n0 0\r\n60 0"), 14, c.record);
    text.replace(text.find("\r\n80 0\r\n"), 8, std::string("\r\n80 ") + c.area + "\r\n");
    ProjectTables tables;
    TProgramData p(tables);
    const TLoadReport report = p.LoadText(text, true);
    ASSERT_FALSE(report.readError) << c.record << ": " << report.messages.front();
    EXPECT_EQ(p.AreaOption, c.option) << c.record;
    EXPECT_EQ(tables.Sectionaldata().RowCount(), 2) << "at least its minimum rows";
  }
}

// A reading error names its place and keeps what was read before it.
TEST(ProjectLoad, BadInputReportsItsPlace) {
  const std::string example = test::Bytes(test::ExamplesFolder() / "clay-pipe-english" / "clay-pipe-english.kv6d");
  struct Case {
    const char* from;
    const char* to;
    int line, item;
  } cases[] = {
      {"0  0 24 22.5", "0  abc 24 22.5", 5, 2},     // letters for a number
      {"1 1 4\r\n", "1 1.5 4\r\n", 4, 2},           // a fraction for an integer
      {"1 1 4\r\n", "1 1 2000000000\r\n", 4, 3},   // more soil rows than the analysis holds
      {"1 1 4\r\n", "1 1 5\r\n", 4, 3},            // an odd count would misalign every later record
      {"1 1 4\r\n", "1 1 82\r\n", 4, 3},
      {"1 1 4\r\n", "1 1 -2\r\n", 4, 3},
      {"1 1 4\r\n", "1 1 9999999999\r\n", 4, 3},   // beyond 32 bits
      {"0 1 1 0 4 0 0", "0 1 1 0 4 0 0 nan", 0, 0}, // words after a record's last value are read as the next record
      {"2 0\r\n0 0\r\n60 0", "101 0\r\n0 0\r\n60 0", 21, 1},
      {"80 0\r\n", "80 1e99999\r\n", 9, 2},        // not finite
  };
  for (const Case& c : cases) {
    std::string text = example;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    ProjectTables tables;
    TProgramData p(tables);
    const TLoadReport report = p.LoadText(text, true);
    ASSERT_TRUE(report.readError) << c.to;
    ASSERT_EQ(report.messages.size(), 1u);
    // The trailing-word case checks only that one error is reported, not where it is.
    if (c.line == 0) continue;
    EXPECT_EQ(report.errorLine, c.line) << c.to << ": " << report.messages.front();
    EXPECT_EQ(report.errorItem, c.item) << c.to << ": " << report.messages.front();
    // rfind at position 0 returning 0 tests that the message starts with this prefix.
    EXPECT_EQ(report.messages.front().rfind("Error on Line " + std::to_string(c.line) + " Item " +
                                                std::to_string(c.item) + "\n", 0),
              0u)
        << report.messages.front();
    EXPECT_EQ(p.Title, "Open-ended steel pipe in stiff clay") << "what was read before stays";
  }
}

TEST(ProjectLoad, TruncatedFileKeepsWhatWasRead) {
  const std::string example = test::Bytes(test::ExamplesFolder() / "clay-pipe-english" / "clay-pipe-english.kv6d");
  // The cuts fall at the empty text, within the title, at the start of the options record, at a
  // layer's second line, and three characters before the end.
  for (size_t cut : {size_t(0), size_t(10), example.find("0 1 1 0 4"), example.find("0 0 3000"), example.size() - 3}) {
    ProjectTables tables;
    TProgramData p(tables);
    const TLoadReport report = p.LoadText(example.substr(0, cut), true);
    ASSERT_TRUE(report.readError) << cut;
    EXPECT_EQ(report.messages.front(), kIncomplete) << cut;
    EXPECT_GE(tables.D().RowCount(), 1) << "every table keeps its minimum rows";
    EXPECT_GE(tables.Sectionaldata().RowCount(), 2);
  }
  ProjectTables tables;
  TProgramData p(tables);
  // This cut falls after the line that gives the first layer's bottom depth 40, so that depth and
  // the earlier pile records are kept.
  p.LoadText(example.substr(0, example.find("0 0 3000")), true);
  EXPECT_EQ(D(p.PileLength), 60);
  EXPECT_EQ(D(p.OutsideDiameter), 24);
  EXPECT_EQ(Cell(tables.D(), layer_column::kBottomDepth, 0), 40);
}

TEST(ProjectLoad, MissingFileIsAReadingError) {
  ProjectTables tables;
  TProgramData p(tables);
  const TLoadReport report = p.Load("/nonexistent/folder/pile.kv6d", true);
  EXPECT_TRUE(report.readError);
  ASSERT_EQ(report.messages.size(), 1u);
  // The file name is set even though the file could not be read.
  EXPECT_EQ(p.FileName, "/nonexistent/folder/pile.kv6d");
}

TEST(ProjectLoad, SoilTypeOtherThanSandIsClay) {
  std::string text = test::Bytes(test::ExamplesFolder() / "clay-pipe-english" / "clay-pipe-english.kv6d");
  // Both rows of the first layer change type, to 7 on the top line and 0 on the bottom line.
  // Neither is the sand code 1, so the layer is read as clay and its clay columns hold the values.
  text.replace(text.find("0.0 2 0.0 50"), 12, "0.0 7 0.0 50");
  text.replace(text.find("40 2 0.0 50"), 11, "40 0 0.0 50");
  ProjectTables tables;
  TProgramData p(tables);
  ASSERT_FALSE(p.LoadText(text, true).readError);
  EXPECT_EQ(tables.D().Cell(layer_column::kSoilType, 0).AsInteger(), kSoilClay);
  EXPECT_EQ(Cell(tables.LayerProperties(0), clay_column::kUndrainedShear, 1), 2000);
}

TEST(ProjectLoad, RandomBytesAndOneLongLineEndQuickly) {
  std::mt19937 random(7);
  // The inputs are 10 x 2^20 = 10485760 seeded random bytes, and a file whose soil row count is
  // that many digits of 7.
  std::string bytes(10u << 20, ' ');
  for (char& c : bytes) c = static_cast<char>(random());
  const std::string longLine = "title\r\n\r\n\r\n1 1 " + std::string(10u << 20, '7') + "\r\n";
  for (const std::string& text : {bytes, longLine}) {
    const auto start = std::chrono::steady_clock::now();
    ProjectTables tables;
    TProgramData p(tables);
    const TLoadReport report = p.LoadText(text, true);
    EXPECT_TRUE(report.readError);
    // Each input must fail, and must do so within 10 seconds rather than stall on the size.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  }
}

} // namespace
} // namespace korva
