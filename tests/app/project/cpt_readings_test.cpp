/*
 * Tests that read cone penetration readings into depth and reading pairs, from text through a
 * TWordReader or from a file found next to the project, and that turn a reading into a graph value
 * and captions. The case tables below pin down the layout's four values in order: header lines to
 * skip, data lines to read, values per line, and the factor Ua that multiplies each reading, with
 * their allowed ranges and the edit-control messages that refuse values outside them. Every
 * failure, whether in the text, the layout or the file, reaches the caller as an ECptReadError
 * carrying a full message.
 */
#include "app/project/cpt_readings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace korva {
namespace {

// Wraps the text in a reader, so each case can give the whole file inline with a layout such as
// {3, 25, 4, 1}.
std::vector<ConePoint> readText(const std::string& text, const TCptLayout& layout) {
  TWordReader reader = TWordReader::fromText(text);
  return ReadCptReadings(reader, layout);
}

// Three header lines, then 25 lines of depth, reading and two more columns, tab-separated.
std::string partFile() {
  // Exactly three header lines, matching a layout that skips 3; the units line says ksf, but Ua 1
  // keeps every reading as written.
  std::string text = "CPT 7 at the bridge pier\nDepth\tqc\tfs\tu2\nft\tksf\tksf\tksf\n";
  for (int i = 0; i < 25; ++i)
    text += std::to_string(i) + ".5\t" + std::to_string(10 + i) + "\t99\t-7\n";
  return text;
}

TEST(CptReadings, TakesTheFirstTwoNumbersOfEachDataLine) {
  const std::vector<ConePoint> points = readText(partFile(), {3, 25, 4, 1});
  ASSERT_EQ(points.size(), 25u);
  EXPECT_DOUBLE_EQ(static_cast<double>(points[0].depth), 0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(points[0].qc), 10);
  EXPECT_DOUBLE_EQ(static_cast<double>(points[24].depth), 24.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(points[24].qc), 34);
}

TEST(CptReadings, ReadsOnlyTheLinesAskedFor) {
  // The words after the tenth data line would not read; they are never looked at.
  const std::vector<ConePoint> points = readText(partFile() + "end of sounding, 3,5\n", {3, 10, 2, 1});
  ASSERT_EQ(points.size(), 10u);
  EXPECT_DOUBLE_EQ(static_cast<double>(points[9].depth), 9.5);
}

TEST(CptReadings, ReadsCommaSeparatedValuesWithAUnitsLineByteOrderMarkAndCrLf) {
  // A byte order mark, a header line and a units line, CR LF endings, a blank line between the two
  // data lines and spaces after the commas; the blank line is not counted, since the second point
  // is still 2.0.
  const std::string text = "\xEF\xBB\xBF" "Depth,qc,fs\r\nm,MPa,MPa\r\n1.0,2.5,0.1\r\n\r\n2.0, 3.25, 0.2\r\n";
  const std::vector<ConePoint> points = readText(text, {2, 2, 3, 1000});
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(static_cast<double>(points[0].depth), 1);
  EXPECT_DOUBLE_EQ(static_cast<double>(points[0].qc), 2500); // Ua 1000: MPa to kPa
  EXPECT_DOUBLE_EQ(static_cast<double>(points[1].depth), 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(points[1].qc), 3250);
}

TEST(CptReadings, ByteOrderMarkBeforeTheFirstDataLine) {
  // With no header lines the byte order mark sits in front of the first depth, which must still
  // read as 1.
  const std::vector<ConePoint> points = readText("\xEF\xBB\xBF" "1 2\n3 4\n", {0, 2, 2, 1});
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(static_cast<double>(points[0].qc), 2);
}

TEST(CptReadings, GraphsOfTenKsf) {
  // 10 ksf = 478.75 kPa: N = 478.75 / 280, Su = 10 / 15.
  EXPECT_NEAR(static_cast<double>(CptGraphValue(CptGraph::Spt, 10, 1)), 1.71, 0.005);
  EXPECT_NEAR(static_cast<double>(CptGraphValue(CptGraph::Su, 10, 1)), 0.667, 0.0005);
  EXPECT_DOUBLE_EQ(static_cast<double>(CptGraphValue(CptGraph::Qc, 10, 1)), 10);
  // Unit system 2 takes readings already in kPa: 2800 / 280 = 10 blows and 150 / 15 = 10, while Qc
  // passes through unchanged.
  EXPECT_DOUBLE_EQ(static_cast<double>(CptGraphValue(CptGraph::Spt, 2800, 2)), 10);
  EXPECT_DOUBLE_EQ(static_cast<double>(CptGraphValue(CptGraph::Su, 150, 2)), 10);
}

TEST(CptReadings, GraphCaptions) {
  struct Case {
    CptGraph graph;
    int units;
    TCptGraphCaptions captions;
  };
  // Only the x-axis caption and the depth axis change with the unit system: 1 gives ft and ksf
  // (k/ft^2 for Su), 2 gives m and kPa.
  const Case cases[] = {
      {CptGraph::Qc, 1, {"CPT Profile", "Qc, ksf", "Depth, ft", "CPT Data"}},
      {CptGraph::Qc, 2, {"CPT Profile", "Qc, kPa", "Depth, m", "CPT Data"}},
      {CptGraph::Spt, 1, {"Converted SPT from CPT Data", "SPT, N", "Depth, ft", "Converted SPT"}},
      {CptGraph::Su,
       1,
       {"Converted Undrained Shear Strength Su from CPT Data", "Undrained Shear Strength Su, k/ft^2", "Depth, ft",
        "Converted Su"}},
      {CptGraph::Su,
       2,
       {"Converted Undrained Shear Strength Su from CPT Data", "Undrained Shear Strength Su, kPa", "Depth, m",
        "Converted Su"}},
  };
  for (const Case& c : cases) {
    const TCptGraphCaptions captions = CptGraphCaptions(c.graph, c.units);
    EXPECT_EQ(captions.plot, c.captions.plot);
    EXPECT_EQ(captions.xAxis, c.captions.xAxis);
    EXPECT_EQ(captions.yAxis, c.captions.yAxis);
    EXPECT_EQ(captions.curve, c.captions.curve);
  }
}

TEST(CptReadings, BadFilesGiveTheirPlaceAndTheWordFound) {
  struct Case {
    const char* what;
    std::string text;
    TCptLayout layout;
    std::string message;
  };
  // Each message names the line and item, the reason and the word found. A short line is reported
  // at the item just past its last value, missing lines at the line after the text ends, and
  // 1E4900 reads as a number but overflows once multiplied by Ua 1E100. A layout out of range is
  // refused with the edit message alone, whatever the text holds.
  const Case cases[] = {
      {"a word for a number", "h\n1 2 3\n2 x 3\n", {1, 2, 3, 1},
       "Error on Line 3 Item 2\nA floating point number was expected but not found.\nFound: \"x\""},
      {"a short line would borrow from the next", "1 2 3\n2 3\n4 5 6\n", {0, 3, 3, 1},
       "Error on Line 2 Item 3\nThe line holds 2 values; 3 columns were expected.\nFound: \"2 3\""},
      {"a falling depth", "1 2\n3 4\n2.5 6\n", {0, 3, 2, 1},
       "Error on Line 3 Item 1\nThe depth is less than the depth on the line before.\nFound: \"2.5\""},
      {"a decimal comma", "1 2\n1,5 4\n", {0, 2, 2, 1},
       "Error on Line 2 Item 1\n1,5 looks like a decimal comma; KORVA reads '.' as the decimal point\nFound: \"1,5\""},
      {"a decimal comma after a tab", "1\t2,25\n", {0, 2, 2, 1},
       "Error on Line 1 Item 2\n2,25 looks like a decimal comma; KORVA reads '.' as the decimal point\nFound: \"2,25\""},
      {"too few data lines", "h\n1 2\n2 3\n", {1, 3, 2, 1},
       "Error on Line 4 Item 1\nThis file either invalid or incomplete."},
      {"too few header lines", "h\n", {3, 2, 2, 1}, "Error on Line 2 Item 1\nThis file either invalid or incomplete."},
      {"an empty file", "", {0, 2, 2, 1}, "Error on Line 2 Item 1\nThis file either invalid or incomplete."},
      {"a reading beyond any number", "1 1E5000\n2 2\n", {0, 2, 2, 1},
       "Error on Line 1 Item 2\nA floating point number was expected but not found.\nFound: \"1E5000\""},
      {"Ua times the reading too large", "1 1E4900\n2 2\n", {0, 2, 2, 1E100L},
       "Error on Line 1 Item 2\nThe reading times Ua is too large.\nFound: \"1E4900\""},
      {"one column", "1 2\n2 3\n", {0, 2, 1, 1}, "Entry must be greater than or equal to 2"},
      {"one data line", "1 2\n", {0, 1, 2, 1}, "Entry must be greater than or equal to 2"},
      {"1001 data lines", "1 2\n", {0, 1001, 2, 1}, "Entry must be less than or equal to 1000"},
      {"51 header lines", "1 2\n", {51, 2, 2, 1}, "Entry must be less than or equal to 50"},
      {"Ua 0", "1 2\n", {0, 2, 2, 0}, "Entry must be greater than or equal to 1E-100"},
  };
  for (const Case& c : cases) {
    try {
      readText(c.text, c.layout);
      ADD_FAILURE() << c.what << ": read";
    } catch (const ECptReadError& e) {
      // The whole message must match, not only its start.
      EXPECT_EQ(e.what(), c.message) << c.what;
    }
  }
}

TEST(CptReadings, FieldsCheckTheLayoutWithTheEditControlsMessages) {
  struct Case {
    CptField field;
    std::string input;
    std::string message; // empty: accepted
  };
  const Case cases[] = {
      {CptField::Columns, "1", "Entry must be greater than or equal to 2"},
      {CptField::Columns, "21", "Entry must be less than or equal to 20"},
      {CptField::Columns, "4", ""},
      {CptField::HeaderLines, "2.5", "Entry must be an integer."},
      {CptField::HeaderLines, "abc", "Entry must be a valid integer."},
      {CptField::HeaderLines, "0", ""},
      {CptField::DataLines, "1", "Entry must be greater than or equal to 2"},
      {CptField::DataLines, "1000", ""},
      {CptField::StressFactor, "1E101", "Entry must be less than or equal to 1E100"},
      {CptField::StressFactor, "2*500", ""},
  };
  for (const Case& c : cases) {
    TDataEdit edit = CptFieldEdit(c.field);
    edit.SetText(c.input);
    // Validate returns true exactly when no message is left, so an empty expected message means
    // the input is accepted.
    EXPECT_EQ(edit.Validate(), c.message.empty()) << c.input;
    EXPECT_EQ(edit.Message(), c.message) << c.input;
  }
  EXPECT_EQ(CptFieldEdit(CptField::StressFactor).Number(), 1); // Ua starts at 1
}

class CptReadingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test, so tests writing the same file names do not
    // share a folder; TearDown removes it with all it holds.
    folder_ = std::filesystem::temp_directory_path() /
              ("korva_cpt_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(CptReadingsFile, ReadsAFileAndNamesAMissingOne) {
  std::ofstream(folder_ / "sounding.txt") << partFile();
  // A relative name resolves against the folder of the project file; an absolute name is kept as
  // given.
  const std::filesystem::path path = CptReadingsPath("sounding.txt", (folder_ / "pile.kv6d").string());
  EXPECT_EQ(path, folder_ / "sounding.txt");
  EXPECT_EQ(ReadCptReadings(path, {3, 25, 4, 1}).size(), 25u);
  EXPECT_EQ(CptReadingsPath("/data/s.txt", (folder_ / "pile.kv6d").string()), std::filesystem::path("/data/s.txt"));
  EXPECT_THROW(ReadCptReadings(folder_ / "none.txt", {3, 25, 4, 1}), ECptReadError);
  // A path that names a folder fails like a missing file, with an ECptReadError.
  EXPECT_THROW(ReadCptReadings(folder_, {3, 25, 4, 1}), ECptReadError); // a folder
  EXPECT_EQ(CptMissingFileText("none.txt"), "File none.txt does not exists");
}

TEST_F(CptReadingsFile, AFailedReadLeavesThePointsAsTheyWere) {
  ProjectTables tables;
  tables.ConePoints() = {{1, 2}, {3, 4}};
  // 0.5 after 1 is a falling depth, so this read must throw.
  std::ofstream(folder_ / "bad.txt") << "1 2\n0.5 3\n";
  try {
    // The assignment runs only after the read returns, so a throw leaves the two earlier points in
    // place.
    tables.ConePoints() = ReadCptReadings(folder_ / "bad.txt", {0, 2, 2, 1});
    ADD_FAILURE() << "read";
  } catch (const ECptReadError&) {
  }
  ASSERT_EQ(tables.ConePoints().size(), 2u);
  EXPECT_EQ(tables.ConePoints()[1].qc, 4);
}

} // namespace
} // namespace korva
