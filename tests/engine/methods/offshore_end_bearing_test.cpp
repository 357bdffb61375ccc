// Unit end bearing of the offshore methods (the chain's first step) by pile
// condition, read at node 24: the bottom of segment 12, at 12 m, on the SI
// pipe of offshore_methods_test.cpp (sand: gamma' 10, qc 10000 kPa, so
// sigma'v 120 kPa there; clay: su 30, qc 900 kPa).
#include <gtest/gtest.h>

#include <string>

#include "engine/methods/offshore_fixture.h"

namespace korva {
namespace {

using namespace korva::offshore_testing;

struct BearingCase {
  const char* what;
  int methodNo;
  int soilType;
  real outsideDiameter, insideDiameter; // mm
  int plugOption;
  int clayDrainage;
  real qMax; // kPa; kNoLimit for none
  real expected;
};

constexpr real kOpen = 950;

using OffshoreEndBearing = OffshoreRun;

TEST_F(OffshoreEndBearing, ByMethodAndPileCondition) {
  // log10(1000/36) = 1.443697: closed (1 - 0.721849) qc = 2781.5 and open
  // (0.5 - 0.360924) qc = 1390.8, both under their floors 0.3 qc and 0.15 qc
  // above 900 mm. Dr(120 kPa) = 0.4 ln(10000/(22 sqrt(12000))) = 0.569187.
  // UWA open: Ar = 1 - (0.95/1.5)^0.2 (0.912697) x 0.95^2 = 0.176291.
  const BearingCase cases[] = {
      {"closed: 0.8 qc/(1 + Dr^2) = 8000/1.323974", kNgi, kSand, 1000, 0, 0, 0, kNoLimit, 6042.42},
      {"open: 0.7 qc/(1 + 3 Dr^2) = 7000/1.971921", kNgi, kSand, 1000, kOpen, 0, 0, kNoLimit, 3549.84},
      {"closed, D > 900 mm: floor 0.3 qc", kIcp, kSand, 1000, 0, 0, 0, kNoLimit, 3000},
      {"closed, 914 mm: 0.297678 qc, floor", kIcp, kSand, 914, 0, 0, 0, kNoLimit, 3000},
      {"closed, 610 mm: (1 - 0.5 x 1.229027) qc, no floor", kIcp, kSand, 610, 0, 0, 0, kNoLimit, 3854.86},
      {"open: floor 0.15 qc", kIcp, kSand, 1000, kOpen, 0, 0, kNoLimit, 1500},
      {"open, plugged: still the open factors", kIcp, kSand, 1000, kOpen, 1, 0, kNoLimit, 1500},
      {"open, unplugged: qc", kIcp, kSand, 1000, kOpen, 2, 0, kNoLimit, 10000},
      {"closed, capped at qMax", kIcp, kSand, 1000, 0, 0, 0, 2000, 2000},
      {"closed", kFugro, kSand, 1000, 0, 0, 0, kNoLimit, 3000},
      {"closed, plugged: the open rule", kFugro, kSand, 1000, 0, 1, 0, kNoLimit, 1500},
      {"open, unplugged: no switch to qc", kFugro, kSand, 1000, kOpen, 2, 0, kNoLimit, 1500},
      {"closed: (0.15 + 0.45) qc", kUwa, kSand, 1000, 0, 0, 0, kNoLimit, 6000},
      {"open: (0.15 + 0.45 x 0.176291) qc", kUwa, kSand, 1000, kOpen, 0, 0, kNoLimit, 2293.31},
      {"open, plugged: floor 0.3 qc", kUwa, kSand, 1000, kOpen, 1, 0, kNoLimit, 3000},
      // The ICP clay rule on qcTip = 900 kPa; NGI keeps 9 su.
      {"clay: 9 su", kNgi, kClay, 1000, 0, 1, 1, kNoLimit, 270},
      {"clay, closed, undrained: 0.8 qc", kIcp, kClay, 1000, 0, 0, 0, kNoLimit, 720},
      {"clay, closed, drained: 1.3 qc", kFugro, kClay, 1000, 0, 2, 1, kNoLimit, 1170},
      {"clay, closed, plugged: 0.4 qc", kUwa, kClay, 1000, 0, 1, 0, kNoLimit, 360},
      {"clay, open, plugged, drained: 0.65 qc", kIcp, kClay, 1000, kOpen, 1, 1, kNoLimit, 585},
      {"clay, open, unplugged: 1.0 qc", kIcp, kClay, 1000, kOpen, 2, 0, kNoLimit, 900},
      {"clay, open, unplugged, drained: 1.6 qc", kUwa, kClay, 1000, kOpen, 2, 1, kNoLimit, 1440},
      {"clay, open, plug computed: 9 su", kFugro, kClay, 1000, kOpen, 0, 1, kNoLimit, 270},
      {"clay: no limit applies", kIcp, kClay, 1000, 0, 0, 0, 100, 720},
  };
  for (const BearingCase& c : cases) {
    SoilPoint soil = soilAt(0, c.soilType, c.soilType == kSand ? 10 : 8);
    soil.phi = 35;
    soil.qc = c.soilType == kSand ? 10000 : 900;
    soil.su = 30;
    soil.qMax = c.qMax;
    ProjectInput in = siPipeIn(soil);
    in.outsideDiameter = c.outsideDiameter;
    openTo(in, c.insideDiameter);
    in.plugOption = c.plugOption;
    in.clayDrainage = c.clayDrainage;
    run(in, c.methodNo);
    EXPECT_NEAR(s.chain.unitEndBearing[24], c.expected, 5e-3) << nameOf(c.methodNo) << ", " << c.what;
  }
}

TEST_F(OffshoreEndBearing, EnglishUsesTheEndBearingPressure) {
  // 36-in closed pipe, 60 pcf sand with qc 200000 psf = 200 ksf; node 24 at 12 ft:
  // sigma'v 0.72 ksf. NGI with pa 2.1168 ksf: Dr = 0.4 ln(200/(22 sqrt(0.72 x 2.1168)))
  // = 0.4 ln 7.363786 = 0.798630; 0.8 x 200/(1 + 0.637809) = 97.6915 ksf.
  // ICP: D = 914.4 mm, 1 - 0.5 log10(25.4) = 0.297583, so the floor 0.3 x 200 = 60 ksf.
  SoilPoint soil = soilAt(0, kSand, 60);
  soil.phi = 35;
  soil.qc = 200000;
  ProjectInput in = siPipeIn(soil);
  in.unitSystem = 1;
  in.outsideDiameter = 36;
  run(in, kNgi);
  EXPECT_NEAR(s.chain.unitEndBearing[24], 97.6915, 5e-4);
  run(in, kIcp);
  EXPECT_NEAR(s.chain.unitEndBearing[24], 60, 5e-4);
}

TEST_F(OffshoreEndBearing, BlowCountFallbackTakesThePressureOfTheRule) {
  // 36-in pipe, 60 pcf sand with N = 10 and neither qc nor cone data; node 24
  // at 12 ft: sigma'v 0.72 ksf, h = 9 x 12 = 108 in, R* 18 in.
  // End bearing, pa 2.1168: qc = 2.8 x 2.1168 x 10 = 59.2704 ksf; ICP closed
  // 1 - 0.5 log10(914.4/36) = 0.297583 < 0.3, so 0.3 x 59.2704 = 17.78112.
  // Friction, pa 2.0885546: qc = 58.4795288; Fugro 0.08 x 58.4795288 x
  // (0.72/2.0885546)^0.05 (0.948144) x 6^-0.9 (0.199372) = 0.884366.
  // Open 36 x 34 in: wall force 59.2704 x 0.785398 x (36^2 - 34^2)/144 = 45.257774 kip.
  SoilPoint soil = soilAt(0, kSand, 60);
  soil.phi = 35;
  soil.nSpt = 10;
  ProjectInput in = siPipeIn(soil);
  in.unitSystem = 1;
  in.outsideDiameter = 36;
  run(in, kIcp);
  EXPECT_NEAR(s.chain.unitEndBearing[24], 17.78112, 1e-6);
  run(in, kFugro);
  EXPECT_NEAR(s.work.unitFriction[24], 0.884366, 1e-6);
  openTo(in, 34);
  run(in, kIcp);
  EXPECT_NEAR(s.chain.endBearingForce[24], 45.257774, 1e-6);
}

} // namespace
} // namespace korva
