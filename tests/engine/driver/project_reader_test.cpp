/*
 * Tests readProjectFile on edits of the shared English clay project. It checks the values and
 * conversions applied while reading, the free format accepted, the optional records at the end,
 * and InputError messages that name the file, record and field. read joins the line vector, by
 * default with CRLF ends, and parses it as pile.kv6d; readError returns the thrown message, or "no
 * error". Values that the input check refuses are kept as read, so range checks belong to that
 * check and not to the reader.
 */
#include "driver/project_reader.h"

#include <sstream>

#include <gtest/gtest.h>

#include "model/input_error.h"
#include "model/method_numbers.h"
#include "support/project_text.h"

namespace korva {
namespace {

using test::englishClayProject;
using test::joinLines;

// end lets a test read the same lines with LF ends.
ProjectInput read(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::istringstream in(joinLines(lines, end));
  return readProjectFile(in, "pile.kv6d");
}

std::string readError(const std::string& text) {
  std::istringstream in(text);
  try {
    readProjectFile(in, "pile.kv6d");
  } catch (const InputError& e) {
    return e.what();
  }
  return "no error";
}

TEST(ProjectReader, ReadsEnglishClayWithTheConversionsOfReading) {
  ProjectInput p = read(englishClayProject());
  // The title comes back at exactly 72 characters.
  EXPECT_EQ(p.title.substr(0, 13), "Open-ended st");
  EXPECT_EQ(p.title.size(), 72u);
  EXPECT_EQ(p.unitSystem, 1);
  EXPECT_EQ(p.nSoilPoints, 4);
  EXPECT_DOUBLE_EQ(p.outsideDiameter, 24);
  EXPECT_DOUBLE_EQ(p.insideDiameter, 22.5);
  EXPECT_DOUBLE_EQ(p.totalLength, 60);
  // No lower end section: the whole pile, with the pile's inside diameter.
  EXPECT_DOUBLE_EQ(p.enhancedLength, 60 - 1.0e-7);
  EXPECT_DOUBLE_EQ(p.enhancedInsideDiameter, 22.5);
  // methodFlags is indexed from 0, so index 3 holds flag 4 of record 8.
  EXPECT_EQ(p.methodFlags[3], 1);
  const SoilPoint& bottom = p.soil[3];
  EXPECT_DOUBLE_EQ(bottom.depth, 80);
  EXPECT_EQ(bottom.soilType, 2);
  EXPECT_DOUBLE_EQ(bottom.su, 3.0);          // 3000 psf
  EXPECT_DOUBLE_EQ(bottom.suRemolded, 1.5);  // 1500 psf
  EXPECT_DOUBLE_EQ(bottom.nSpt, 1.5);        // the yield stress ratio of a clay row
  // The bottom row has no friction or bearing limit: fMax holds kNoLimit and both unlimited flags
  // are set.
  EXPECT_DOUBLE_EQ(bottom.fMax, kNoLimit);
  EXPECT_TRUE(bottom.unlimitedFriction);
  EXPECT_TRUE(bottom.unlimitedBearing);
  EXPECT_EQ(p.sectionOption, 0);
  EXPECT_EQ(p.nSectionRows, 2);
  EXPECT_DOUBLE_EQ(p.sectionDistance[1], 60);
}

TEST(ProjectReader, SandRowMovesItsBlowCountAndKeepsItUnscaled) {
  auto lines = englishClayProject();
  // Line B's fourth value holds the blow count in a sand row. The reader moves 25 into nSpt
  // unchanged, while fMax 1500 and qMax 40000 are divided by 1000 to give 1.5 and 40; a clay row's
  // nSpt holds its yield stress ratio instead.
  lines[test::kFirstSoilLine] = "0.0 1 0.8 60 32 20";
  lines[test::kFirstSoilLine + 1] = "1500 40000 0.0 25 0.0 0.0 0 0 0 1 1";
  ProjectInput p = read(lines);
  const SoilPoint& s = p.soil[0];
  EXPECT_EQ(s.soilType, 1);
  EXPECT_DOUBLE_EQ(s.nSpt, 25);
  EXPECT_DOUBLE_EQ(s.suRemolded, 0);
  EXPECT_DOUBLE_EQ(s.fMax, 1.5);
  EXPECT_DOUBLE_EQ(s.qMax, 40);
  EXPECT_FALSE(s.unlimitedFriction);
}

TEST(ProjectReader, NoncircularPileUsesTheEquivalentDiameter) {
  auto lines = englishClayProject();
  // A perimeter above 0 makes the pile noncircular: 31.416 / 3.1416 gives an outside diameter of
  // 10, and the entered tip area and diameter are kept. The tip area is also stored divided by 144
  // (144 becomes 1.0), and the inside diameter is 0.
  lines[test::kSectionLine] = "31.416 144 14 0 29000000 60 0";
  ProjectInput p = read(lines);
  EXPECT_NEAR(p.outsideDiameter, 10, 1e-12);  // 31.416 / 3.1416
  EXPECT_DOUBLE_EQ(p.insideDiameter, 0);
  EXPECT_DOUBLE_EQ(p.tipAreaNc, 1.0);         // 144 in2
  EXPECT_DOUBLE_EQ(p.tipAreaEntered, 144);
  EXPECT_DOUBLE_EQ(p.outsideDiameterEntered, 14);
}

TEST(ProjectReader, FreeFormatRecords) {
  const ProjectInput reference = read(englishClayProject());
  // LF line ends, commas, a record split over two lines, extra values on a line.
  auto lines = englishClayProject();
  // Record 5 is split, with four values on its line and the rest on an inserted line that carries
  // two extra values, 99 and 98.
  lines[test::kSectionLine] = "0,0,24,22.5";
  lines.insert(lines.begin() + test::kSectionLine + 1, "29000000  60 0 99 98");
  ProjectInput p = read(lines, "\n");
  EXPECT_DOUBLE_EQ(p.insideDiameter, reference.insideDiameter);
  EXPECT_DOUBLE_EQ(p.totalLength, reference.totalLength);
  // The stick-up of 0 is the seventh value on the second line; the surplus values are dropped and
  // the later records still read as in the reference.
  EXPECT_DOUBLE_EQ(p.stickupLength, 0);
  EXPECT_DOUBLE_EQ(p.soil[3].su, reference.soil[3].su);
  EXPECT_EQ(p.criticalDepthOption, reference.criticalDepthOption);
}

TEST(ProjectReader, AByteOrderMarkBeforeTheTitleIsSkipped) {
  const ProjectInput reference = read(englishClayProject());
  auto lines = englishClayProject();
  // A byte order mark placed before the title line.
  lines[0] = "\xEF\xBB\xBF" + lines[0];
  const ProjectInput p = read(lines);
  EXPECT_EQ(p.title, reference.title);
  EXPECT_EQ(p.unitSystem, 1);
}

TEST(ProjectReader, ValuesTheInputCheckRefusesAreReadAsTheyAre) {
  // Soil type 7, a negative limit and a negative end-section length reach
  // the input check unchanged, rather than as clay, no limit and none.
  auto lines = englishClayProject();
  // Soil type 7, negative limits and a negative end-section length, all refused later by the input
  // check.
  lines[test::kFirstSoilLine] = "0.0 7 0.0 50 0.0 0.0";
  lines[test::kFirstSoilLine + 1] = "-5 -7 1000 500 1 20 0 0 0 1 1";
  lines[test::kEndSectionLine] = "-3 0";
  const ProjectInput p = read(lines);
  EXPECT_EQ(p.soil[0].soilType, 7);
  // The negative limits are divided by 1000 like valid ones (-5 becomes -0.005) and do not mean no
  // limit; -3 becomes the enhanced length directly.
  EXPECT_DOUBLE_EQ(p.soil[0].fMax, -0.005);
  EXPECT_DOUBLE_EQ(p.soil[0].qMax, -0.007);
  EXPECT_FALSE(p.soil[0].unlimitedFriction);
  EXPECT_DOUBLE_EQ(p.enhancedLength, -3);
}

TEST(ProjectReader, OptionalRecords) {
  auto lines = englishClayProject();
  // Extra t-z depths present, and a section header with the count alone.
  lines[test::kExtraTzLine] = "1";
  lines.insert(lines.begin() + test::kExtraTzLine + 1, {"2", "10.5", "20"});
  // The header's position moves by the three inserted lines; it now holds the row count alone.
  lines[test::kSectionHeaderLine + 3] = "2";
  ProjectInput p = read(lines);
  EXPECT_EQ(p.nExtraTzDepths, 2);
  EXPECT_DOUBLE_EQ(p.extraTzDepths[0], 10.5);
  EXPECT_EQ(p.sectionOption, 2);  // two rows and no option given
  EXPECT_EQ(p.criticalDepthOption, 0);
}

// Record 19 follows the critical depth in files that select the Unified
// method or change its parameters; without it (blank lines do not count)
// the method is off with its defaults.
TEST(ProjectReader, UnifiedMethodRecordWhenPresent) {
  // Each case appends lines after record 18 and gives the flag and the two parameters expected;
  // when the record is absent these are 0, 29 and 1.
  struct Case {
    const char* what;
    std::vector<std::string> after; // lines after record 18
    int flag;
    real interfaceAngle, clayFactor;
  };
  const Case cases[] = {
      {"absent", {}, 0, 29, 1},
      {"blank lines only", {"", "  "}, 0, 29, 1},
      {"selected", {"1 29 1"}, 1, 29, 1},
      {"off with other parameters, after a blank line", {"", "0 31.5 0.8"}, 0, 31.5, 0.8},
  };
  for (const Case& c : cases) {
    auto lines = englishClayProject();
    // Record 18 must be the last line, so the appended lines follow it directly.
    ASSERT_EQ(lines.size(), test::kCriticalDepthLine + 1u);
    lines.insert(lines.end(), c.after.begin(), c.after.end());
    const ProjectInput p = read(lines);
    // Method code n has its flag at index n - 1.
    EXPECT_EQ(p.methodSelected(kCodeUnified), c.flag == 1) << c.what;
    EXPECT_EQ(p.methodFlags[kCodeUnified - 1], c.flag) << c.what;
    EXPECT_DOUBLE_EQ(p.unifiedInterfaceAngle, c.interfaceAngle) << c.what;
    EXPECT_DOUBLE_EQ(p.unifiedClayFactor, c.clayFactor) << c.what;
  }
  auto lines = englishClayProject();
  // A bad value in record 19 is reported under that record once the record is present.
  lines.push_back("1 abc 1");
  EXPECT_EQ(readError(joinLines(lines)), "pile.kv6d, record 19 (Unified CPT-based method): expected a number for the "
                                         "interface friction angle of sand, found 'abc'");
  // With only two values, reading hits the end of the file while looking for the third, which the
  // message names.
  lines.back() = "1 29";
  EXPECT_EQ(readError(joinLines(lines)),
            "pile.kv6d, record 19 (Unified CPT-based method): the file ends before the clay factor Fst");
}

TEST(ProjectReader, ErrorsNameTheFileRecordAndField) {
  struct Case { std::string text; std::string message; };
  // Builds the project with one line replaced.
  auto bad = [](int line, const std::string& record) {
    auto lines = englishClayProject();
    lines[static_cast<size_t>(line)] = record;
    return joinLines(lines);
  };
  auto truncated = englishClayProject();
  // Cut to 12 lines, the file ends inside soil row 2, at the first value of line B.
  truncated.resize(12);
  const Case cases[] = {
      {bad(test::kFirstSoilLine + 4, "40 2 0.0 abc 0.0 0.0"),
       "pile.kv6d, record 10 (soil row 3, line A): expected a number for the unit weight, found 'abc'"},
      {"", "pile.kv6d, record 1: the file ends before the title line"},
      {joinLines(truncated), "pile.kv6d, record 10 (soil row 2, line B): the file ends before the maximum unit side friction"},
      {bad(test::kControlLine, "1 1 4000000000"),
       "pile.kv6d, record 4 (control integers): the number of soil rows 4000000000 is out of range"},
      {bad(test::kControlLine, "1 1 0"),
       "pile.kv6d, record 4 (control integers): the number of soil rows must lie between 2 and 80, found 0"},
      {bad(test::kControlLine, "1 1 81"),
       "pile.kv6d, record 4 (control integers): the number of soil rows must lie between 2 and 80, found 81"},
      {bad(test::kOptionsLine, "0 1 1.5 0 4 0 0"),
       "pile.kv6d, record 7 (options): expected a whole number for the pile type, found '1.5'"},
      {bad(test::kSectionHeaderLine, "101 2"),
       "pile.kv6d, record 16 (cross-section table header): the number of cross-section rows must lie between 0 and 100, found 101"},
      {bad(test::kFirstSoilLine, "0.0 2.5 0.0 50 0.0 0.0"),
       "pile.kv6d, record 10 (soil row 1, line A): expected a whole number for the soil type, found '2.5'"},
      // A comma between digits on a line whose values blanks part.
      {bad(test::kLoadingLine, "1 0,8"),
       "pile.kv6d, record 14 (loading), line 19, item 2: 0,8 looks like a decimal comma; KORVA reads '.' as the "
       "decimal point"},
      {bad(test::kSectionLine, "0  0 24 22.5 29000000 60 2000,5"),
       "pile.kv6d, record 5 (pile section), line 5, item 7: 2000,5 looks like a decimal comma; KORVA reads '.' as "
       "the decimal point"},
      {bad(test::kSectionLine, "0 0 24 22.5 1e999 60 0"),
       "pile.kv6d, record 5 (pile section): expected a number for the elastic modulus, found '1e999'"},
  };
  // Each case must throw, and the whole message is compared.
  for (const auto& c : cases) EXPECT_EQ(readError(c.text), c.message);
}

} // namespace
} // namespace korva
