/*
 * Exercises the plot data reader. ReadPlotData reads a header of curve count, point count, unit
 * system and load-transfer method, then the capacity curves. ReadPlotResults continues on the same
 * TWordReader with the t-z curves, nine load-distribution curves, nine load-settlement points and,
 * when asked, extra t-z curves. CapacityCurveMethods and ResistanceProfileOf match curves to the
 * analysis methods. Failures are EInOutError naming line, item and the value expected, and
 * LoadPlotDataFile puts the path in front of the message.
 */
#include "app/project/plot_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/project/word_reader.h"

namespace korva {
namespace {

TMethodFlags Flags(std::initializer_list<int> codes) {
  TMethodFlags flags{};
  // Each listed code sets its own index to 1, and every other method stays 0.
  for (int code : codes) flags[static_cast<size_t>(code)] = 1;
  return flags;
}

// A plot data file's capacity part: nc curves of np points, point j of curve
// c at depth 10 j with values that name the curve.
std::string PlotText(int nc, int np, int method) {
  // The third header value is the unit system, always 1 here. Point j of curve c holds depth 10 j,
  // skin friction 100 c + j, tip c.5, total 9.0 and unit skin friction 0.c25. For c = 1 and j = 2
  // that is "20.00 102.0 1.5 9.0 0.125", the values checked below.
  std::string text = std::to_string(nc) + " " + std::to_string(np) + " 1 " + std::to_string(method) + "\r\n";
  for (int c = 0; c < nc; ++c)
    for (int j = 0; j < np; ++j)
      text += "  " + std::to_string(10 * j) + ".00  " + std::to_string(100 * c + j) + ".0  " + std::to_string(c) +
              ".5  9.0  0." + std::to_string(c) + "25\r\n";
  return text + "3\r\n"; // the t-z section follows
}

TPlotData Read(const std::string& text) {
  TWordReader reader = TWordReader::fromText(text);
  return ReadPlotData(reader);
}

TEST(PlotDataFile, ReadsTheHeaderAndTheCapacityCurves) {
  const TPlotData plot = Read(PlotText(2, 3, 4));
  EXPECT_EQ(plot.header.curveCount, 2);
  EXPECT_EQ(plot.header.pointCount, 3);
  EXPECT_EQ(plot.header.unitSystem, 1);
  EXPECT_EQ(plot.header.loadTransferMethod, 4);
  ASSERT_EQ(plot.capacityCurves.size(), 2u);
  const TCapacityPoint& p = plot.capacityCurves[1][2];
  EXPECT_EQ(static_cast<double>(p.depth), 20);
  EXPECT_EQ(static_cast<double>(p.skinFriction), 102);
  EXPECT_EQ(static_cast<double>(p.tipResistance), 1.5);
  EXPECT_EQ(static_cast<double>(p.totalCapacity), 9);
  EXPECT_EQ(static_cast<double>(p.unitSkinFriction), 0.125);
}

TEST(PlotDataFile, CountsBeyondAnAnalysisAndEarlyEndsDoNotRead) {
  for (const std::string& text : {std::string("10 3 1 4\r\n"), std::string("1 502 1 4\r\n"), std::string("-1 3 1 4\r\n"),
                                  PlotText(2, 3, 4).substr(0, 60), std::string("")}) {
    // Cases: ten curves with no points, a point count of 502 (the limit is 501), a negative count,
    // a text cut inside the curves, and an empty text.
    EXPECT_THROW(Read(text), EInOutError) << text;
  }
}

TEST(PlotDataFile, CurveOrderFollowsTheAnalysis) {
  EXPECT_EQ(CapacityCurveMethods(Flags({4}), 0), (std::vector<int>{4}));
  // Code 5 (user values) comes first, and the remaining codes follow in ascending order.
  EXPECT_EQ(CapacityCurveMethods(Flags({1, 4, 5}), 0), (std::vector<int>{5, 1, 4}));
  // Offshore methods count only with the switch on.
  EXPECT_EQ(CapacityCurveMethods(Flags({1, 6, 9}), 0), (std::vector<int>{1}));
  EXPECT_EQ(CapacityCurveMethods(Flags({1, 2, 3, 4, 5, 6, 7, 8, 9}), 1), (std::vector<int>{5, 1, 2, 3, 4, 6, 7, 8, 9}));
  EXPECT_EQ(MethodCurveName(5), "User Spec.");
  EXPECT_EQ(MethodCurveName(7), "MTD");
  EXPECT_EQ(MethodCurveName(8), "FUGRO");
}

TEST(PlotDataFile, ProfileOfTheLoadTransferMethodWhenTheCurvesFitTheMethods) {
  struct Case {
    int curves, method;
    TMethodFlags flags;
    int offshore;
    int curve; // whose values the profile carries; -1 none
  } cases[] = {
      {1, 4, Flags({4}), 0, 0},
      {3, 1, Flags({5, 1, 4}), 0, 1},   // user, FHWA, API: FHWA is the second curve
      {2, 1, Flags({5, 1, 4}), 0, 0},   // no general-method curve without user values
      {2, 4, Flags({1, 4, 6}), 0, 1},   // NGI not written with the switch off
      {4, 1, Flags({5, 1, 4}), 0, -1},  // more curves than methods
      {1, 1, Flags({5, 1, 4}), 0, -1},  // fewer
      {2, 2, Flags({1, 4}), 0, -1},     // the load-transfer method has no curve
      {2, 6, Flags({4, 6}), 1, 1},
  };
  for (const Case& c : cases) {
    const TPlotData plot = Read(PlotText(c.curves, 4, c.method));
    const TResistanceProfile profile = ResistanceProfileOf(plot, c.flags, c.offshore);
    if (c.curve < 0) {
      EXPECT_TRUE(profile.empty()) << c.curves << " curves, method " << c.method;
      continue;
    }
    ASSERT_EQ(profile.size(), 4u) << c.curves << " curves, method " << c.method;
    EXPECT_EQ(static_cast<double>(profile[3].depth), 30);
    // Curve c carries tip c + 0.5 and unit skin friction 0.025 + 0.1 c, so curve 1 gives 1.5 and
    // 0.125 at depth 30.
    EXPECT_EQ(static_cast<double>(profile[3].tipResistance), c.curve + 0.5);
    EXPECT_EQ(static_cast<double>(profile[3].unitSkinFriction), 0.025 + 0.1 * c.curve);
  }
}

// A whole plot data file after PlotText's capacity part: nt t-z curves, the
// load distribution and load-settlement points, and ne extra curves (none
// written when ne is 0).
std::string WholeText(int nc, int np, int nt, int ne) {
  // Writes a count line, then for curve i the number i, the point count 10 and the depth depth0 +
  // i + 0.5. Point k has t = 0.kE+01 = k and z = 0.kE-02 = 0.00k, so point 7 is t 7 and z 0.007,
  // and extra curve 2 lies at 102.5.
  auto tzCurves = [](int n, int depth0) {
    std::string text = std::to_string(n) + "\n";
    for (int i = 1; i <= n; ++i) {
      text += "        " + std::to_string(i) + "         10     " + std::to_string(depth0 + i) + ".5\n";
      for (int k = 0; k < 10; ++k) text += "   0." + std::to_string(k) + "E+01   0." + std::to_string(k) + "E-02\n";
    }
    return text;
  };
  std::string text = PlotText(nc, np, 4);
  // Drops PlotText's trailing "3\r\n" (three characters) and puts the real t-z count in its place.
  text = text.substr(0, text.size() - 3) + tzCurves(nt, 0);
  for (int k = 1; k <= 9; ++k)
    for (int j = np; j >= 1; --j) text += "   " + std::to_string(j) + ".0   " + std::to_string(k * 100 + j) + ".0   0.001\n";
  // Load-settlement point k holds top load 10 k, top movement 0.0k, tip load k and tip movement
  // 0.00k; point 9 is 90, 0.09, 9, 0.009.
  for (int k = 1; k <= 9; ++k) text += " " + std::to_string(10 * k) + " 0.0" + std::to_string(k) + " " + std::to_string(k) + " 0.00" + std::to_string(k) + "\n";
  if (ne > 0) text += tzCurves(ne, 100);
  return text;
}

TPlotData ReadWhole(const std::string& text, bool extra) {
  TWordReader reader = TWordReader::fromText(text);
  TPlotData plot = ReadPlotData(reader);
  // ReadPlotResults carries on from where ReadPlotData left the reader, so the two must run in
  // this order on one reader.
  ReadPlotResults(reader, plot, extra);
  return plot;
}

TEST(PlotDataFile, ReadsEveryRecordOfAWholeFile) {
  const TPlotData plot = ReadWhole(WholeText(2, 3, 4, 2), true);
  ASSERT_EQ(plot.tzCurves.size(), 4u);
  EXPECT_EQ(plot.tzCurves[3].number, 4);
  EXPECT_EQ(plot.tzCurves[3].pointCount, 10);
  EXPECT_EQ(static_cast<double>(plot.tzCurves[3].depth), 4.5);
  EXPECT_EQ(static_cast<double>(plot.tzCurves[1].points[7].t), 7);
  EXPECT_EQ(static_cast<double>(plot.tzCurves[1].points[7].z), 0.007);
  for (size_t k = 0; k < 9; ++k) {
    ASSERT_EQ(plot.loadCurves[k].size(), 3u);
    EXPECT_EQ(static_cast<double>(plot.loadCurves[k][0].depth), 3);
    EXPECT_EQ(static_cast<double>(plot.loadCurves[k][2].load), 100.0 * (k + 1) + 1);
    EXPECT_EQ(static_cast<double>(plot.loadCurves[k][2].movement), 0.001);
  }
  EXPECT_EQ(static_cast<double>(plot.loadSettlement[8].topLoad), 90);
  EXPECT_EQ(static_cast<double>(plot.loadSettlement[8].topMovement), 0.09);
  EXPECT_EQ(static_cast<double>(plot.loadSettlement[8].tipLoad), 9);
  EXPECT_EQ(static_cast<double>(plot.loadSettlement[8].tipMovement), 0.009);
  EXPECT_TRUE(plot.extraTzRead);
  ASSERT_EQ(plot.extraTzCurves.size(), 2u);
  EXPECT_EQ(static_cast<double>(plot.extraTzCurves[1].depth), 102.5);
}

TEST(PlotDataFile, ExtraCurvesOnlyWhenAskedForAndPresent) {
  // Not asked for: the section is not read, whatever follows.
  EXPECT_TRUE(ReadWhole(WholeText(1, 2, 1, 2), false).extraTzCurves.empty());
  EXPECT_TRUE(ReadWhole(WholeText(1, 2, 1, 0) + "garbage", false).extraTzCurves.empty());
  // Asked for, and the file ends where the count would start: no curves.
  const TPlotData none = ReadWhole(WholeText(1, 2, 1, 0), true);
  EXPECT_TRUE(none.extraTzRead);
  EXPECT_TRUE(none.extraTzCurves.empty());
  // Asked for, and the count is there but its curves are not: incomplete.
  EXPECT_THROW(ReadWhole(WholeText(1, 2, 1, 0) + "2\n", true), EInOutError);
  EXPECT_THROW(ReadWhole(WholeText(1, 2, 1, 0) + "x\n", true), EInOutError);
}

TEST(PlotDataFile, BadCountsAndNumbersNameLineItemAndWhatWasExpected) {
  const std::string whole = WholeText(1, 2, 1, 0);
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = whole;
    // Replaces only the first occurrence of from, and from must occur in the text.
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    std::string text;
    bool extra;
    const char* message; // a part of it
  } cases[] = {
      {"4000000000 2 1 4\n", false, "Error on Line 1 Item 1\nAn integer was expected but not found.\nExpected: the number of capacity curves."},
      {"1 502 1 4\n", false, "must lie between 0 and 501.\nExpected: the number of points per curve."},
      {replaced("  0.00  ", "  nan  "), false, "Error on Line 2 Item 1\nA floating point number was expected but not found.\nExpected: the depth of point 1 of capacity curve 1."},
      {replaced("9.0  0.025", "inf  0.025"), false, "Expected: the total capacity of point 1 of capacity curve 1."},
      {replaced("\n1\n", "\n91\n"), false, "must lie between 0 and 90.\nExpected: the number of t-z curves."},
      {replaced("   0.3E+01", "   *********"), false, "Expected: the unit load transfer t of point 4 of t-z curve 1."},
      {whole + "101\n", true, "must lie between 0 and 100.\nExpected: the number of extra t-z curves."},
      {whole.substr(0, whole.size() - 6), false, "The file ends after line"},
      {whole.substr(0, whole.size() - 6), false, "Expected: the tip movement of load-settlement point 9."},
      {"", false, "Expected: the number of capacity curves."},
  };
  for (const Case& c : cases) {
    try {
      ReadWhole(c.text, c.extra);
      ADD_FAILURE() << "read: " << c.message;
    } catch (const EInOutError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(PlotDataFile, AFileNamesItselfInItsErrors) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "korva-plot-data-test.kv6p";
  {
    std::ofstream out(path, std::ios::binary);
    out << WholeText(1, 2, 1, 0).substr(0, 40);
  }
  try {
    LoadPlotDataFile(path, false);
    ADD_FAILURE() << "read";
  } catch (const EInOutError& error) {
    // rfind at position 0 finds only a prefix, so the message must begin with the path.
    EXPECT_EQ(std::string(error.what()).rfind(path.string() + ": The file ends after line 3.\n", 0), 0u) << error.what();
  }
  std::filesystem::remove(path);
  // A file that no longer exists also gives EInOutError.
  EXPECT_THROW(LoadPlotDataFile(path, false), EInOutError);
  std::ofstream(path, std::ios::binary) << WholeText(1, 2, 1, 0);
  // The complete file reads, and each of the nine load curves holds np = 2 points.
  EXPECT_EQ(LoadPlotDataFile(path, false).loadCurves[8].size(), 2u);
  std::filesystem::remove(path);
}

} // namespace
} // namespace korva
