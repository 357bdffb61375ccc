// The common chain from unit end bearing and inner friction to the tip
// column: plug friction, the unplugged tip over the end section, the
// plugged tip averaged over 1.5 OD above and below, the plug decision, the
// taper and the self weight in tension. Worked by hand on small profiles in
// 1 m (1 ft) increments; row z reads the bottom node of segment z.
#include <gtest/gtest.h>

#include <sstream>

#include "methods/chain.h"
#include "methods/profile.h"
#include "model/method_numbers.h"
#include "model/run_state.h"

namespace korva {
namespace {

constexpr int kSand = 1, kClay = 2;

SoilPoint soil(real depth, int soilType, real gammaEff) {
  SoilPoint row;
  row.depth = depth;
  row.soilType = soilType;
  row.gammaEff = gammaEff;
  row.fMax = row.qMax = kNoLimit;
  return row;
}

// Clay of gamma' 10 kN/m3 and su 20 kPa (9 su = 180 kPa) down to 10 m,
// su 60 kPa (540 kPa) from 10 to 13 m.
SoilPoint clay(real depth, real su) {
  SoilPoint row = soil(depth, kClay, 10);
  row.su = su;
  row.suRemolded = 10;
  return row;
}

// SI open pipe 1000 x 900 mm, 10 m long; the end section is the whole pile.
ProjectInput siOpenPipe() {
  ProjectInput in;
  in.unitSystem = 2;
  in.outsideDiameter = 1000;
  in.insideDiameter = in.enhancedInsideDiameter = 900;
  in.totalLength = 10;
  in.enhancedLength = 10 - 1.0e-7;
  in.increment = 1;
  in.pileType = 1;
  for (const SoilPoint& row : {clay(0, 20), clay(10, 20), clay(10, 60), clay(13, 60)})
    in.soil[static_cast<size_t>(in.nSoilPoints++)] = row;
  in.profileBottom = 13;
  return in;
}

class ChainAssembly : public ::testing::Test {
 protected:
  // Profile and stresses, then the chain for methodNo with the method's
  // inner unit friction `inner` at every node (top, bottom of each segment).
  void run(const ProjectInput& input, int methodNo, real innerTop = 10, real innerBottom = 10) {
    s.input = input;
    s.work = MethodArrays{};
    s.chain = ChainState{};
    ASSERT_EQ(buildProfile(s.input, s.profile, console), 0);
    computeStresses(s.input, s.profile);
    for (int k = 1; k <= s.profile.nSegments; ++k) {
      s.work.innerFriction[static_cast<size_t>(methodNo)][static_cast<size_t>(2 * k - 1)] = innerTop;
      s.work.innerFriction[static_cast<size_t>(methodNo)][static_cast<size_t>(2 * k)] = innerBottom;
    }
    runChain(s, methodNo);
  }
  size_t row(real z) const { return static_cast<size_t>(z / s.input.increment + 0.5) + 1; }
  real tip(real z) const { return s.chain.tipResistance[row(z)]; }
  int plugState(int methodNo, real z) const { return s.chain.plugState[static_cast<size_t>(methodNo)][row(z)]; }

  std::ostringstream console, report, plot;
  RunState s{console, report, plot};
};

TEST_F(ChainAssembly, TipByPlugConditionOnAnOpenPipe) {
  // Wall bearing 180 x 0.785398 (1 - 0.9^2) = 26.860612 kN at every node of
  // the upper clay; plug friction 10 kPa x 3.14159 x 0.9 m = 28.27431 kN per
  // metre, so the unplugged tip at z is 26.860612 + 28.27431 z while the
  // plug of the whole pile counts. Plugged: 0.785398 m2 times the mean of
  // 9 su over z +- 1.5 m: 180 (141.37164) with the window in the upper clay,
  // 180 x 1.5/3 = 90 (70.68582) at the surface, (2.5 x 180 + 0.5 x 540)/3 =
  // 240 (188.49552) at 9 m, (1.5 x 180 + 1.5 x 540)/3 = 360 (282.74328) at 10 m.
  struct Case {
    const char* what;
    void (*change)(ProjectInput&);
    real z;
    real tip;
    int plugState;
  };
  const Case cases[] = {
      {"unplugged 83.409232 below the plugged value", nullptr, 2, 83.4092316, 2},
      {"unplugged 168.232162 above it: plugged", nullptr, 5, 141.37164, 1},
      {"at the tip 309.603712 against 282.74328: plugged", nullptr, 10, 282.74328, 1},
      // End section 2.5 m: only the plug from 7.5 to 10 m acts, 26.860612 + 2.5 x 28.27431.
      {"end section 2.5 m", [](ProjectInput& in) { in.enhancedLength = 2.5; }, 10, 97.5463866, 2},
      {"end section 2.5 m, tip above it", [](ProjectInput& in) { in.enhancedLength = 2.5; }, 2, 83.4092316, 2},
      // A section of all but no inner diameter: the wall bears 141.37164 with next
      // to no plug, below 282.74328; marked as plugged.
      {"open section below 1E-4 mm", [](ProjectInput& in) { in.enhancedLength = 2.5; in.enhancedInsideDiameter = 1.0e-6; },
       10, 141.37164, 1},
      {"forced plugged", [](ProjectInput& in) { in.plugOption = 1; }, 2, 141.37164, 1},
      {"forced unplugged: the wall alone", [](ProjectInput& in) { in.plugOption = 2; }, 5, 26.8606116, 2},
      {"forced unplugged at the tip", [](ProjectInput& in) { in.plugOption = 2; }, 10, 26.8606116, 2},
      // qMax 20 kPa caps the plugged tip at 0.785398 x 20 = 15.70796 but not the
      // wall bearing (no limit in clay): the wall exceeds it, so the capped
      // plugged value stands even when unplugged is forced.
      {"forced unplugged above the capped plug",
       [](ProjectInput& in) {
         in.plugOption = 2;
         for (int j = 0; j < in.nSoilPoints; ++j) in.soil[static_cast<size_t>(j)].qMax = 20;
       },
       5, 15.70796, 1},
      {"closed: half the window at the surface", [](ProjectInput& in) { in.insideDiameter = in.enhancedInsideDiameter = 0; },
       0, 70.68582, 1},
      {"closed: window across the layers", [](ProjectInput& in) { in.insideDiameter = in.enhancedInsideDiameter = 0; },
       9, 188.49552, 1},
      {"closed at the end section only", [](ProjectInput& in) { in.enhancedInsideDiameter = 0; }, 2, 141.37164, 1},
  };
  for (const Case& c : cases) {
    ProjectInput in = siOpenPipe();
    if (c.change != nullptr) c.change(in);
    run(in, kApi);
    EXPECT_NEAR(tip(c.z), c.tip, 1e-6) << c.what;
    EXPECT_EQ(plugState(kApi, c.z), c.plugState) << c.what;
  }
}

TEST_F(ChainAssembly, PlugFrictionBySoilAndMethod) {
  // Per metre 3.14159 x 0.9 = 2.827431 m2 of inner wall; plugFriction[20] at 10 m.
  // Clay takes the method's top-node inner friction over the whole segment:
  // 10 kPa, not the mean of 10 and 30: 282.7431. Sand takes both nodes: 20 kPa, 565.4862.
  run(siOpenPipe(), kApi, 10, 30);
  EXPECT_NEAR(s.chain.plugFriction[20], 282.7431, 1e-6);
  ProjectInput in = siOpenPipe();
  for (int j = 0; j < in.nSoilPoints; ++j) in.soil[static_cast<size_t>(j)].soilType = kSand;
  run(in, kApi, 10, 30);
  EXPECT_NEAR(s.chain.plugFriction[20], 565.4862, 1e-6);

  // Lambda keeps its own sand rule, K sigma'v tan(phi - 5) capped at fMax:
  // K 1, phi 35, gamma' 10: 5.773503 z kPa at depth z, capped at 40 from
  // 6.928 m. Segments 1..6 give 5.773503 x 18 = 103.923048, segment 7
  // (34.641016 + 40)/2 = 37.320508, segments 8..10 40 each: 261.243557 kPa m,
  // times 2.827431 = 738.648130 kN; the hand-set inner friction is not read.
  for (int j = 0; j < in.nSoilPoints; ++j) {
    SoilPoint& p = in.soil[static_cast<size_t>(j)];
    p.k = 1;
    p.phi = 35;
    p.fMax = 40;
  }
  run(in, kLambda, 10, 30);
  EXPECT_NEAR(s.chain.plugFriction[20], 738.648130, 1e-5);
  EXPECT_NEAR(s.chain.plugFriction[21], 738.648130, 1e-5) << "the next segment's top carries it on";
}

TEST_F(ChainAssembly, WindowEndsWithTheProfile) {
  // Profile to the tip at 10 m: the window 8.5 to 11.5 m holds 1.5 m of soil,
  // divided by the full 3 m: 0.785398 x 180 x 1.5/3 = 70.68582.
  ProjectInput in = siOpenPipe();
  in.insideDiameter = in.enhancedInsideDiameter = 0;
  in.nSoilPoints = 2;
  in.profileBottom = 10;
  run(in, kApi);
  EXPECT_NEAR(tip(10), 70.68582, 1e-6);
  EXPECT_NEAR(tip(8), 141.37164, 1e-6);
}

TEST_F(ChainAssembly, TaperNarrowsThePluggedTip) {
  // English timber pile, 12 in, 0.5 deg taper, 40 ft in clay of 1000 psf:
  // D_tip = 1 - 2 x 40 x tan(0.5 x 0.01745) = 0.301982288 ft,
  // 0.785398 x 0.301982288^2 = 0.071623037 ft2 x 9 ksf = 0.644607333 kip.
  ProjectInput in;
  in.unitSystem = 1;
  in.outsideDiameter = 12;
  in.totalLength = 40;
  in.enhancedLength = 40 - 1.0e-7;
  in.increment = 1;
  in.pileType = 2;
  in.taperAngle = 0.5;
  SoilPoint top = soil(0, kClay, 50), bottom = soil(42, kClay, 50);
  top.su = bottom.su = 1; // ksf, as the reader leaves 1000 psf
  in.soil[0] = top;
  in.soil[1] = bottom;
  in.nSoilPoints = 2;
  in.profileBottom = 42;
  run(in, kApi);
  EXPECT_NEAR(tip(40), 0.644607333, 1e-8);
}

TEST_F(ChainAssembly, ApiAndLambdaSandBearingUseTheSoilNq) {
  // Sand of Nq 20, gamma' 10, phi 35, after the FHWA and USACE chains (which
  // read Nq off their own charts): 20 x sigma'v 100 kPa = 2000 kPa at 10 m,
  // under the API limit by phi (9600 kPa).
  ProjectInput in = siOpenPipe();
  for (int j = 0; j < in.nSoilPoints; ++j) {
    SoilPoint& p = in.soil[static_cast<size_t>(j)];
    p.soilType = kSand;
    p.phi = 35;
    p.nq = 20;
  }
  run(in, kFhwa);
  runChain(s, kUsace);
  for (int methodNo : {kLambda, kApi}) {
    runChain(s, methodNo);
    EXPECT_NEAR(s.chain.unitEndBearing[20], 2000, 1e-9) << methodNo;
  }
}

TEST(SelfWeight, ByPileTypeAndArea) {
  // W = A gamma_p d down to 0.1, then A (0.1 gamma_p + (gamma_p - gamma_w)(d - 0.1)).
  struct Case {
    const char* what;
    int unitSystem, pileType;
    real od, id, enhancedId, area, d;
    real expected;
  };
  const Case cases[] = {
      // 0.785398 (1 - 0.9^2) = 0.14922562 m2 from the pile's own inside diameter.
      {"SI steel, above 0.1 m: 0.14922562 x 76.97263 x 0.05", 2, 1, 1000, 900, 800, 0, 0.05, 0.574314422},
      {"SI steel: x (7.697263 + 67.17263 x 9.9)", 2, 1, 1000, 900, 800, 0, 10, 100.385014695},
      // 0.785398 x 0.3^2 = 0.07068582 m2.
      {"SI concrete: x (2.356305 + 13.76305 x 9.9)", 2, 3, 300, 0, 0, 0, 10, 9.797796853},
      {"SI timber floats: x (0.785435 - 1.94565 x 9.9)", 2, 2, 300, 0, 0, 0, 10, -1.306026553},
      {"SI section area 0.05 m2, H-pile", 2, 6, 300, 0, 0, 0.05, 10, 33.635315},
      // 100 in2 / 144 = 0.694444 ft2 x (0.049 + 0.4276 x 19.9).
      {"English section area 100 in2", 1, 1, 24, 0, 0, 100, 20, 5.943222222},
      // 0.785398 ft2 x (0.005 - 0.0124 x 39.9).
      {"English timber 12 in", 1, 2, 12, 0, 0, 0, 40, -0.384656524},
      {"English concrete at 0.1 ft: 0.785398 x 0.15 x 0.1", 1, 3, 12, 0, 0, 0, 0.1, 0.01178097},
  };
  for (const Case& c : cases) {
    ProjectInput in;
    in.unitSystem = c.unitSystem;
    in.pileType = c.pileType;
    in.outsideDiameter = c.od;
    in.insideDiameter = c.id;
    in.enhancedInsideDiameter = c.enhancedId;
    in.constantArea = c.area;
    EXPECT_NEAR(pileSelfWeight(in, c.d), c.expected, 1e-8) << c.what;
  }
}

TEST_F(ChainAssembly, TensionPutsTheSelfWeightInTheTipColumn) {
  // The open pipe of the first test in tension: 0.14922562 x (7.697263 + 67.17263 x 4.9).
  ProjectInput in = siOpenPipe();
  in.loadType = 1;
  run(in, kApi);
  EXPECT_NEAR(tip(5), 0.14922562 * (7.697263 + 67.17263 * 4.9), 1e-8);
}

} // namespace
} // namespace korva
