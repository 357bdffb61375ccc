// korva cpt: cone readings into the project's cone data file.
#include <gtest/gtest.h>

#include <sstream>

#include "../app/project/project_fixture.h"
#include "door.h"
#include "program.h"
#include "support/run_project.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

using Result = test::DoorRun;
using test::runDoor;

// Each test gets a fresh folder holding copies of two example projects, one SI and one English, so
// the cone data files written or refused here never touch the examples themselves. si_ and
// english_ hold the copies' paths. TearDown removes the whole folder, which is why no test cleans
// up after itself.
class CptCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::freshFolder();
    for (const char* name : {"sand-pipe-si", "clay-pipe-english"}) {
      const fs::path source = test::ExamplesFolder() / name / (std::string(name) + ".kv6d");
      fs::copy_file(source, folder_ / source.filename());
    }
    si_ = (folder_ / "sand-pipe-si.kv6d").string();
    english_ = (folder_ / "clay-pipe-english.kv6d").string();
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Writes the text under the given name in the test folder and returns its path. A later call
  // with the same name overwrites the file, and the refused-values loop relies on that when it
  // reuses "r.txt" for every case.
  std::string Readings(const std::string& name, const std::string& text) {
    test::WriteBytes(folder_ / name, text);
    return (folder_ / name).string();
  }
  // A copy of a field file of the project tests' data, under another name when given.
  std::string FieldFile(const std::string& name, const std::string& as = {}) {
    // std::filesystem::copy_file with default options fails when the target already exists, so
    // each name or alias may be used only once per test. The alias also lets a case test a name
    // whose extension does not show the format, such as "bh7.txt" or the upper-case "CPT.GEF".
    const fs::path copy = folder_ / (as.empty() ? name : as);
    fs::copy_file(fs::path(KORVA_SOURCE_DIR) / "tests/app/project/data" / name, copy);
    return copy.string();
  }
  fs::path folder_;
  std::string si_, english_;
};

TEST_F(CptCommand, WritesTheConePointsAsConeResistance) {
  // Two header rows (title and units) come before two rows of depth and qc in MPa; --ua 1000
  // scales qc, so 2.5 and 3.0 MPa become the 2500 and 3000 kPa of the summary line.
  const std::string readings = Readings("s.csv", "Depth,qc\r\nm,MPa\r\n1.0,2.5\r\n2.5,3.0\r\n");
  const std::string before = test::Bytes(si_);
  const Result r = runDoor({"cpt", readings, si_, "--header", "2", "--lines", "2", "--columns", "2", "--ua", "1000"});
  EXPECT_EQ(r.status, 0) << r.err;
  const fs::path cone = folder_ / "sand-pipe-si.cpt";
  // Standard output is the cone data file's path, which is the project's path with the .cpt
  // extension, followed by a one-line summary of the points.
  EXPECT_EQ(r.out, cone.string() + "\n2 points, depth 1 to 2.5 m, qc 2500 to 3000 kPa\n");
  // The first header number is the unit system code, 2 here and 1 for the English project below,
  // and the second is the point count. Each point is written on a CRLF line in exponent form.
  EXPECT_EQ(test::Bytes(cone), " 2 2\r\n  1.00E+00  2.50E+03\r\n  2.50E+00  3.00E+03\r\n");
  EXPECT_EQ(test::Bytes(si_), before); // the project data file is not touched

  // English: Qc in ksf, written in lb/ft2 as the analysis reads it.
  const std::string ksf = Readings("e.txt", "10\t10\n20\t12.5\n");
  // With no --ua given, qc 10 and 12.5 ksf come out as 1.00E+04 and 1.25E+04 lb/ft2, a factor of
  // 1000.
  EXPECT_EQ(runDoor({"cpt", ksf, english_, "--header", "0", "--lines", "2", "--columns", "2"}).status, 0);
  EXPECT_EQ(test::Bytes(folder_ / "clay-pipe-english.cpt"), " 1 2\r\n  1.00E+01  1.00E+04\r\n  2.00E+01  1.25E+04\r\n");
}

TEST_F(CptCommand, AReadingErrorLeavesTheConeFileAsItWas) {
  const fs::path cone = folder_ / "sand-pipe-si.cpt";
  // A sentinel cone file: after each failed import it must still hold exactly these bytes.
  test::WriteBytes(cone, " 2 0\r\n");
  const std::string readings = Readings("bad.txt", "1 2\n2 x\n");
  const Result r = runDoor({"cpt", readings, si_, "--header", "0", "--lines", "2", "--columns", "2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "korva: There was an error reading the input CPT file.\n" + readings +
                       ": Error on Line 2 Item 2\nA floating point number was expected but not found.\nFound: \"x\"\n");
  EXPECT_EQ(test::Bytes(cone), " 2 0\r\n");

  const Result missing = runDoor({"cpt", (folder_ / "none.txt").string(), si_, "--header", "0", "--lines", "2",
                               "--columns", "2"});
  EXPECT_EQ(missing.status, 1);
  // A missing input file is also status 1, with the message text expected exactly as written.
  EXPECT_EQ(missing.err, "korva: File " + (folder_ / "none.txt").string() + " does not exists\n");
  EXPECT_EQ(test::Bytes(cone), " 2 0\r\n");
}

// Readings the cone data file cannot hold: a cone resistance below 0, a
// value beyond the range of a double (1E+300 x Ua 1E+100 is written
// 1.00E+400, which no reader takes). Nothing is written.
TEST_F(CptCommand, ValuesTheConeFileCannotHoldAreRefused) {
  const fs::path cone = folder_ / "sand-pipe-si.cpt";
  test::WriteBytes(cone, " 2 0\r\n");
  // Each case gives readings, a Ua factor and the whole expected message. Record 1 is the header,
  // so cone point 2 is record 3.
  const struct { const char* readings; const char* ua; std::string message; } cases[] = {
      {"1 2\n2 -3\n", "1",
       "korva: the cone data file is not written: sand-pipe-si.cpt, record 3 (cone point 2), cone resistance -3: "
       "Entry must be between 0 and 10000000.\n"},
      {"1 2\n2 1E300\n", "1E100",
       "korva: the cone data file is not written: sand-pipe-si.cpt, record 3 (cone point 2): expected a number for "
       "the cone resistance, found '1.00E+400'\n"},
  };
  for (const auto& c : cases) {
    const std::string readings = Readings("r.txt", c.readings);
    const Result r =
        runDoor({"cpt", readings, si_, "--header", "0", "--lines", "2", "--columns", "2", "--ua", c.ua});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.message);
    // Checked inside the loop, so the sentinel must survive every refused case, not just the last
    // one.
    EXPECT_EQ(test::Bytes(cone), " 2 0\r\n");
  }
}

TEST_F(CptCommand, OptionsTakeWhatTheDialogsFieldsTake) {
  const std::string readings = Readings("s.txt", "1 2\n2 3\n");
  const std::string gef = FieldFile("column-order.gef");
  // file names the input to pass; left empty, the test uses the plain columns file from Readings.
  struct Case {
    std::vector<std::string> options;
    std::string why;
    std::string file = {}; // the columns file when empty
  };
  // The first five cases use the columns file; the rest pass a GEF file. For a GEF file the column
  // options are refused, while "--format columns" forces the columns reader, which then demands
  // all three layout options.
  const Case cases[] = {
      {{"--header", "0", "--lines", "2", "--columns", "1"}, "--columns 1: Entry must be greater than or equal to 2"},
      {{"--header", "2.5", "--lines", "2", "--columns", "2"}, "--header 2.5: Entry must be an integer."},
      {{"--header", "abc", "--lines", "2", "--columns", "2"}, "--header abc: Entry must be a valid integer."},
      {{"--header", "0", "--lines", "2"}, "'cpt' needs --header, --lines and --columns"},
      {{"--header", "0", "--lines", "2", "--columns", "2", "--depth", "3"}, "unknown option '--depth'"},
      // A GEF or AGS4 file gives its own columns and units.
      {{"--ua", "1000"},
       "--header, --lines, --columns and --ua are for a file of columns: GEF and AGS4 files give their own columns "
       "and units",
       gef},
      {{"--hole", "CPT01"}, "--hole names a test of an AGS4 file", gef},
      {{"--format", "xml"}, "unknown format 'xml': gef, ags or columns", gef},
      {{"--format"}, "--format needs a value", gef},
      {{"--format", "columns"}, "'cpt' needs --header, --lines and --columns", gef},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"cpt", c.file.empty() ? readings : c.file, si_};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Result r = runDoor(args);
    // Every case here is a usage error, so the status is 2, never the 1 of a reading error.
    EXPECT_EQ(r.status, 2) << c.why;
    // Only the first line of standard error is compared, against "korva: " followed by the
    // expected reason.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "korva: " + c.why);
  }
  // No refused option set may leave a cone data file behind.
  EXPECT_FALSE(fs::exists(folder_ / "sand-pipe-si.cpt"));
}

TEST_F(CptCommand, ImportsFieldFilesIntoEitherUnitSystem) {
  struct Case {
    std::string file;
    std::vector<std::string> options;
    bool english;
    // out excludes the path line, because the loop builds the cone data file's path itself.
    std::string out;  // after the cone data file's path
    std::string cone; // the cone data file, when checked
  };
  // English: 0.02 m / 0.3048 = 0.0656168 ft; 1250 kPa / 47.88026 = 26.1068 ksf = 2.61068E+04 lb/ft2.
  const Case cases[] = {
      {FieldFile("column-order.gef"), {}, false, "3 points, depth 0.02 to 0.06 m, qc 1250 to 3750 kPa\n",
       " 2 3\r\n  2.00E-02  1.25E+03\r\n  4.00E-02  2.50E+03\r\n  6.00E-02  3.75E+03\r\n"},
      {FieldFile("column-order.gef", "english.gef"), {}, true,
       "3 points, depth 0.0656168 to 0.19685 ft, qc 26.1068 to 78.3204 ksf\n",
       " 1 3\r\n  6.56168E-02  2.61068E+04\r\n  1.31234E-01  5.22136E+04\r\n  1.9685E-01  7.83204E+04\r\n"},
      // 0.5 m = 1.64042 ft, 1.5 m = 4.92126 ft; 2100 kPa = 43.8594 ksf, 4800 kPa = 100.25 ksf.
      {FieldFile("one-test.ags"), {}, true, "3 points, depth 1.64042 to 4.92126 ft, qc 43.8594 to 100.25 ksf\n", ""},
      {FieldFile("several-tests.ags"), {"--hole", "CPT02"}, false,
       "3 points, depth 1 to 4 m, qc 6000 to 8000 kPa\n1 row skipped, on line 17: no depth or cone resistance\n",
       " 2 3\r\n  1.00E+00  6.00E+03\r\n  2.00E+00  7.10E+03\r\n  4.00E+00  8.00E+03\r\n"},
      {FieldFile("corrected-resistance.ags", "bh7.txt"), {"--format", "ags"}, false,
       "2 points, depth 2 to 2.5 m, qc 1500 to 1750 kPa\n", ""},
      {FieldFile("void-values.gef", "CPT.GEF"), {}, false,
       "3 points, depth 0.1 to 0.5 m, qc 5000 to 8000 kPa\n"
       "2 rows skipped, the first on line 11: a void value in depth or cone resistance\n",
       ""},
  };
  // The project follows the case's unit system, and its cone data file's path is derived by
  // swapping the extension to .cpt.
  for (const Case& c : cases) {
    const std::string& project = c.english ? english_ : si_;
    std::vector<std::string> args{"cpt", c.file, project};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Result r = runDoor(args);
    EXPECT_EQ(r.status, 0) << c.file << r.err;
    const fs::path cone = fs::path(project).replace_extension(".cpt");
    // A successful import may still report skipped rows on standard output after the summary, as
    // the several-tests and void-values cases expect.
    EXPECT_EQ(r.out, cone.string() + "\n" + c.out) << c.file;
    // An empty cone string means only the summary line is checked for that case.
    if (!c.cone.empty()) {
      EXPECT_EQ(test::Bytes(cone), c.cone) << c.file;
    }
  }
}

TEST_F(CptCommand, SeveralTestsAreListedToChooseFrom) {
  const std::string ags = FieldFile("several-tests.ags");
  // With no --hole, the run lists every test as LOCA_ID:TESN with its depth range and exits 1. A
  // bare LOCA_ID narrows the list but still fails for CPT01, which holds two tests, while CPT01:2
  // picks exactly one and succeeds.
  const Result r = runDoor({"cpt", ags, si_});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "korva: " + ags +
                       ": The file holds 3 cone penetration tests; choose one with --hole LOCA_ID[:TESN]:\n"
                       "  CPT01:1  0.5 to 1 m\n  CPT01:2  0.2 to 0.4 m\n  CPT02:1  1 to 4 m\n");
  const Result two = runDoor({"cpt", ags, si_, "--hole", "CPT01"});
  EXPECT_EQ(two.status, 1);
  EXPECT_EQ(two.err, "korva: " + ags + ": The file holds 2 tests at CPT01; choose one with --hole LOCA_ID[:TESN]:\n"
                     "  CPT01:1  0.5 to 1 m\n  CPT01:2  0.2 to 0.4 m\n");
  // Neither ambiguous run may write the cone data file.
  EXPECT_FALSE(fs::exists(folder_ / "sand-pipe-si.cpt"));
  EXPECT_EQ(runDoor({"cpt", ags, si_, "--hole", "CPT01:2"}).status, 0);
}

TEST_F(CptCommand, ABadFieldFileLeavesTheConeFileAsItWas) {
  const fs::path cone = folder_ / "sand-pipe-si.cpt";
  test::WriteBytes(cone, " 2 0\r\n");
  // A GEF file cut off before its header ends, and an AGS4 file whose resistance is "-".
  const std::string gef = Readings("cut.gef", "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n");
  const std::string ags = Readings("bad.ags", "\"GROUP\",\"SCPT\"\n\"HEADING\",\"LOCA_ID\",\"SCPT_DPTH\",\"SCPT_RES\"\n"
                                              "\"UNIT\",\"\",\"m\",\"MN/m2\"\n\"DATA\",\"A\",\"0.5\",\"-\"\n");
  const std::pair<std::string, std::string> cases[] = {
      {gef, "Error on Line 2\nThe file ends before the end of its header (#EOH=)."},
      {ags, "Error on Line 4 Item 4\nThe value of SCPT_RES is not a number.\nFound: \"-\""},
  };
  for (const auto& [file, place] : cases) {
    const Result r = runDoor({"cpt", file, si_});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "korva: There was an error reading the input CPT file.\n" + file + ": " + place + "\n");
    EXPECT_EQ(test::Bytes(cone), " 2 0\r\n");
  }
  // Nothing half-written beside it.
  std::size_t files = 0;
  // directory_iterator does not descend into subfolders. A sixth entry would mean something was
  // left beside the files, such as a temporary file.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++files;
  EXPECT_EQ(files, 5u); // two projects, the cone data file and the two field files
}

TEST_F(CptCommand, TheOffshoreExampleRunsFromItsFieldFile) {
  // The example's cone data come from the AGS4 file beside it: imported,
  // they give its cone data file byte for byte, and the same run.
  const fs::path example = test::ExamplesFolder() / "offshore-pipe-si";
  fs::copy_file(example / "offshore-pipe-si.kv6d", folder_ / "offshore-pipe-si.kv6d");
  // The field file is read straight from the examples folder; only the project is copied into the
  // test folder.
  const Result r = runDoor({"cpt", (example / "offshore-pipe-si.ags").string(),
                            (folder_ / "offshore-pipe-si.kv6d").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, (folder_ / "offshore-pipe-si.cpt").string() + "\n46 points, depth 0 to 45 m, qc 900 to 26000 kPa\n");
  const std::string imported = test::Bytes(folder_ / "offshore-pipe-si.cpt");
  EXPECT_EQ(imported, test::Bytes(example / "offshore-pipe-si.cpt"));
  const std::string project = test::Bytes(example / "offshore-pipe-si.kv6d");
  // The project is run once with the imported cone data and once with the example's own. The two
  // reports are compared after test::withoutFolderLine, and the plot data are compared whole.
  const test::RunOutput run = test::runProjectText(project, imported);
  EXPECT_EQ(run.status, 0) << run.console;
  const test::RunOutput original = test::runProjectText(project, test::Bytes(example / "offshore-pipe-si.cpt"));
  EXPECT_TRUE(test::withoutFolderLine(run.report) == test::withoutFolderLine(original.report));
  EXPECT_TRUE(run.plot == original.plot);
}

} // namespace
} // namespace korva
