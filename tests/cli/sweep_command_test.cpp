// korva sweep: a grid of project variants in memory.
#include <charconv>
#include <filesystem>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "cli/program.h"
#include "model/method_names.h"
#include "options.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// from_chars reads the longest number at the start of the text. On failure v stays 0, so an empty
// CSV cell reads as 0.
double number(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// Gives the unedited clay example project as text; each expected run edits this text.
std::string clayProject() { return test::readFile(KORVA_SOURCE_DIR "/examples/clay-pipe-english/clay-pipe-english.kv6d"); }

// Replaces only the first occurrence of from and records a test failure when it is absent. Callers
// whose patterns could match an earlier line must order their edits so each one meets its own line
// first.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// The sweep's rows of one case against a run of the project text.
void expectRowsOfRun(const std::vector<std::vector<std::string>>& rows, size_t first, const std::string& project) {
  // The rows from index first must follow the run's methods in order, one row each. Column 4 holds
  // the status, 5 the method code, and 6 to 9 the depth, skin friction, end bearing and capacity
  // of the method's last row at the tip. number() compares them exactly, so the CSV must print
  // values that read back to the same double.
  const auto run = test::runProjectText(project);
  ASSERT_EQ(run.status, kRunCompleted);
  ASSERT_LE(first + run.result.methods.size(), rows.size());
  for (size_t m = 0; m < run.result.methods.size(); ++m) {
    const auto& row = rows[first + m];
    const CapacityRow& tip = run.result.methods[m].rows.back();
    EXPECT_EQ(row[4], "completed");
    EXPECT_EQ(row[5], methodName(run.result.methods[m].code).code);
    EXPECT_EQ(number(row[6]), tip.depth);
    EXPECT_EQ(number(row[7]), tip.skinFriction);
    EXPECT_EQ(number(row[8]), tip.endBearing);
    EXPECT_EQ(number(row[9]), tip.capacity);
  }
}

TEST(SweepCommand, DiametersAndLengthsEqualRunsOfEditedFiles) {
  const fs::path dir = test::copyOfExamples();
  const auto run = test::runProgram(dir, "sweep clay-pipe-english.kv6d --diameter 18,24,30 --length 50,60 --out grid.csv");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto rows = test::csvRows(test::readFile(dir / "grid.csv"));
  // 3 diameters × 2 lengths give 6 cases of 4 rows, one per method, plus the header: 25 rows.
  ASSERT_EQ(rows.size(), 1 + 3 * 2 * 4u);
  EXPECT_EQ(rows[0][0], "diameter_in");
  EXPECT_EQ(rows[0][9], "capacity_kip");
  // The section line of the clay example. Each case writes its diameter pair in place of "24 22.5"
  // and its length in place of "60". Cases run diameter outer and length inner, as the sweep
  // writes them.
  const std::string section = "0  0 24 22.5 29000000 60 0";
  size_t row = 1;
  for (const char* d : {"18 16.5", "24 22.5", "30 28.5"}) {
    for (const char* length : {"50", "60"}) {
      expectRowsOfRun(rows, row, replaced(clayProject(), section, std::string("0  0 ") + d + " 29000000 " + length + " 0"));
      row += 4;
    }
  }
  fs::remove_all(dir);
}

// A factor of 1 and a shift of 0 give one case. With --jobs 2 as well, its four rows must equal
// the unedited project's.
TEST(SweepCommand, NeutralFactorsEqualThePlainRun) {
  const fs::path dir = test::copyOfExamples();
  const auto run = test::runProgram(dir, "sweep clay-pipe-english.kv6d --su-factor 1 --phi-shift 0 --jobs 2 --out grid.csv");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto rows = test::csvRows(test::readFile(dir / "grid.csv"));
  ASSERT_EQ(rows.size(), 5u);
  expectRowsOfRun(rows, 1, clayProject());
  fs::remove_all(dir);
}

// --su-factor 2 must equal the project with the two strength numbers of each clay row doubled, for
// example 3000 and 1500 becoming 6000 and 3000.
TEST(SweepCommand, ShearStrengthFactorEqualsAnEditedFile) {
  const fs::path dir = test::copyOfExamples();
  const auto run = test::runProgram(dir, "sweep clay-pipe-english.kv6d --su-factor 2 --out grid.csv");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto rows = test::csvRows(test::readFile(dir / "grid.csv"));
  std::string doubled = clayProject();
  // The strengths of the four clay rows (psf), doubled; each replacement finds its row first.
  for (const auto& [from, to] : {std::pair{"0 0 3000 1500 1.5", "0 0 6000 3000 1.5"},
                                 std::pair{"0 0 2000 1000 1.5", "0 0 4000 2000 1.5"},
                                 std::pair{"0 0 2000 1000 1 20", "0 0 4000 2000 1 20"},
                                 std::pair{"0 0 1000 500 1 20", "0 0 2000 1000 1 20"}})
    doubled = replaced(doubled, from, to);
  expectRowsOfRun(rows, 1, doubled);
  fs::remove_all(dir);
}

// A shift of 2 adds 2 to the friction angle of each of the four sand rows: 30 becomes 32 and 35
// becomes 37.
TEST(SweepCommand, FrictionAngleShiftEqualsAnEditedFile) {
  const fs::path dir = test::copyOfExamples();
  const auto run = test::runProgram(dir, "sweep sand-pipe-si.kv6d --phi-shift 2 --out grid.csv");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto rows = test::csvRows(test::readFile(dir / "grid.csv"));
  std::string shifted = test::readFile(KORVA_SOURCE_DIR "/examples/sand-pipe-si/sand-pipe-si.kv6d");
  for (const auto& [from, to] : {std::pair{"0.0 1 0.8 9 30 20", "0.0 1 0.8 9 32 20"},
                                 std::pair{"8 1 0.8 9 30 20", "8 1 0.8 9 32 20"},
                                 std::pair{"8 1 0.8 10 35 40", "8 1 0.8 10 37 40"},
                                 std::pair{"30 1 0.8 10 35 40", "30 1 0.8 10 37 40"}})
    shifted = replaced(shifted, from, to);
  expectRowsOfRun(rows, 1, shifted);
  fs::remove_all(dir);
}

TEST(SweepCommand, BadListsAndGrids) {
  const fs::path dir = test::copyOfExamples();
  // Bad lists, ranges, values, options and grids exit with 2. The grid case has 1000 lengths × 101
  // diameters = 101000 cases, above the limit of 100000. A missing project or an unwritable output
  // exits with 1.
  const test::Refusal cases[] = {
      {"sweep clay-pipe-english.kv6d --diameter 1,,2 --out g.csv", 2, "option '--diameter': expected numbers"},
      {"sweep clay-pipe-english.kv6d --length 5:1:1 --out g.csv", 2, "a range must not end below its start"},
      {"sweep clay-pipe-english.kv6d --length 1:5:0 --out g.csv", 2, "the step of a range must be positive"},
      {"sweep clay-pipe-english.kv6d --length a:b:c --out g.csv", 2, "three numbers"},
      {"sweep clay-pipe-english.kv6d --diameter -24 --out g.csv", 2, "option '--diameter': the value -24"},
      {"sweep clay-pipe-english.kv6d --length -1:1:1 --out g.csv", 2, "option '--length'"},
      {"sweep clay-pipe-english.kv6d --length 1:1000:1 --diameter 1:101:1 --out g.csv", 2,
       "the grid has 101000 cases, more than the 100000"},
      {"sweep clay-pipe-english.kv6d --diameter 24", 2, "'sweep' needs --out FILE.csv"},
      {"sweep clay-pipe-english.kv6d --width 3 --out g.csv", 2, "unknown option '--width'"},
      {"sweep fhwa-hpile-english.kv6d --diameter 12 --out g.csv", 2, "noncircular pile"},
      {"sweep missing.kv6d --out g.csv", 1, "Cannot open the project data file 'missing.kv6d'"},
      {"sweep clay-pipe-english.kv6d --out /no/such/folder/g.csv", 1, "cannot write '/no/such/folder/g.csv'"},
  };
  // After every refusal the output g.csv must not exist, so a refused sweep never leaves a partial
  // table.
  for (const test::Refusal& c : cases) {
    test::expectRefusal(dir, c);
    EXPECT_FALSE(fs::exists(dir / "g.csv")) << c.arguments;
  }
  fs::remove_all(dir);
}

TEST(SweepCommand, StoppedCaseGivesItsRowWithTheMessage) {
  const fs::path dir = test::copyOfExamples();
  // Both cases stop and the exit code is 1. Diameter 1 fails the section check, while diameter 24
  // at length 100 stops inside the computation. Each stopped row keeps the case's diameter,
  // length, factor and shift, leaves the six result columns empty, and ends with the message; the
  // header line is skipped by find('\n') + 1.
  const auto run = test::runProgram(dir, "sweep clay-pipe-english.kv6d --diameter 1,24 --length 100 --out g.csv");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(test::readFile(dir / "g.csv").substr(test::readFile(dir / "g.csv").find('\n') + 1),
            "1,100,1,0,stopped,,,,,,the outside diameter is not larger than the wall thickness\n"
            "24,100,1,0,stopped,,,,,,COMPUTATION DOES NOT PROCEED BECAUSE NO SOILINFORMATION WAS PROVIDED AT THE "
            "DEPTH      80.00 FT.\n");
  fs::remove_all(dir);
}

// A shift that carries a friction angle out of the sand's range, and a
// factor that carries a strength out of its field's, stop their cases with
// why: rows of numbers for them would be numbers of no soil.
TEST(SweepCommand, ParametersOutOfTheValidRangeStopTheirCases) {
  const fs::path dir = test::copyOfExamples();
  // A shift of -40 takes the angle 30 to -10, below the lower bound of 5. The message contains
  // commas, so the CSV cell is quoted.
  const auto run = test::runProgram(dir, "sweep sand-pipe-si.kv6d --phi-shift -40 --out g.csv");
  EXPECT_EQ(run.exitCode, 1);
  const std::string sand = test::readFile(dir / "g.csv");
  EXPECT_EQ(sand.substr(sand.find('\n') + 1),
            "610,20,1,-40,stopped,,,,,,\"the project data file, record 10 (soil row 1), friction angle 30: shifted by "
            "-40 it is -10; a friction angle must be between 5 and 50.\"\n");
  // 3000 lb/ft2 x 5000 = 15,000,000 lb/ft2, beyond the 10,000,000 a strength takes.
  const auto clay = test::runProgram(dir, "sweep clay-pipe-english.kv6d --su-factor 1,5000 --out c.csv");
  EXPECT_EQ(clay.exitCode, 1);
  const std::string rows = test::readFile(dir / "c.csv");
  // The list 1,5000 gives two cases. Factor 1 completes with its method rows, while factor 5000
  // stops on clay row 4, whose strength becomes 15000000.
  EXPECT_NE(rows.find("24,60,1,0,completed,api,"), std::string::npos) << rows;
  EXPECT_NE(rows.find(",stopped,,,,,,\"the project data file, record 10 (soil row 4), undrained shear strength "
                      "15000000: Entry must be between 0 and 10000000.\""),
            std::string::npos)
      << rows;
  fs::remove_all(dir);
}

// Ranges are start:end:step and end with the last value not past end: 1:2:0.3 stops at 1.9 because
// 2.2 passes 2. Refused are empty items, two or four parts, a descending range, a zero or negative
// step, non-finite values, hex, and 1:1e9:1e-9, which would give about 1e18 values.
TEST(ValueList, ListsAndRanges) {
  EXPECT_EQ(cli::parseValueList("1,2.5,-3").values, (std::vector<double>{1, 2.5, -3}));
  EXPECT_EQ(cli::parseValueList("0.9:1.1:0.1").values, (std::vector<double>{0.9, 1.0, 1.1}));
  EXPECT_EQ(cli::parseValueList("1:2:0.3").values, (std::vector<double>{1, 1.3, 1.6, 1.9}));
  EXPECT_EQ(cli::parseValueList("-2:2:2").values, (std::vector<double>{-2, 0, 2}));
  EXPECT_EQ(cli::parseValueList("5:5:1").values, (std::vector<double>{5}));
  for (const char* bad : {"", ",", "1,", ",1", "1,,2", "x", "1:2", "1:2:3:4", "5:1:1", "1:5:0", "1:5:-1", "nan", "inf",
                          "1e999", "0x10", "1:1e9:1e-9"})
    EXPECT_FALSE(cli::parseValueList(bad).error.empty()) << bad;
}

} // namespace
} // namespace korva
