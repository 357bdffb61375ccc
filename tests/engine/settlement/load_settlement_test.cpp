/*
 * Runs LoadSettlementSection and VerificationCurveSection into string streams and checks, line by
 * line, the fixed-width text they write to the report, the plot and the console. settlementSection
 * and verificationSection each run one section with new streams and a new result, then split the
 * report and plot into lines so tests can index exact rows and count records. Expected headings
 * are built from blanks() and literal text, so each column width shows as a count. Piles, soils
 * and capacities come from the settlement fixtures.
 */
#include "settlement/load_settlement.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/report/captured_lines.h"
#include "engine/settlement/settlement_fixtures.h"

namespace korva {
namespace {

using test::splitLines;

// Leading spaces for the fixed columns, so an expected line shows its widths as numbers.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The console is kept as one string because tests only search it for a message, while report and
// plot are compared by line.
struct Written {
  int status;
  std::vector<std::string> report, plot;
  std::string console;
};

// Every call makes new streams and a new LoadTransferResult, so nothing carries from one test to
// the next; the result is thrown away and only the written text is checked.
Written settlementSection(const ProjectInput& input, const Profile& profile, const CapacityProfile& capacity) {
  std::ostringstream report, plot, console;
  LoadTransferResult result;
  const int status = LoadSettlementSection(input, profile, capacity, report, plot, console, result);
  return {status, splitLines(report.str()), splitLines(plot.str()), console.str()};
}

Written verificationSection(const ProjectInput& input, const Profile& profile, const CapacityProfile& capacity) {
  std::ostringstream report, plot, console;
  LoadTransferResult result;
  const int status = VerificationCurveSection(input, profile, capacity, report, plot, console, result);
  return {status, splitLines(report.str()), splitLines(plot.str()), console.str()};
}

// Both sections frame their banner with this row and print the same t-z heading.
const std::string kStars = blanks(16) + "*************************************************";
const std::string kTzHeading = blanks(8) + "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT";

// The callers pad each unit label to three characters, such as "M. ", so English and SI heading
// lines keep the same width.
std::string tzUnits(const char* depth, const char* transfer, const char* movement) {
  return blanks(11) + "NO." + blanks(6) + "POINTS" + blanks(8) + depth + blanks(14) + transfer + blanks(13) + movement;
}

// The hand-worked pile (see settlement_solver_test): three API clay curves
// with tmax = 4.420960 psi at 0, 120.3 and 239.5 in; two elements.
TEST(LoadSettlementSection, EnglishReportLayout) {
  const Written w = settlementSection(test::handPile(), test::uniformClay(), test::handCapacity());
  ASSERT_EQ(w.status, 0);
  EXPECT_EQ(w.console, "");
  // 85 lines: 17 opening lines, 3 curves of one header and 10 points (33), 6 tip-table heading
  // lines and 10 tip points, 10 settlement heading lines and 9 rows.
  ASSERT_EQ(w.report.size(), 85u);
  const std::vector<std::string> opening = {
      "",
      "",
      blanks(12) + "AN ASTERISK WILL BE PLACED IN THE END-BEARING COLUMN",
      blanks(12) + "IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION",
      blanks(12) + "OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.",
      "",
      "",
      "",
      kStars,
      blanks(16) + "* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *",
      blanks(16) + "* CURVES FOR AXIAL LOADING                      *",
      kStars,
      "",
      "",
      kTzHeading,
      tzUnits("FT.", "PSI", "IN."),
      "",
      // Curve 1 at depth 0; its points: (0, 0), then 0.3 * 4.420960 = 1.326288 psi at 0.0016 * 12 = 0.0192 in.
      blanks(8) + "    1" + "         10" + "      0.0000E+00",
      blanks(40) + "       0.0000E+00" + "      0.0000E+00",
      blanks(40) + "       0.1326E+01" + "      0.1920E-01",
  };
  EXPECT_EQ(std::vector<std::string>(w.report.begin(), w.report.begin() + 20), opening);
  // Point 6: tmax at 0.01 * 12 = 0.12 in. Curve 3 at 239.5 in = 19.9583 ft.
  EXPECT_EQ(w.report[23], blanks(40) + "       0.4421E+01" + "      0.1200E+00");
  // Each curve takes 11 lines, so the headers sit at 17, 28 and 39, and point 6 of curve 1 is 17 +
  // 6 = 23.
  EXPECT_EQ(w.report[39], blanks(8) + "    3" + "         10" + "      0.1996E+02");

  const std::vector<std::string> tipTable = {
      "", "", "",
      blanks(8) + "TIP   LOAD" + blanks(8) + "TIP MOVEMENT",
      blanks(12) + "KIP" + blanks(15) + "IN.",
      "",
      "        0.0000E+00         0.0000E+00",
      // 0.0625 * 50 kips at 0.0005 * 12 in.
      "        0.3125E+01         0.6000E-02",
  };
  EXPECT_EQ(std::vector<std::string>(w.report.begin() + 50, w.report.begin() + 58), tipTable);
  // Qp = 50 kips at 0.2 * 12 = 2.4 in.
  EXPECT_EQ(w.report[65], "        0.5000E+02         0.2400E+01");

  const std::vector<std::string> settlementHead = {
      "", "", "",
      blanks(22) + "LOAD VERSUS SETTLEMENT CURVE",
      blanks(22) + "****************************",
      "", "", "",
      blanks(8) + "TOP  LOAD     TOP MOVEMENT       TIP  LOAD " + blanks(5) + "TIP MOVEMENT",
      blanks(11) + "KIP" + blanks(13) + "IN." + blanks(14) + "KIP" + blanks(12) + "IN.",
  };
  EXPECT_EQ(std::vector<std::string>(w.report.begin() + 66, w.report.begin() + 76), settlementHead);
  // Row 8 (tip movement 1 in): 64.91358 kips, 1.0022365 in, 46.91358 kips, 1 in.
  EXPECT_EQ(w.report[83], "       0.6491E+02      0.1002E+01      0.4691E+02      0.1000E+01");
}

TEST(LoadSettlementSection, EnglishPlotRecords) {
  const Written w = settlementSection(test::handPile(), test::uniformClay(), test::handCapacity());
  // Count, 3 curves of 11 records, 9 x 2 element records, 9 load-settlement records.
  ASSERT_EQ(w.plot.size(), 1u + 33u + 18u + 9u);
  // The plot opens with the curve count alone, then the same curve lines as the report, without
  // headings.
  EXPECT_EQ(w.plot[0], "3");
  EXPECT_EQ(w.plot[1], blanks(8) + "    1" + "         10" + "      0.0000E+00");
  EXPECT_EQ(w.plot[3], blanks(40) + "       0.1326E+01" + "      0.1920E-01");
  // Tip movement 1 in: element 1 at 7.5 ft carries 51.414 kips and moves 1.00049 in;
  // element 2 at 2.5 ft carries 60.414 kips and moves 1.00161 in.
  EXPECT_EQ(w.plot[34 + 14], "    0.750E+01    0.514E+02    0.100E+01");
  // Element records start at 34 (after 1 + 33), grouped by tip-movement row with the tip element
  // first: row 8 uses 34 + 7 * 2 and the next, printed with three-digit mantissas.
  EXPECT_EQ(w.plot[34 + 15], "    0.250E+01    0.604E+02    0.100E+01");
  // The load-settlement records start at 1 + 33 + 18 = 52 and repeat the report's rows exactly.
  EXPECT_EQ(w.plot[52 + 7], "       0.6491E+02      0.1002E+01      0.4691E+02      0.1000E+01");
}

TEST(LoadSettlementSection, ElevenElementsForFiftyOneRowsPrintedEveryFifth) {
  ProjectInput input = test::handPile();
  input.totalLength = 50;
  input.printIncrement = 5;
  const Written w = settlementSection(input, test::soilProfile({{0, 2, 0}, {60, 2, 0}}),
                                      test::capacityProfile(51, 1, [](real d) { return 2 * d; }, 80));
  // The single clay interval still gives 3 curves (33 records); the element records grow to 9 rows
  // of 11.
  ASSERT_EQ(w.plot.size(), 1u + 33u + 9u * 11u + 9u);
  // The first element's midpoint: 50 - 25 / 11 = 47.727 ft.
  EXPECT_EQ(w.plot[34].substr(0, 13), "    0.477E+02");
}

TEST(LoadSettlementSection, SiLabelsAndStickUpNoteOnTheConsoleOnly) {
  ProjectInput input = test::handPile();
  input.unitSystem = 2;
  input.outsideDiameter = 300;
  input.totalLength = 10;
  input.stickupLength = 2;
  input.constantArea = 0.07;
  input.elasticModulus = 2e8;
  const Written w = settlementSection(input, test::uniformClay(), test::handCapacity());
  ASSERT_EQ(w.status, 0);
  EXPECT_EQ(w.report[15], tzUnits("M. ", "KPA", "M. "));
  // Six curves: three on the 2 m stick-up and three in the clay.
  EXPECT_EQ(w.plot[0], "6");
  EXPECT_EQ(test::countOf(w.report, blanks(12) + "KN." + blanks(15) + "M. "), 1);
  // The last row is one 17-character column and three 16-character ones, the widths of the English
  // row above.
  EXPECT_EQ(w.report.back().size(), 17u + 3 * 16u);
  EXPECT_EQ(test::countOf(w.report,
                          blanks(11) + "KN." + blanks(13) + "M. " + blanks(14) + "KN." + blanks(12) + "M. "),
            1);
  // The stick-up note goes to the console, and the report check below proves it never reaches the
  // report.
  EXPECT_NE(w.console.find("stick-up of 2.00 m"), std::string::npos);
  for (const std::string& line : w.report) EXPECT_EQ(line.find("stick-up"), std::string::npos);
}

TEST(LoadSettlementSection, MoreThanNinetyCurvesWritesNothing) {
  // 32 points one foot apart: 31 intervals of 3 curves = 93 curves.
  Profile profile;
  // nPoints is incremented before use, so points fill 1 to 32 as in soilProfile.
  for (int i = 0; i < 32; ++i) {
    profile.point[++profile.nPoints].depth = i;
    profile.point[profile.nPoints].soilType = 2;
  }
  const Written w = settlementSection(test::handPile(), profile, test::handCapacity());
  // The curve count is checked before anything is written: status 1 with an empty report and plot,
  // and only the console names the count.
  EXPECT_EQ(w.status, 1);
  EXPECT_TRUE(w.report.empty());
  EXPECT_TRUE(w.plot.empty());
  EXPECT_NE(w.console.find("93 t-z curves"), std::string::npos);
}

TEST(VerificationCurveSection, SiCurvesAtTheUserDepths) {
  // SI, OD 500 mm, PSL 1 m, depths 2 and 4 m in clay: printed at 3 and 5 m.
  // Friction 2 kN/m everywhere: tmax = 2 / (0.5 * 3.1416) = 1.2732 kPa;
  // API clay point 6 is tmax at 0.01 * 0.5 = 0.005 m.
  ProjectInput input = test::handPile();
  input.unitSystem = 2;
  input.outsideDiameter = 500;
  input.stickupLength = 1;
  // The switch and the depth count select the user depths; without them the section writes
  // nothing, as the last test shows.
  input.extraTzSwitch = 1;
  input.nExtraTzDepths = 2;
  input.extraTzDepths[0] = 2;
  input.extraTzDepths[1] = 4;
  const Written w = verificationSection(input, test::uniformClay(), test::handCapacity());
  ASSERT_EQ(w.status, 0);
  const std::vector<std::string> head = {
      "",
      "",
      kStars,
      blanks(16) + "* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *",
      blanks(16) + "* (t-z) CURVES FOR VERIFICATION                 *",
      kStars,
      "",
      "",
      kTzHeading,
      tzUnits("M. ", "KPA", "M. "),
      "",
      blanks(8) + "    1" + "         10" + "      0.3000E+01",
  };
  // 11 heading lines (head without its last entry) and 2 curves of 11 lines each.
  ASSERT_EQ(w.report.size(), head.size() - 1 + 2 * 11);
  EXPECT_EQ(std::vector<std::string>(w.report.begin(), w.report.begin() + 12), head);
  EXPECT_EQ(w.report[17], blanks(40) + "       0.1273E+01" + "      0.5000E-02");
  EXPECT_EQ(w.report[22], blanks(8) + "    2" + "         10" + "      0.5000E+01");
  ASSERT_EQ(w.plot.size(), 1u + 22u);
  EXPECT_EQ(w.plot[0], "2");
  // The plot repeats the report's curve lines after its count, so curve 2's header is plot record
  // 1 + 11.
  EXPECT_EQ(w.plot[12], w.report[22]);
  EXPECT_EQ(w.console, "");
}

TEST(VerificationCurveSection, NoDepthsNothingWritten) {
  const Written w = verificationSection(test::handPile(), test::uniformClay(), test::handCapacity());
  // No user depths is not a failure: status stays 0 and neither stream gets any text.
  EXPECT_EQ(w.status, 0);
  EXPECT_TRUE(w.report.empty());
  EXPECT_TRUE(w.plot.empty());
}

} // namespace
} // namespace korva
