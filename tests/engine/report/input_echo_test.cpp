/*
 * Tests the report text that writeInputEcho writes for a ProjectInput. It captures the text in a
 * string stream, splits it into lines and compares them with expected lines. The fixture
 * constructor builds one baseline project, and gtest makes a fresh fixture for each TEST_F. Each
 * test changes a few fields and calls echo(), and every loop iteration sets each field its cases
 * vary. Blocks are checked by taking lines from a heading with linesFrom and comparing them with
 * an expected vector that starts with that heading, or by counting exact matches with countOf. The
 * last test covers the separate results banner.
 */
#include "report/input_echo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/report/captured_lines.h"

namespace korva {
namespace {

using test::countOf;
using test::linesFrom;
using test::splitLines;

// Ten-space left margin that the expected body lines start with.
const std::string k10(10, ' ');

// English steel pipe, OD 24 in, ID 23 in, 60 ft long, no lower end section,
// API RP 2A alone; sand over clay with every kind of limit mark.
class InputEcho : public ::testing::Test {
 protected:
  // Both the entered and working diameters are set because the echo prints the entered ones: the
  // unit and area tests change only outsideDiameterEntered and insideDiameterEntered and expect
  // the printed values to follow.
  InputEcho() {
    in.title = "PIER 4 TEST PILE";
    in.designer = "A. ENGINEER";
    in.jobNumber = "J-1407";
    in.unitSystem = 1;
    in.printIncrement = 1;
    in.outsideDiameterEntered = in.outsideDiameter = 24;
    in.insideDiameterEntered = in.insideDiameter = 23;
    in.elasticModulus = 29.0e6;
    in.totalLength = 60;
    in.stickupLength = 2;
    // Kept 1e-7 below totalLength so the enhanced end section block still prints, rounded to 60.00
    // FT.; making it equal to totalLength drops the block, as SteelPipeShowsEndSectionAndPlug
    // checks.
    in.enhancedLength = 60 - 1e-7;
    in.enhancedInsideDiameter = 23;
    in.increment = 1;
    in.pileType = 1;
    in.loadTransferMethod = 4;
    // Nine method switches with only the fourth on; selectOnly(4) in the tension case ties this
    // slot to the tension reduction line.
    in.methodFlags = {0, 0, 0, 1, 0, 0, 0, 0, 0};
    in.profileBottom = 80;
    in.nSoilPoints = 4;
    // depth, type, K, gamma, phi, Nq, fMax, qMax (ksf), su, suR, N or YSR, PI, qc, fUser, qUser (psf)
    in.soil[0] = sand(0, 15);
    in.soil[1] = sand(20, 25);
    // A kNoLimit value paired with the unlimited flag prints as 0.10E+08 followed by a * mark in
    // the limit table.
    in.soil[1].qMax = kNoLimit;
    in.soil[1].unlimitedBearing = true;
    // Only this point gets LRFD factors; the other points print 1.000 in the factor table.
    in.soil[1].lrfdFriction = 0.8;
    in.soil[1].lrfdBearing = 0.5;
    // Arguments are depth 20, gamma 50, su 1.5, suR 0.5, yield stress ratio 2, PI 30 and qc 40000
    // psf, which the offshore table prints as 0.400E+02.
    in.soil[2] = clay(20, 50, 1.5, 0.5, 2, 30, 40000);
    in.soil[2].qMax = kNoLimit;
    in.soil[2].unlimitedBearing = true;
    // User unit values are given in psf, so 1200 and 45000 print as 1.20 and 45.00 KSF.
    in.soil[2].fUser = 1200;
    in.soil[2].qUser = 45000;
    in.soil[3] = clay(80, 55, 2.5, 1.0, 1.5, 25.5, 50000);
    // A finite limit with no unlimited flag prints as 0.90E+01 with a blank in place of the mark.
    in.soil[3].qMax = 9;
  }

  // Sand with fixed K, weight, phi, Nq and limits; only depth and blow count vary, and the count
  // is stored in nSpt, which the offshore table prints as 15.00 and 25.00.
  static SoilPoint sand(real depth, real blowCount) {
    SoilPoint p;
    p.depth = depth;
    p.soilType = 1;
    p.k = 0.8;
    p.gammaEff = 120;
    p.phi = 30;
    p.nq = 20;
    p.fMax = 1.4;
    p.qMax = 100;
    p.nSpt = blowCount;
    p.qc = 60000;
    return p;
  }

  // Clay leaves k, phi and nq at their defaults, which print as 0.00 in the soil table, and sets
  // friction unlimited. The yield stress ratio goes into nSpt, the column the offshore table
  // labels YIELD STRESS RATIO for clay.
  static SoilPoint clay(real depth, real gamma, real su, real suR, real ysr, real pi, real qc) {
    SoilPoint p;
    p.depth = depth;
    p.soilType = 2;
    p.gammaEff = gamma;
    p.fMax = kNoLimit;
    p.unlimitedFriction = true;
    p.su = su;
    p.suRemolded = suR;
    p.nSpt = ysr;
    p.plasticityIndex = pi;
    p.qc = qc;
    return p;
  }

  // Unit labels are taken from the current in.unitSystem, so changing that field before the call
  // switches both the values and their labels.
  std::vector<std::string> echo() const {
    std::ostringstream out;
    writeInputEcho(out, in, SetUnitLabels(in.unitSystem));
    return splitLines(out.str());
  }

  // flag is 1-based and must lie in 1..methodFlags.size(); every other switch is cleared so
  // exactly one method is listed.
  void selectOnly(int flag) {
    in.methodFlags.fill(0);
    in.methodFlags[static_cast<size_t>(flag - 1)] = 1;
  }

  ProjectInput in;
};

// The echo starts a new page with three empty lines and a line holding "1". The title is padded to
// 70 characters, and the designer and job values to 60: "A. ENGINEER" is 11 characters plus 49
// blanks.
TEST_F(InputEcho, OpensOnNewPageWithTitles) {
  std::vector<std::string> lines = echo();
  std::vector<std::string> expected = {
      "", "", "", "1",
      k10 + std::string(21, '*'),
      k10 + "* INPUT INFORMATION *",
      k10 + std::string(21, '*'),
      "", "", "",
      k10 + "PIER 4 TEST PILE" + std::string(70 - 16, ' '),
      "",
      k10 + "DESIGNER   : A. ENGINEER" + std::string(60 - 11, ' '),
      "",
      k10 + "JOB NUMBER : J-1407" + std::string(60 - 6, ' ')};
  // Only the head of the echo is compared; if the echo were shorter, resize pads it with empty
  // strings and the mismatch still shows.
  lines.resize(expected.size());
  EXPECT_EQ(lines, expected);
}

TEST_F(InputEcho, LoadTransferMethodAndFactoring) {
  struct Case { int method, reduced; std::vector<std::string> lines; };
  const std::string unfactored = k10 + "  Unfactored Unit Side Friction and Unit Side Resistance are used.";
  // Method 4 names API and method 5 names user units, and useReducedValues switches the wording to
  // Reduced. With method 0 no method line prints, so the factoring note follows the blank line and
  // a second blank line ends the block.
  const Case cases[] = {
      {4, 0, {"", k10 + "- API RP 2A (American Petroleum Institute)", unfactored}},
      {5, 1, {"", k10 + "- Load-transfer Units specified by User",
              k10 + "  Reduced Unit Side Friction and Unit Side Resistance are used."}},
      {0, 0, {"", unfactored, ""}},
  };
  for (const Case& c : cases) {
    in.loadTransferMethod = c.method;
    in.useReducedValues = c.reduced;
    std::vector<std::string> expected = {k10 + "METHOD FOR UNIT LOAD TRANSFERS : "};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    // Compares as many lines as the expected block holds, counted from the heading line.
    EXPECT_EQ(linesFrom(echo(), expected[0], expected.size()), expected) << c.method;
  }
}

// Each case selects one method; the lines run from the heading to the first
// empty line of the loading block.
TEST_F(InputEcho, CapacityMethodNotes) {
  struct Case { int flag, criticalDepthOption, clayDrainage; std::vector<std::string> lines; };
  const std::string usace = k10 + "- USACE (U.S. Army Corps of Engineers)";
  const std::string sandNote = k10 + "  # Critical Depth Method for Sand:";
  const std::string icp = k10 + "- ICP/MTD (Imperial College of London)";
  // For USACE the sand note depends on criticalDepthOption (0, 1 or 2), and only option 2 shows
  // the user depth of 35. For ICP, clayDrainage 1 means drained. FHWA shows no note even with
  // option 2.
  const Case cases[] = {
      {2, 0, 0, {usace, sandNote, k10 + "    10 to 20 Pile Diameter based on the Density"}},
      {2, 1, 0, {usace, sandNote, k10 + "    At Effective Stress Reaching 3,500 psf (185 kPa)"}},
      {2, 2, 0, {usace, sandNote, k10 + "    At User-Specified Critical Depth =     35.00 FT."}},
      {7, 2, 1, {icp, k10 + "  # Use Drained Condition for Clay"}},
      {7, 0, 0, {icp, k10 + "  # Use Undrained Condition for Clay"}},
      {1, 2, 0, {k10 + "- FHWA (Federal Highway Administration)"}},
  };
  for (const Case& c : cases) {
    selectOnly(c.flag);
    in.criticalDepthOption = c.criticalDepthOption;
    in.criticalDepthUser = 35;
    in.clayDrainage = c.clayDrainage;
    std::vector<std::string> expected = {k10 + "COMPUTATION METHOD(S) FOR PILE CAPACITY : ", ""};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back("");
    EXPECT_EQ(linesFrom(echo(), expected[0], expected.size()), expected) << c.flag;
  }
}

// The reduction factor line appears only when the load type is tension (1) and method 4 is the one
// selected; tension with method 1, or compression with method 4, ends after the type line.
TEST_F(InputEcho, TensionFactorOnlyWithApi) {
  struct Case { int loadType, flag; std::vector<std::string> lines; };
  const Case cases[] = {
      {1, 4, {k10 + "- TENSION  ", k10 + "  REDUCTION FACTOR FOR TENSION LOADING =      0.70", ""}},
      {1, 1, {k10 + "- TENSION  ", ""}},
      {0, 4, {k10 + "- COMPRESSION  ", ""}},
  };
  for (const Case& c : cases) {
    in.loadType = c.loadType;
    in.tensionReduction = 0.7;
    selectOnly(c.flag);
    std::vector<std::string> expected = {k10 + "TYPE OF LOADING : "};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(linesFrom(echo(), expected[0], expected.size()), expected) << c.loadType << " " << c.flag;
  }
}

TEST_F(InputEcho, PileTypeTextAndTaperAngle) {
  struct Case { int type; real perimeter; int flag; std::vector<std::string> lines; };
  // Type 3 wording follows perimeterNc: zero means circular, nonzero means square. The taper angle
  // line for type 5 shows only with method 4 selected.
  const Case cases[] = {
      {3, 0, 4, {k10 + "Precast concrete pile (Circular/Tubular)"}},
      {3, 48, 4, {k10 + "Precast concrete pile (Square/Rectangular/Orthogonal)"}},
      {5, 0, 4, {k10 + "Raymond Uniform taper pile", k10 + "Angle of taper for a tapered pile  (degrees) =      1.50"}},
      {5, 0, 1, {k10 + "Raymond Uniform taper pile"}},
  };
  for (const Case& c : cases) {
    in.pileType = c.type;
    in.perimeterNc = c.perimeter;
    in.taperAngle = 1.5;
    selectOnly(c.flag);
    std::vector<std::string> expected = {k10 + "PILE TYPE : ", ""};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back("");
    EXPECT_EQ(linesFrom(echo(), expected[0], expected.size()), expected) << c.type;
  }
}

// Unit system 1 prints PSI, IN., FT., LB/CF and KSF; system 2 prints KPA, MM., M., KN/CM and KPA.
// Labels shorter than their English form, such as "M. " and "M2 ", are padded with a blank to keep
// the columns.
TEST_F(InputEcho, UnitLabelsFollowTheUnitSystem) {
  struct Case {
    int unitSystem;
    real outsideDiameter, modulus, length;
    std::string modulusLine, odLine, lengthLine, weightUnits, stressUnits;
  };
  const Case cases[] = {
      {1, 24, 29.0e6, 60,
       "- MODULUS OF ELASTICITY     = 0.290E+08 PSI", "- OUTSIDE DIAMETER, OD      =     24.00 IN.",
       "- TOTAL PILE LENGTH, TL     =     60.00 FT.", "  FT." + std::string(24, ' ') + "LB/CF", "KSF"},
      {2, 610, 2.0e8, 18,
       "- MODULUS OF ELASTICITY     = 0.200E+09 KPA", "- OUTSIDE DIAMETER, OD      =    610.00 MM.",
       "- TOTAL PILE LENGTH, TL     =     18.00 M. ", "  M. " + std::string(24, ' ') + "KN/CM", "KPA"},
  };
  for (const Case& c : cases) {
    in.unitSystem = c.unitSystem;
    in.outsideDiameterEntered = c.outsideDiameter;
    in.elasticModulus = c.modulus;
    in.totalLength = c.length;
    std::vector<std::string> lines = echo();
    const std::string& s = c.stressUnits;
    // Six stress labels separated by 7, 8, 7, 15 and 7 blanks; for KSF this is the same line as
    // kStress in the limit table test.
    std::string stressLine = k10 + "  " + s + std::string(7, ' ') + s + std::string(8, ' ') + s +
                             std::string(7, ' ') + s + std::string(15, ' ') + s + std::string(7, ' ') + s;
    EXPECT_EQ(countOf(lines, k10 + c.modulusLine), 1) << c.unitSystem;
    EXPECT_EQ(countOf(lines, k10 + c.odLine), 1) << c.unitSystem;
    EXPECT_EQ(countOf(lines, k10 + c.lengthLine), 1) << c.unitSystem;
    EXPECT_EQ(countOf(lines, k10 + c.weightUnits), 1) << c.unitSystem;
    EXPECT_EQ(countOf(lines, stressLine), 1) << c.unitSystem;
  }
}

TEST_F(InputEcho, CrossSectionAreaFromTheSection) {
  struct Case {
    const char* pile;
    int unitSystem, type;
    real perimeter, od, id, tipArea;
    std::string value;
  };
  // The area comes from the pile type. Steel pipe uses a ring from the entered diameters; types 3
  // and 6 with a perimeter print the tip area; type 3 with zero perimeter uses a solid circle of
  // the outside diameter. SI diameters in mm print in m2.
  const Case cases[] = {
      // 3.1416 x 0.25 x (24^2 - 23^2) = 36.914 in2
      {"steel pipe", 1, 1, 0, 24, 23, 0, "     36.91 IN2"},
      {"H-pile", 1, 6, 48, 0, 0, 144, "    144.00 IN2"},
      {"square concrete", 1, 3, 48, 0, 0, 144, "    144.00 IN2"},
      // 3.1416 x 0.25 x 12^2 = 113.098 in2
      {"round concrete", 1, 3, 0, 12, 0, 0, "    113.10 IN2"},
      // 3.1416 x 0.25 x (2000^2 - 1000^2) mm2 = 2.356 m2
      {"SI steel pipe", 2, 1, 0, 2000, 1000, 0, "      2.36 M2 "},
      {"SI H-pile", 2, 6, 1.5, 0, 0, 0.5, "      0.50 M2 "},
  };
  for (const Case& c : cases) {
    in.unitSystem = c.unitSystem;
    in.pileType = c.type;
    in.perimeterNc = c.perimeter;
    in.outsideDiameterEntered = c.od;
    in.insideDiameterEntered = c.id;
    in.tipAreaEntered = c.tipArea;
    EXPECT_EQ(countOf(echo(), k10 + "- CROSS SECTION AREA        =" + c.value), 1) << c.pile;
  }
}

// sectionOption 1 prints constantArea in place of a computed area; option 2 prints one depth/area
// row per table row, then an empty line.
TEST_F(InputEcho, CrossSectionAreaGivenOrTabulated) {
  in.sectionOption = 1;
  in.constantArea = 30;
  EXPECT_EQ(countOf(echo(), k10 + "- CROSS SECTION AREA        =     30.00 IN2"), 1);

  in.sectionOption = 2;
  in.nSectionRows = 2;
  in.sectionDistance[0] = 0;
  in.sectionArea[0] = 36.91;
  in.sectionDistance[1] = 60;
  in.sectionArea[1] = 20;
  std::vector<std::string> expected = {
      k10 + "- CROSS SECTION AREA ALONG DEPTH",
      k10 + " DEPTH,FT." + k10 + " AREA,IN2",
      k10 + "      0.00" + k10 + "     36.91",
      k10 + "     60.00" + k10 + "     20.00",
      ""};
  EXPECT_EQ(linesFrom(echo(), expected[0], expected.size()), expected);
}

// Baseline steel pipe: circular properties with the enhanced end section, then the plug block with
// the default plug choice.
TEST_F(InputEcho, SteelPipeShowsEndSectionAndPlug) {
  std::vector<std::string> expected = {
      k10 + "CIRCULAR PILE PROPERTIES : ",
      "",
      k10 + "- OUTSIDE DIAMETER, OD      =     24.00 IN.",
      k10 + "- INTERNAL DIAMETER, ID     =     23.00 IN.",
      k10 + "- TOTAL PILE LENGTH, TL     =     60.00 FT.",
      k10 + "- PILE STICKUP LENGTH, PSL  =      2.00 FT.",
      k10 + "- ZERO FRICTION LENGTH, ZFL =      0.00 FT.",
      k10 + "- INCREMENT OF PILE LENGTH",
      k10 + "  USED IN COMPUTATION       =      1.00 FT.",
      // No lower end section: its length is just short of TL, so it shows.
      k10 + "- LENGTH OF ENHANCED ",
      k10 + "  END SECTION               =     60.00 FT.",
      k10 + "- INTERNAL DIAMETER OF ",
      k10 + "  ENHANCED END SECTION      =     23.00 IN.",
      "",
      "",
      k10 + "PLUGGED/UNPLUGGED CONDITIONS : ",
      k10 + "Internal Pile Plug Calculated by Program",
      ""};
  EXPECT_EQ(linesFrom(echo(), expected[0], expected.size()), expected);

  in.enhancedLength = in.totalLength;
  in.plugOption = 2;
  std::vector<std::string> lines = echo();
  EXPECT_EQ(countOf(lines, k10 + "- LENGTH OF ENHANCED "), 0);
  // Two lines from the heading reach the plug choice line; plugOption 2 prints the unplugged text.
  EXPECT_EQ(linesFrom(lines, k10 + "PLUGGED/UNPLUGGED CONDITIONS : ", 2).back(),
            k10 + "Unplugged for open-ended pile");
}

// Type 6 with a perimeter drops the diameters and the end section, adds perimeter and tip area,
// and prints no plug block.
TEST_F(InputEcho, HPileIsNoncircularWithTipArea) {
  in.pileType = 6;
  in.perimeterNc = 48;
  in.tipAreaEntered = 144;
  std::vector<std::string> expected = {
      k10 + "NONCIRCULAR PILE PROPERTIES : ",
      "",
      k10 + "- TOTAL PILE LENGTH, TL     =     60.00 FT.",
      k10 + "- PILE STICKUP LENGTH, PSL  =      2.00 FT.",
      k10 + "- ZERO FRICTION LENGTH, ZFL =      0.00 FT.",
      k10 + "- PERIMETER OF PILE         =     48.00 IN.",
      k10 + "- TIP AREA OF PILE          =    144.00 IN2",
      k10 + "- INCREMENT OF PILE LENGTH",
      k10 + "  USED IN COMPUTATION       =      1.00 FT.",
      ""};
  std::vector<std::string> lines = echo();
  EXPECT_EQ(linesFrom(lines, expected[0], expected.size()), expected);
  EXPECT_EQ(countOf(lines, k10 + "H-Pile/Steel Pile"), 1);
  EXPECT_EQ(countOf(lines, k10 + "PLUGGED/UNPLUGGED CONDITIONS : "), 0);
}

// Clay rows show 0.00 for K, phi and Nq because clay() leaves them unset.
TEST_F(InputEcho, SoilPropertyTable) {
  std::vector<std::string> expected = {
      k10 + " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR",
      k10 + "  FT." + std::string(24, ' ') + "LB/CF",
      k10 + "   0.00" + "   SAND" + "      0.80" + "       120.00" + "        30.00" + "     20.00",
      k10 + "  20.00" + "   SAND" + "      0.80" + "       120.00" + "        30.00" + "     20.00",
      k10 + "  20.00" + "   CLAY" + "      0.00" + "        50.00" + "         0.00" + "      0.00",
      k10 + "  80.00" + "   CLAY" + "      0.00" + "        55.00" + "         0.00" + "      0.00",
      ""};
  EXPECT_EQ(linesFrom(echo(), expected[0], expected.size()), expected);
}

// Limits left at 0 print as 0.10E+08 with a mark; one note covers them all.
// User unit values are entered in psf and print in ksf.
TEST_F(InputEcho, LimitTableMarksUnlimitedValues) {
  // Same six-label stress line as the one the unit label test builds for KSF.
  const std::string kStress = k10 + "  KSF       KSF        KSF       KSF               KSF       KSF";
  std::vector<std::string> expected = {
      kStress,
      k10 + "0.14E+01 " + " 0.10E+03 " + "       0.00" + "      0.00" + "  15.00" + "       0.00" + "      0.00",
      k10 + "0.14E+01 " + " 0.10E+08*" + "       0.00" + "      0.00" + "  25.00" + "       0.00" + "      0.00",
      k10 + "0.10E+08*" + " 0.10E+08*" + "       1.50" + "      0.50" + "   2.00" + "       1.20" + "     45.00",
      k10 + "0.10E+08*" + " 0.90E+01 " + "       2.50" + "      1.00" + "   1.50" + "       0.00" + "      0.00",
      "",
      k10 + "* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ",
      k10 + "  WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT ",
      k10 + "  PLAN TO LIMIT THE COMPUTED DATA.",
      "",
      ""};
  std::vector<std::string> lines = echo();
  EXPECT_EQ(linesFrom(lines, kStress, expected.size()), expected);
  // The note line appears once even though three values carry the mark.
  EXPECT_EQ(countOf(lines, expected[6]), 1);
}

// With the flags cleared the note disappears even though the limits still hold kNoLimit, so the
// note follows the flags and not the values.
TEST_F(InputEcho, NoNoteWithoutUnlimitedValues) {
  for (int p = 0; p < in.nSoilPoints; ++p) {
    in.soil[static_cast<size_t>(p)].unlimitedFriction = false;
    in.soil[static_cast<size_t>(p)].unlimitedBearing = false;
  }
  EXPECT_EQ(countOf(echo(), k10 + "* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING "), 0);
}

TEST_F(InputEcho, FactorTableEndsTheOnshoreEcho) {
  std::vector<std::string> expected = {
      "", "", "",
      k10 + "         LRFD FACTOR  LRFD FACTOR    ",
      k10 + "          ON UNIT      ON UNIT       ",
      k10 + " DEPTH    FRICTION     BEARING   ",
      k10 + "  FT.",
      k10 + "   0.00" + "    1.000" + "       1.000",
      k10 + "  20.00" + "    0.800" + "       0.500",
      k10 + "  20.00" + "    1.000" + "       1.000",
      k10 + "  80.00" + "    1.000" + "       1.000"};
  // Methods 6 to 9 are switched on, yet with the offshore switch left as built the LRFD factor
  // table still closes the echo.
  in.methodFlags = {0, 0, 0, 1, 0, 1, 1, 1, 1};
  std::vector<std::string> lines = echo();
  ASSERT_GE(lines.size(), expected.size());
  // Compares the last lines of the echo with the expected tail.
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expected.size()), lines.end()), expected);
  // The offshore methods are still listed although they will not run.
  EXPECT_EQ(countOf(lines, k10 + "- NGI (Norwegian Geotechnical Institute)"), 1);
}

// Qc is entered in psf and prints in ksf; the column after PI holds the
// blow count for sand and the yield stress ratio for clay.
TEST_F(InputEcho, OffshoreTableWithTheSwitchSet) {
  // Setting only the offshore switch, with just method 4 selected, moves the end of the echo to
  // the offshore table.
  in.offshore = 1;
  std::vector<std::string> expected = {
      "", "",
      k10 + std::string(53, ' '),
      "",
      k10 + "        PLASTIC    YIELD      Qc                             ",
      k10 + "         INDEX    STRESS     FROM                            ",
      k10 + " DEPTH     PI      RATIO     CPT                             ",
      k10 + "  FT." + std::string(6, ' ') + "%" + std::string(17, ' ') + "KSF",
      k10 + "   0.00" + "   0.00" + "    15.00" + "    0.600E+02",
      k10 + "  20.00" + "   0.00" + "    25.00" + "    0.600E+02",
      k10 + "  20.00" + "  30.00" + "     2.00" + "    0.400E+02",
      k10 + "  80.00" + "  25.50" + "     1.50" + "    0.500E+02"};
  std::vector<std::string> lines = echo();
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expected.size()), lines.end()), expected);
}

// Free function with no fixture; it opens a page with the same four lines as the input echo,
// around a 22-character box.
TEST(ResultsBanner, OpensANewPage) {
  std::ostringstream out;
  writeResultsBanner(out);
  std::vector<std::string> expected = {
      "", "", "", "1",
      k10 + std::string(22, '*'),
      k10 + "* COMPUTATION RESULT *",
      k10 + std::string(22, '*')};
  EXPECT_EQ(splitLines(out.str()), expected);
}

} // namespace
} // namespace korva
