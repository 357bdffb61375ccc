// The window program's project against the engine's input check: what stops
// its Run, and what its save refuses to write.
#include "app/project/project_input_check.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "project_fixture.h"
#include "support/run_project.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// An example as the window program holds it after opening it.
struct Opened : test::ProjectWithTables {
  TProgramData& project = data;
  explicit Opened(const std::string& name) {
    project.Load((test::ExamplesFolder() / name / (name + ".kv6d")).string(), true);
  }
};

TEST(ProjectInputCheck, AnExampleRunsAndANewProjectDoesNot) {
  Opened example("clay-pipe-english");
  EXPECT_EQ(CheckForRun(SavedTexts(example.project)).FirstMessage(), "");
  // Every dimension of a new project is 0: it saves, but does not run.
  test::ProjectWithTables fresh;
  EXPECT_EQ(CheckForSave(SavedTexts(fresh.data)).FirstMessage(), "");
  const TInputCheck run = CheckForRun(SavedTexts(fresh.data));
  EXPECT_EQ(run.FirstMessage(), "NewKORVA.kv6d, record 5 (pile section), outside diameter 0: Entry must be greater than 0.");
  EXPECT_EQ(run.problems.front().field, InputField::OutsideDiameter);
}

// The taper test of Run holds for every pile type and method: the timber
// pile of 12 in and 50 ft with 1 degree narrows to 12 - 2 x 600 x tan(0.01745)
// < 0 at its tip; arctan(6 / 600) / 0.01745 = 0.573 degrees at most. In SI,
// 305 mm and 15 m give arctan(152.5 / 15000) / 0.01745 = 0.583.
TEST(ProjectInputCheck, TheTaperKeepsATipForEveryPileTypeAndMethod) {
  const struct { int pileType, fhwa, unitSystem; long double diameter, length, angle; const char* largest; } cases[] = {
      {2, 1, 1, 12, 50, 1, "0.573"}, {7, 1, 1, 12, 50, 1, "0.573"},  {2, 0, 1, 12, 50, 1, "0.573"},
      {1, 1, 1, 12, 50, 1, "0.573"}, {2, 1, 2, 305, 15, 1, "0.583"}, {2, 1, 1, 12, 50, 0.5L, nullptr},
  };
  for (const auto& c : cases) {
    Opened example(c.unitSystem == 1 ? "clay-pipe-english" : "sand-pipe-si");
    TProgramData& p = example.project;
    p.PileType = c.pileType;
    p.MethodFlags[1] = c.fhwa;
    p.OutsideDiameter = c.diameter;
    p.InsideDiameter = 0;
    p.PileLength = c.length;
    p.TaperAngle = c.angle;
    const TInputCheck check = CheckForRun(SavedTexts(p));
    const std::string taper = check.problems.empty() ? "" : check.problems.front().message;
    if (!c.largest) {
      EXPECT_EQ(taper, "") << c.pileType;
      continue;
    }
    EXPECT_EQ(taper, "record 7 (options), taper angle 1: Taper angle is large since it generates a negative diameter "
                     "at tip of pile. Taper angle should be smaller than " +
                         std::string(c.largest) + " degrees. Please check input data")
        << c.pileType << " " << c.fhwa;
  }
}

// The save writes nothing its readers would refuse: a value beyond the range
// of a double, or outside its field's range.
TEST(ProjectInputCheck, TheSaveRefusesWhatTheFilesCannotHold) {
  const fs::path folder = test::freshFolder();
  const struct { void (*spoil)(TProgramData&); std::string message; } cases[] = {
      {[](TProgramData& p) { p.ElasticModulus = 1e400L; },
       "The project is not saved: pile.kv6d, record 5 (pile section): expected a number for the elastic modulus, "
       "found '1E400'"},
      {[](TProgramData& p) { p.PrintIncrement = 600; },
       "The project is not saved: pile.kv6d, record 4 (control integers), print increment 600: Entry must be between "
       "1 and 500."},
      {[](TProgramData& p) { p.Tables().ConePoints() = {{10, -5}}; },
       "The project is not saved: pile.cpt, record 2 (cone point 1), cone resistance -5000: Entry must be between 0 "
       "and 10000000."},
  };
  for (const auto& c : cases) {
    Opened example("clay-pipe-english");
    example.project.FileName = (folder / "pile.kv6d").string();
    c.spoil(example.project);
    const TSaveReport report = example.project.Save();
    EXPECT_FALSE(report.saved);
    EXPECT_EQ(report.message, c.message);
    EXPECT_TRUE(fs::is_empty(folder)) << "nothing is written";
  }
  fs::remove_all(folder);
}

} // namespace
} // namespace korva
