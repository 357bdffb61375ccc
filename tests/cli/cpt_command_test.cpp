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
  std::string Readings(const std::string& name, const std::string& text) {
    test::WriteBytes(folder_ / name, text);
    return (folder_ / name).string();
  }
  fs::path folder_;
  std::string si_, english_;
};

TEST_F(CptCommand, WritesTheConePointsAsConeResistance) {
  const std::string readings = Readings("s.csv", "Depth,qc\r\nm,MPa\r\n1.0,2.5\r\n2.5,3.0\r\n");
  const std::string before = test::Bytes(si_);
  const Result r = runDoor({"cpt", readings, si_, "--header", "2", "--lines", "2", "--columns", "2", "--ua", "1000"});
  EXPECT_EQ(r.status, 0) << r.err;
  const fs::path cone = folder_ / "sand-pipe-si.cpt";
  EXPECT_EQ(r.out, cone.string() + "\n2 points, depth 1 to 2.5 m, qc 2500 to 3000 kPa\n");
  EXPECT_EQ(test::Bytes(cone), " 2 2\r\n  1.00E+00  2.50E+03\r\n  2.50E+00  3.00E+03\r\n");
  EXPECT_EQ(test::Bytes(si_), before); // the project data file is not touched

  // English: Qc in ksf, written in lb/ft2 as the analysis reads it.
  const std::string ksf = Readings("e.txt", "10\t10\n20\t12.5\n");
  EXPECT_EQ(runDoor({"cpt", ksf, english_, "--header", "0", "--lines", "2", "--columns", "2"}).status, 0);
  EXPECT_EQ(test::Bytes(folder_ / "clay-pipe-english.cpt"), " 1 2\r\n  1.00E+01  1.00E+04\r\n  2.00E+01  1.25E+04\r\n");
}

TEST_F(CptCommand, AReadingErrorLeavesTheConeFileAsItWas) {
  const fs::path cone = folder_ / "sand-pipe-si.cpt";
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
  EXPECT_EQ(missing.err, "korva: File " + (folder_ / "none.txt").string() + " does not exists\n");
  EXPECT_EQ(test::Bytes(cone), " 2 0\r\n");
}

TEST_F(CptCommand, OptionsTakeWhatTheDialogsFieldsTake) {
  const std::string readings = Readings("s.txt", "1 2\n2 3\n");
  struct Case {
    std::vector<std::string> options;
    std::string why;
  };
  const Case cases[] = {
      {{"--header", "0", "--lines", "2", "--columns", "1"}, "--columns 1: Entry must be greater than or equal to 2"},
      {{"--header", "2.5", "--lines", "2", "--columns", "2"}, "--header 2.5: Entry must be an integer."},
      {{"--header", "abc", "--lines", "2", "--columns", "2"}, "--header abc: Entry must be a valid integer."},
      {{"--header", "0", "--lines", "2"}, "'cpt' needs --header, --lines and --columns"},
      {{"--header", "0", "--lines", "2", "--columns", "2", "--depth", "3"}, "unknown option '--depth'"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"cpt", readings, si_};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Result r = runDoor(args);
    EXPECT_EQ(r.status, 2) << c.why;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "korva: " + c.why);
  }
  EXPECT_FALSE(fs::exists(folder_ / "sand-pipe-si.cpt"));
}

} // namespace
} // namespace korva
