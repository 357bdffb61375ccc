/*
 * Tests the cone data dialog model in a temporary folder. The tests cover reading a column-layout
 * CPT file into the project's cone points and graphing it, refusing out-of-range or non-integer
 * counts, choosing among the tests of an AGS file, and reading a GEF file. The project file name
 * is set inside the folder so that file names given to the dialog resolve against it. SetUp writes
 * a valid four-column file and a malformed two-column one, and TearDown deletes the folder.
 */
#include "app/dialogs/cone_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dialog_fixture.h"

namespace korva {
namespace {

class ConeData : public DialogTest {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / "korva_cone_data_dialog";
    // Clearing first removes leftovers from an earlier run that did not reach TearDown.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    project.FileName = (folder_ / "pile.kv6d").string();
    // Three header lines (title, names, units), then two data rows at 1 and 2 ft with qc 10 and
    // 20.
    std::ofstream(folder_ / "cpt.txt") << "sounding\nDepth\tqc\tfs\tu2\nft\tksf\tksf\tksf\n1\t10\t0\t0\n2\t20\t0\t0\n";
    std::ofstream(folder_ / "bad.txt") << "1 10\n0.5 20\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(ConeData, GraphsReadTheFileIntoTheConePoints) {
  project.CptReadingsFile = "cpt.txt"; // from the project's folder
  project.CptHeaderLines = 3;
  project.CptDataLines = 2;
  project.CptColumns = 4;
  TDlgInputMotionModel dialog(context);
  dialog.Fill();
  EXPECT_TRUE(dialog.EditFileEnabled());
  EXPECT_FALSE(dialog.Commit().changed); // fill alone changes nothing
  const TCptGraphResult spt = dialog.Graph(CptGraph::Spt);
  ASSERT_TRUE(spt.shown) << spt.message << spt.detail;
  EXPECT_EQ(spt.curve.captions.plot, "Converted SPT from CPT Data");
  ASSERT_EQ(spt.curve.points.size(), 2u);
  // Points are (value, depth): the SPT converted from qc 10 at 1 ft is near 1.71, and the second
  // point sits at depth 2.
  EXPECT_NEAR(static_cast<double>(spt.curve.points[0].first), 1.71, 0.005);
  EXPECT_EQ(spt.curve.points[1].second, 2);
  // The project keeps Qc whatever graph was shown.
  ASSERT_EQ(tables.ConePoints().size(), 2u);
  EXPECT_EQ(tables.ConePoints()[1].qc, 20);

  // A stress factor of 1000 scales the stored qc: point 0 goes from 10 to 10000, and ConePoints
  // later shows 20000 for the second row.
  Type(dialog.StressFactor, "1000");
  const TCptGraphResult qc = dialog.Graph(CptGraph::Qc);
  ASSERT_TRUE(qc.shown);
  EXPECT_EQ(qc.curve.points[0].first, 10000);

  // A failed read leaves the points as they were.
  dialog.FileName = "bad.txt";
  dialog.Columns.SetText("2");
  dialog.HeaderLines.SetText("0");
  const TCptGraphResult bad = dialog.Graph(CptGraph::Su);
  EXPECT_FALSE(bad.shown);
  EXPECT_EQ(bad.message, "There was an error reading the input CPT file.");
  EXPECT_EQ(bad.detail, "Error on Line 2 Item 1\nThe depth is less than the depth on the line before.\nFound: \"0.5\"");
  // The value is still 20000 from the scaled read, not taken from the bad file.
  EXPECT_EQ(tables.ConePoints()[1].qc, 20000);
  dialog.FileName = "none.txt";
  EXPECT_EQ(dialog.Graph(CptGraph::Qc).message, "File none.txt does not exists");

  // The file name and column count typed since Fill are committed even though the last graph
  // failed.
  EXPECT_TRUE(dialog.Commit().changed);
  EXPECT_EQ(project.CptReadingsFile, "none.txt");
  EXPECT_EQ(project.CptColumns, 2);
  // A new dialog starts with Ua 1.
  TDlgInputMotionModel again(context);
  again.Fill();
  EXPECT_EQ(again.StressFactor.Number(), 1);
  again.HeaderLines.SetText("2.5");
  const TCommitResult refused = again.Commit();
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(refused.message, "Entry must be an integer.");
}

TEST_F(ConeData, StoredCountsOutsideTheRangesAreNotRefusedUntilEdited) {
  // A new project's counts are 0: data lines and columns are below their ranges.
  TDlgInputMotionModel dialog(context);
  dialog.Fill();
  const TCommitResult untouched = dialog.Commit();
  EXPECT_TRUE(untouched.accepted) << untouched.message;
  EXPECT_FALSE(untouched.changed);
  dialog.Columns.SetText("1");
  // Once columns is edited to 1, the range check applies, and the project keeps its stored 0.
  const TCommitResult refused = dialog.Commit();
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(refused.message, "Entry must be greater than or equal to 2");
  EXPECT_EQ(project.CptColumns, 0);
  // The data lines' check is kept for the read itself.
  dialog.Columns.SetText("0");
  dialog.FileName = "cpt.txt";
  EXPECT_EQ(dialog.Graph(CptGraph::Qc).message, "Entry must be greater than or equal to 2");
}

TEST_F(ConeData, FieldFilesGiveTheirOwnColumnsAndAnAgsTestIsChosenFromTheList) {
  // A new SI project: its counts of 0 are below the layout's ranges, which a
  // GEF or AGS4 file does not use.
  project.SetUnitSystem(2);
  const std::filesystem::path data = std::filesystem::path(KORVA_SOURCE_DIR) / "tests/app/project/data";
  std::filesystem::copy_file(data / "several-tests.ags", folder_ / "field.ags");
  project.CptReadingsFile = "field.ags";
  TDlgInputMotionModel dialog(context);
  dialog.Fill();
  EXPECT_EQ(dialog.Format(), ConeFileFormat::Ags);
  // For an AGS file every layout field is disabled, as the format carries its own columns.
  for (const TDataEdit* field : {&dialog.DataLines, &dialog.HeaderLines, &dialog.Columns, &dialog.StressFactor})
    EXPECT_FALSE(field->Enabled());
  ASSERT_EQ(dialog.Tests.size(), 3u);
  EXPECT_EQ(dialog.Tests[2].Text(), "CPT02:1  1 to 4 m");

  const TCptGraphResult unchosen = dialog.Graph(CptGraph::Qc);
  EXPECT_FALSE(unchosen.shown);
  EXPECT_EQ(unchosen.message, "The file holds 3 cone penetration tests: choose one in the list.");
  EXPECT_EQ(unchosen.detail, "CPT01:1  0.5 to 1 m\nCPT01:2  0.2 to 0.4 m\nCPT02:1  1 to 4 m");

  // Choosing the third entry names test CPT02:1, which the commit then stores in CptTest.
  dialog.Test = dialog.Tests[2].Choice();
  const TCptGraphResult su = dialog.Graph(CptGraph::Su);
  ASSERT_TRUE(su.shown) << su.message << su.detail;
  EXPECT_EQ(su.summary,
            "3 points, depth 1 to 4 m, qc 6000 to 8000 kPa\n1 row skipped, on line 17: no depth or cone resistance");
  // Su = Qc / 15: 6000 kPa gives 400 kPa; the project keeps Qc.
  EXPECT_EQ(su.curve.points[0], std::make_pair(400.0L, 1.0L));
  // Row 1 holds qc 7100 kPa, inside the summary's range of 6000 to 8000.
  EXPECT_EQ(tables.ConePoints()[1].qc, 7100);
  const TCommitResult committed = dialog.Commit();
  EXPECT_TRUE(committed.accepted) << committed.message;
  EXPECT_TRUE(committed.changed);
  EXPECT_EQ(project.CptTest, "CPT02:1");

  // A GEF file reads without a choice; a file of columns enables the layout again.
  std::filesystem::copy_file(data / "corrected-depth.gef", folder_ / "field.gef");
  dialog.FileName = "field.gef";
  dialog.TakeFormat();
  // ReadTests after TakeFormat refreshes the list; a GEF file yields none, so no choice is needed.
  dialog.ReadTests();
  EXPECT_TRUE(dialog.Tests.empty());
  EXPECT_EQ(dialog.Graph(CptGraph::Qc).summary,
            "3 points, depth 1.5 to 1.53 m, qc 800 to 1000 kPa\n"
            "predrill depth 1.50 m (#MEASUREMENTVAR 13): already in the depths, not added");
  dialog.FileName = "cpt.txt";
  dialog.TakeFormat();
  EXPECT_TRUE(dialog.Columns.Enabled());
}

} // namespace
} // namespace korva
