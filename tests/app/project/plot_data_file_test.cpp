#include "app/project/plot_data_file.h"

#include <gtest/gtest.h>

#include "app/project/word_reader.h"

namespace korva {
namespace {

TMethodFlags Flags(std::initializer_list<int> codes) {
  TMethodFlags flags{};
  for (int code : codes) flags[static_cast<size_t>(code)] = 1;
  return flags;
}

// A plot data file's capacity part: nc curves of np points, point j of curve
// c at depth 10 j with values that name the curve.
std::string PlotText(int nc, int np, int method) {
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
    EXPECT_THROW(Read(text), EInOutError) << text;
  }
}

TEST(PlotDataFile, CurveOrderFollowsTheAnalysis) {
  EXPECT_EQ(CapacityCurveMethods(Flags({4}), 0), (std::vector<int>{4}));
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
    EXPECT_EQ(static_cast<double>(profile[3].tipResistance), c.curve + 0.5);
    EXPECT_EQ(static_cast<double>(profile[3].unitSkinFriction), 0.025 + 0.1 * c.curve);
  }
}

} // namespace
} // namespace korva
