// The input check: each rule with its message, the ranges the files take,
// and a run that stops on the first problem with the message on its console
// and as its report's last lines.
#include "driver/input_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>

#include "driver/cone_reader.h"
#include "driver/project_reader.h"
#include "driver/run.h"
#include "support/project_text.h"
#include "support/run_project.h"

namespace korva {
namespace {

using test::englishClayProject;
using test::joinLines;

// Each soil row takes two lines, A and B, so line B of row 1 follows line A, and row n's line A is
// kFirstSoilLine + 2(n - 1).
constexpr int kSoilB = test::kFirstSoilLine + 1; // line B of soil row 1

// Parses the text as a project file; a reading error throws out of the test before any check runs.
std::unique_ptr<ProjectInput> readText(const std::string& text) {
  std::istringstream in(text);
  return std::make_unique<ProjectInput>(readProjectFile(in, "pile.kv6d"));
}

// The project with some records replaced (record index, new text).
std::string edited(std::initializer_list<std::pair<int, std::string>> changes) {
  auto lines = englishClayProject();
  // Indices are positions in englishClayProject's line vector. A replacement may hold several
  // CRLF-joined lines, which adds records to the text without shifting the other indices.
  for (const auto& [index, record] : changes) lines[static_cast<size_t>(index)] = record;
  return joinLines(lines);
}

// Runs the full check with an empty cone and keeps the messages in the order checkInput returns
// them; callers mostly compare only the first.
std::vector<std::string> messagesOf(const std::string& text, const RunOptions& options = {}) {
  std::vector<std::string> messages;
  for (const InputProblem& p : checkInput(*readText(text), ConeData{}, options)) messages.push_back(p.message);
  return messages;
}

TEST(InputCheck, TheProjectsOfTheExamplesAndTestsPass) {
  const std::filesystem::path root(KORVA_SOURCE_DIR);
  std::vector<std::filesystem::path> projects;
  // Gathers every project file from the examples, the test data and the bench folders.
  for (const char* folder : {"examples", "tests/engine/data", "bench/projects"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
      if (entry.path().extension() == ".kv6d") projects.push_back(entry.path());
  // At least eight projects, so a moved folder fails here instead of leaving the loop with nothing
  // to check.
  ASSERT_GE(projects.size(), 8u);
  for (const auto& path : projects) {
    ConeData cone;
    std::filesystem::path conePath = path;
    conePath.replace_extension(".cpt");
    // A cone file beside the project is read and checked with it; otherwise the check gets an
    // empty ConeData.
    if (std::filesystem::exists(conePath)) {
      std::istringstream coneText(test::readFile(conePath));
      cone = readConeFile(coneText, "pile.cpt");
    }
    const auto problems = checkInput(*readText(test::readFile(path)), cone);
    // The streamed front() is evaluated only when the expectation fails, which is when problems is
    // not empty.
    EXPECT_TRUE(problems.empty()) << path << ": " << problems.front().message;
  }
  // The unedited shared project must pass, so each case below fails because of its own edit alone.
  EXPECT_TRUE(messagesOf(joinLines(englishClayProject())).empty());
}

TEST(InputCheck, EachRuleNamesRecordFieldValueAndRange) {
  // Positions of the project's records in the line vector that edited() changes.
  constexpr int kControl = test::kControlLine, kSection = test::kSectionLine, kEnd = test::kEndSectionLine,
                kOptions = test::kOptionsLine, kFlags = test::kFlagsLine, kSoilA = test::kFirstSoilLine,
                kLoading = test::kLoadingLine, kPlug = test::kPlugLine, kBottom = test::kBottomLine,
                kCritical = test::kCriticalDepthLine;
  // Each case edits the passing project and gives the first message expected. A message names the
  // record number and title, the field and the value as parsed, so 1e308 prints back as 1e+308,
  // and then the rule. Some bounds depend on other fields: the inside diameter must stay below the
  // outside one, and the stick-up and zero-friction lengths below the total length. The tip and
  // constant areas must fit the outline, and the taper angle must keep the tip diameter positive.
  // Sand rows take angles of 0 or between 5 and 50, and blow counts that are whole numbers from 0
  // to 100.
  const struct {
    std::string text, message;
  } cases[] = {
      {edited({{kControl, "3 1 4"}}), "record 4 (control integers), unit system code 3: Entry must be between 1 and 2."},
      {edited({{kControl, "1 600 4"}}),
       "record 4 (control integers), print increment 600: Entry must be between 1 and 500."},
      {edited({{kSection, "0  0 0 0 29000000 60 0"}}),
       "record 5 (pile section), outside diameter 0: Entry must be greater than 0."},
      // A circular pile's outside diameter, a noncircular one's perimeter and
      // tip area: above 0, which otherwise stands for none.
      {edited({{kSection, "0  0 -24 0 29000000 60 0"}}),
       "record 5 (pile section), outside diameter -24: Entry must be greater than 0."},
      {edited({{kSection, "40  0 0 0 29000000 60 0"}}),
       "record 5 (pile section), tip area 0: Entry must be greater than 0."},
      // An H-pile is noncircular whatever its perimeter: without one the
      // engine would analyse the circle of its outside diameter.
      {edited({{kOptions, "0 1 6 0 4 0 0"}}),
       "record 5 (pile section), perimeter 0: Entry must be greater than 0."},
      {edited({{kSection, "0  0 24 24 29000000 60 0"}}),
       "record 5 (pile section), inside diameter 24: Entry must be smaller than the outside diameter 24."},
      {edited({{kSection, "0  0 24 22.5 0 60 0"}}),
       "record 5 (pile section), elastic modulus 0: Entry must be greater than 0 and at most 10000000000."},
      {edited({{kSection, "0  0 24 22.5 29000000 -60 0"}}),
       "record 5 (pile section), total pile length -60: Entry must be greater than 0."},
      {edited({{kSection, "0  0 24 22.5 29000000 60 1e308"}}),
       "record 5 (pile section), pile stick-up length 1e+308: Entry must be smaller than the total pile length 60."},
      // The circle of the 24 in outside diameter holds pi/4 x 24^2 = 452.389 in2.
      {edited({{kSection, "0  500 24 22.5 29000000 60 0"}}),
       "record 5 (pile section), tip area 500: Entry must be at most 452.389, the area within the pile's outline."},
      // A noncircular perimeter of 40 in encloses at most 40^2 / (4 pi) = 127.324 in2.
      {edited({{kSection, "40  130 0 0 29000000 60 0"}}),
       "record 5 (pile section), tip area 130: Entry must be at most 127.324, the area within the pile's outline."},
      {edited({{kEnd, "10 30"}}),
       "record 6 (lower end section), inside diameter of the lower end section 30: Entry must be smaller than the "
       "outside diameter 24."},
      {edited({{kEnd, "-3 0"}}),
       "record 6 (lower end section), length of the lower end section -3: Entry must be between 0 and 250000."},
      {edited({{kOptions, "70 1 1 0 4 0 0"}}),
       "record 7 (options), zero-friction length 70: Entry must be smaller than the total pile length 60."},
      {edited({{kOptions, "0 0 1 0 4 0 0"}}),
       "record 7 (options), computation increment 0: Entry must be between 1e-06 and 500."},
      {edited({{kOptions, "0 1 9 0 4 0 0"}}), "record 7 (options), pile type 9: Entry must be between 1 and 7."},
      // Any pile type: 24 - 2 x 720 x tan(0.01745) = -1.13 in at the tip;
      // the largest angle is arctan(12 / 720) / 0.01745 = 0.955 degrees.
      {edited({{kOptions, "0 1 1 1 4 0 0"}}),
       "record 7 (options), taper angle 1: Taper angle is large since it generates a negative diameter at tip of "
       "pile. Taper angle should be smaller than 0.955 degrees. Please check input data"},
      // The timber pile of 12 in and 50 ft: arctan(6 / 600) / 0.01745 = 0.573 degrees.
      {edited({{kSection, "0  0 12 0 1500000 50 0"}, {kOptions, "0 1 2 1 4 0 0"}, {kFlags, "0 0 0 1 0 0 0 0 0 "}}),
       "record 7 (options), taper angle 1: Taper angle is large since it generates a negative diameter at tip of "
       "pile. Taper angle should be smaller than 0.573 degrees. Please check input data"},
      {edited({{kOptions, "0 1 1 0 7 0 0"}}),
       "record 7 (options), load-transfer method 7: Entry must be between 1 and 5 without the offshore methods."},
      {edited({{kFlags, "0 0 0 2 0 0 0 0 0 "}}),
       "record 8 (capacity-method flags), flag 4 2: Entry must be between 0 and 1."},
      {edited({{kBottom, "80 1000"}}),
       "record 9 (profile bottom and constant area), constant cross-section area 1000: Entry must be at most "
       "452.389, the area within the pile's outline."},
      {edited({{kSoilA, "0.0 7 0.0 50 0.0 0.0"}}),
       "record 10 (soil row 1), soil type 7: Entry must be between 1 and 2."},
      {edited({{kSoilA + 2, "0 2 0.0 50 0.0 0.0"}}),
       "record 10 (soil row 2), depth 0: Entry must be greater than 0, the depth of the layer's top."},
      {edited({{kSoilA + 6, "40 2 0.0 55 0.0 0.0"}}),
       "record 10 (soil row 4), depth 40: Entry must be greater than 40, the bottom of the layer above."},
      {edited({{kSoilA, "0.0 2 0.0 -50 0.0 0.0"}}),
       "record 10 (soil row 1), unit weight -50: Entry must be greater than 0 and at most 1000."},
      {edited({{kSoilA, "0.0 2 0.0 0 0.0 0.0"}}),
       "record 10 (soil row 1), unit weight 0: Entry must be greater than 0 and at most 1000."},
      {edited({{kSoilB, "-5 0 1000 500 1 20 0 0 0 1 1"}}),
       "record 10 (soil row 1), maximum unit side friction -5: Entry must be greater than or equal to 0."},
      {edited({{kSoilB, "0 0 -1000 500 1 20 0 0 0 1 1"}}),
       "record 10 (soil row 1), undrained shear strength -1000: Entry must be between 0 and 10000000."},
      {edited({{kSoilB, "0 0 1000 500 -1 20 0 0 0 1 1"}}),
       "record 10 (soil row 1), yield stress ratio -1: Entry must be between 0 and 100."},
      {edited({{kSoilB, "0 0 1000 500 1 20 -5 0 0 1 1"}}),
       "record 10 (soil row 1), cone tip resistance -5: Entry must be between 0 and 10000000."},
      {edited({{kSoilB, "0 0 1000 500 1 20 0 0 0 11 1"}}),
       "record 10 (soil row 1), resistance factor on side friction 11: Entry must be between 0 and 10."},
      {edited({{kSoilA, "0.0 1 0.8 50 0 20"}, {kSoilB, "0 0 0.0 0 0.0 0.0 0 0 0 1 1"}}),
       "record 10 (soil row 1), friction angle 0: a sand row needs a friction angle or a blow count above 0."},
      {edited({{kSoilA, "0.0 1 0.8 50 95 20"}, {kSoilB, "0 0 0.0 0 0.0 0.0 0 0 0 1 1"}}),
       "record 10 (soil row 1), friction angle 95: Entry must be between 0 and 50."},
      {edited({{kSoilA, "0.0 1 0.8 50 3 20"}, {kSoilB, "0 0 0.0 0 0.0 0.0 0 0 0 1 1"}}),
       "record 10 (soil row 1), friction angle 3: Entry must be 0 (taken from the blow count) or between 5 and 50."},
      {edited({{kSoilA, "0.0 1 0.8 50 0 20"}, {kSoilB, "0 0 0.0 12.5 0.0 0.0 0 0 0 1 1"}}),
       "record 10 (soil row 1), blow count 12.5: Entry must be an integer."},
      {edited({{kSoilA, "0.0 1 0.8 50 0 20"}, {kSoilB, "0 0 0.0 101 0.0 0.0 0 0 0 1 1"}}),
       "record 10 (soil row 1), blow count 101: Entry must be between 0 and 100."},
      {edited({{test::kExtraTzLine, "1\r\n1\r\n1e6"}}),
       "record 13 (extra t-z depth 1), depth 1000000: Entry must be between 0 and 250000."},
      {edited({{kLoading, "1 0"}}),
       "record 14 (loading), reduction factor for tension loading 0: Entry must be between 0.001 and 10."},
      {edited({{kPlug, "0 3"}}), "record 15 (clay and plug options), plug option 3: Entry must be between 0 and 2."},
      {edited({{kCritical, "3 0"}}),
       "record 18 (critical depth), critical-depth option 3: Entry must be between 0 and 2."},
      {edited({{kCritical, "0 0\r\n0 29 2"}}),
       "record 19 (Unified CPT-based method), clay factor Fst 2: Entry must be between 0.2 and 1.5."},
  };
  // Only the first message is compared, since the check reports problems in record order and one
  // edit may break more than one rule.
  for (const auto& c : cases) {
    const auto messages = messagesOf(c.text);
    // ASSERT leaves the whole test, so an edit that passes hides the cases after it; the output
    // shows the message that was expected.
    ASSERT_FALSE(messages.empty()) << c.message;
    EXPECT_EQ(messages.front(), c.message);
  }
}

TEST(InputCheck, AStoredTaperKeepsPassingWhileTheTipStaysPositive) {
  // A steel pipe with 0.5 degrees: 24 - 1440 x tan(0.0087) = 11.4 in at the tip.
  EXPECT_TRUE(messagesOf(edited({{test::kOptionsLine, "0 1 1 0.5 4 0 0"}})).empty());
}

TEST(InputCheck, ConePointsAndTheirFile) {
  // The second point's resistance of -5 is below the range 0 to 10000000; the first point is in
  // range.
  std::istringstream coneText(" 1 2\r\n  1.00E+01  5.00E+03\r\n  2.00E+01  -5.00E+00\r\n");
  const ConeData cone = readConeFile(coneText, "pile.cpt");
  const auto problems = checkInput(*readText(joinLines(englishClayProject())), cone);
  // The project itself passes, so the only problem comes from the cone.
  ASSERT_EQ(problems.size(), 1u);
  // coneFile makes problemText use the cone file's name, and row 2 becomes record 3, after the
  // header line.
  EXPECT_TRUE(problems[0].coneFile);
  EXPECT_EQ(problems[0].field, InputField::ConeResistance);
  EXPECT_EQ(problems[0].row, 2);
  EXPECT_EQ(problemText(problems[0], "pile.kv6d", "pile.cpt"),
            "pile.cpt, record 3 (cone point 2), cone resistance -5: Entry must be between 0 and 10000000.");
}

TEST(InputCheck, ProblemsCarryTheirFieldAndRow) {
  // Line kFirstSoilLine + 4 is line A of soil row 3, with a negative unit weight; the control
  // record gets a print increment of 600.
  const auto text = edited({{test::kFirstSoilLine + 4, "40 2 0.0 -55 0.0 0.0"}, {test::kControlLine, "1 600 4"}});
  const auto problems = checkInput(*readText(text), ConeData{});
  // Problems follow the record order of the file, not the order of the edits, so the control
  // record comes first.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].field, InputField::PrintIncrement);
  // The control record has no row and gives 0; soil rows count from 1.
  EXPECT_EQ(problems[0].row, 0);
  EXPECT_EQ(problems[1].field, InputField::UnitWeight);
  EXPECT_EQ(problems[1].row, 3);
  EXPECT_FALSE(problems[1].coneFile);
}

TEST(InputCheck, TheFilesTakeWhatTheirRangesTakeADimensionOf0Included) {
  // A new project's zeros are saved; the analysis needs them above 0.
  const auto text = edited({{test::kSectionLine, "0  0 0 0 0 60 0"}});
  // checkFileRanges accepts what a file may hold, zero dimensions included, while checkInput also
  // applies the analysis limits that need them above 0.
  EXPECT_TRUE(checkFileRanges(*readText(text), ConeData{}).empty());
  EXPECT_FALSE(checkInput(*readText(text), ConeData{}).empty());
  // A print increment of 600 is outside the file range itself, so checkFileRanges reports it.
  const auto outOfRange = checkFileRanges(*readText(edited({{test::kControlLine, "1 600 4"}})), ConeData{});
  ASSERT_EQ(outOfRange.size(), 1u);
  EXPECT_EQ(outOfRange[0].field, InputField::PrintIncrement);
}

TEST(InputCheck, OneValueAgainstItsField) {
  // rangeProblem gives a message or nothing: 600 exceeds 500, 2.5 is not whole for the integer
  // pile type, and infinity is not finite.
  EXPECT_EQ(rangeProblem(InputField::PrintIncrement, 600), "Entry must be between 1 and 500.");
  EXPECT_EQ(rangeProblem(InputField::PileType, 2.5), "Entry must be an integer.");
  EXPECT_EQ(rangeProblem(InputField::UnitWeight, std::numeric_limits<double>::infinity()), "Entry must be a finite number.");
  // A unit weight of 0 is in the file range; only analysisRangeProblem requires it to be above 0.
  EXPECT_FALSE(rangeProblem(InputField::UnitWeight, 0));
  EXPECT_EQ(analysisRangeProblem(InputField::UnitWeight, 0), "Entry must be greater than 0 and at most 1000.");
  // A negative plasticity index stands for none entered.
  EXPECT_FALSE(analysisRangeProblem(InputField::PlasticityIndex, -1));
  EXPECT_EQ(analysisRangeProblem(InputField::PlasticityIndex, 1001), "Entry must be less than or equal to 1000.");
  // inputField returns a field's row in the table: the record it belongs to, its units code and
  // its bounds.
  const FieldRange& increment = inputField(InputField::Increment);
  EXPECT_EQ(increment.record, 7);
  EXPECT_STREQ(increment.units, "L2");
  EXPECT_EQ(increment.max, 500);
  // The table has exactly one entry per InputField, and ConeResistance is the last enumerator.
  EXPECT_EQ(inputFields().size(), static_cast<size_t>(InputField::ConeResistance) + 1);
}

TEST(InputCheck, AShiftedFrictionAngleStaysWithinTheSandsRange) {
  // A sand row with a friction angle of 30 and a blow count of 0.
  const auto text = edited({{test::kFirstSoilLine, "0.0 1 0.8 50 30 20"}, {kSoilB, "0 0 0.0 0 0.0 0.0 0 0 0 1 1"}});
  // The shift in RunOptions is added to each friction angle: +10 gives 40, which is within 5 to
  // 50; -40 gives -10, which is below it.
  EXPECT_TRUE(messagesOf(text, RunOptions{10}).empty());
  const auto messages = messagesOf(text, RunOptions{-40});
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(),
            "record 10 (soil row 1), friction angle 30: shifted by -40 it is -10; a friction angle must be between 5 "
            "and 50.");
}

// The shift also moves the angles the stresses derive from blow counts.
TEST(InputCheck, AShiftedAngleFromTheBlowCountStaysWithinTheSandsRange) {
  // The SI sand pipe example, whose sand rows are listed below as they appear in its file.
  std::string text = test::readFile(std::string(KORVA_SOURCE_DIR) + "/examples/sand-pipe-si/sand-pipe-si.kv6d");
  // Each row's second-to-last value, the friction angle, is set to 0 so that the angle comes from
  // the blow count.
  for (const char* row : {"0.0 1 0.8 9 30 20", "8 1 0.8 9 30 20", "8 1 0.8 10 35 40", "30 1 0.8 10 35 40"}) {
    std::string angle0 = row;
    // The inner rfind finds the blank before the last value and the outer one the blank before the
    // angle; the two digits after it, 30 or 35, become 0.
    angle0.replace(angle0.rfind(' ', angle0.rfind(' ') - 1) + 1, 2, "0");
    // Each row is replaced at its first occurrence in the text.
    text.replace(text.find(row), std::string(row).size(), angle0);
  }
  // With every angle set to 0 the input check passes; the shifted angle is caught only when the
  // analysis derives it for segment 1, and the run stops.
  const RunResult result = analyseInMemory(*readText(text), ConeData{}, RunOptions{-40});
  EXPECT_EQ(result.status, kRunStopped);
  // Segment 1, 0 to 0.5 m at 9 kN/m3: 4.5 kPa = 0.6527 psi at its bottom;
  // N = 10 + 2 x 0.25 / 8 = 10.0625 at its middle. The chart's 0 and 20 psi
  // curves give 38.05 and 32.025 there: 38.05 - (0.6527 / 20) x 6.025 = 37.853,
  // shifted -2.15.
  ASSERT_FALSE(result.messages.empty());
  // The stop message is the last one and names the segment by its depths in the project's units.
  EXPECT_EQ(result.messages.back(),
            "The friction angle of segment 1 (0.00 M. to 0.50 M.), shifted by -40, is -2.15; a friction angle must be "
            "between 5 and 50.");
  // Without a shift the same edited project runs to the end, so the stop comes from the shift
  // alone.
  EXPECT_EQ(analyseInMemory(*readText(text), ConeData{}, RunOptions{}).status, kRunCompleted);
}

// A run stops on the first problem with status 1, before the echo: the
// console and the report's last lines carry the same message.
TEST(InputCheck, ARunStopsOnTheFirstProblem) {
  const auto out = test::runProjectText(
      edited({{test::kFirstSoilLine, "0.0 2 0.0 -50 0.0 0.0"}, {test::kControlLine, "1 600 4"}}));
  EXPECT_EQ(out.status, kRunStopped);
  const std::string message =
      "pile.kv6d, record 4 (control integers), print increment 600: Entry must be between 1 and 500.\n";
  // The console message is prefixed with the project file's name.
  EXPECT_NE(out.console.find(message), std::string::npos) << out.console;
  // The soil row's unit-weight problem never appears, because the run stops at the first problem.
  EXPECT_EQ(out.console.find("unit weight"), std::string::npos);
  // The report ends with its heading, two blank lines and the same message as the console.
  EXPECT_TRUE(out.report.ends_with("09:03:07\n\n\n" + message)) << out.report;
  // The input echo is never written because the check runs before it.
  EXPECT_EQ(out.report.find("INPUT INFORMATION"), std::string::npos);
  // The result inside the output carries the same stopped status.
  EXPECT_EQ(out.result.status, kRunStopped);
}

} // namespace
} // namespace korva
