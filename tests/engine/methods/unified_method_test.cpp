// The Unified CPT-based method: its kernels against the published check
// values and hand-worked ones, and the method with its chain on the
// closed-ended 1000 mm pipe of the offshore tests (SI, 20 m long in 1 m
// increments, one uniform layer). The row at z m reads the bottom node of
// segment z: sigma'v = gamma' z and h = (21 - z) 1000 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/methods/offshore_fixture.h"
#include "methods/unified_cpt.h"

namespace korva {
namespace {

using namespace korva::offshore_testing;

constexpr real kFrictionDigit = 5e-4;
constexpr real kForceDigit = 0.05;
constexpr real kKpaPerKsf = 47.880259;

// The published check: qc 39,928 kPa, sigma'v 203.8 kPa, D 2,440 mm, wall
// 44.5 mm (Di 2,351 mm), h 40 m; dCPT 35.7 mm, delta_f 29 deg (tan 0.554309).
//   PLR = tanh(0.3 sqrt(2351/35.7) = 2.434521) = 0.984756; (Di/D)^2 = 0.928380;
//   Are = 1 - 0.984756 x 0.928380 = 0.085773, Are^0.3 = 0.478636;
//   sigma'rc = 39928/44 (907.455) x 0.478636 x (40000/2440)^-0.4 (0.326687) = 141.893;
//   dsigma'rd = 3992.8 x (39928/203.8)^-0.33 (0.175233) x 35.7/2440 (0.014631) = 10.237;
//   tau_f = 152.130 x 0.554309 = 84.33 kPa in compression, x 0.75 = 63.25 kPa in tension.
// The published values have one decimal; the English run takes dCPT = 1.4055 in
// and the same stresses in ksf, and gives the same kPa.
TEST(UnifiedKernels, PublishedSandCheckValues) {
  struct Case {
    bool english;
    bool tension;
    real shearKpa;
  };
  const Case cases[] = {{false, false, 84.3}, {false, true, 63.2}, {true, false, 84.3}, {true, true, 63.2}};
  for (const Case& c : cases) {
    ProjectInput in;
    in.unitSystem = c.english ? 1 : 2;
    const real length = c.english ? 1 / 25.4 : 1; // mm to in / mm
    const real stress = c.english ? 1 / kKpaPerKsf : 1;
    in.outsideDiameter = 2440 * length;
    in.enhancedInsideDiameter = (2440 - 2 * 44.5) * length;
    in.loadType = c.tension ? 1 : 0;
    const UnifiedPile pile = unifiedPile(in);
    EXPECT_NEAR(pile.areaRatio, 0.085773, 5e-6);
    const UnifiedSandShear tau = unifiedSandShear(39928 * stress, 203.8 * stress, 40000 * length, pile);
    const std::string label = std::string(c.english ? "English" : "SI") + (c.tension ? " tension" : " compression");
    const real share = c.tension ? 0.75 : 1;
    EXPECT_NEAR(tau.radialStress / stress, 141.893, 5e-3) << label;
    EXPECT_NEAR(tau.dilation / stress, 10.237, 5e-3) << label;
    EXPECT_NEAR(tau.shear / stress, share * 152.130 * 0.554309, 5e-3) << label;
    EXPECT_NEAR(tau.shear / stress, c.shearKpa, 0.05) << label;
  }
}

// Clay: 0.07 Fst qc max(1, h/D*)^-0.25, D* = sqrt(D^2 - Di^2).
//   Open 914/864 mm pipe: D* = sqrt(835396 - 746496) = 298.161 mm; h 5 m gives
//   h/D* = 16.7695, ^0.25 = sqrt(4.09506) = 2.02363; qc 2000 kPa, Fst 0.8: 112 / 2.02363 = 55.346 kPa.
//   Closed 1000 mm pile, 0.5 m from the tip: h/D* below 1, held at 1: 0.07 x 2000 = 140 kPa.
// End bearing on the gross area, open 1000/950 mm pipe: PLR = tanh(0.3 sqrt(950/35.7)) = 0.913383,
//   Are = 1 - 0.913383 x 0.9025 = 0.175672; sand (0.12 + 0.38 x 0.175672) qp = 0.186755 qp,
//   clay (0.2 + 0.6 x 0.175672) qp = 0.305403 qp; a closed pile (Are 1) 0.5 qp and 0.8 qp.
TEST(UnifiedKernels, ClayFrictionAndEndBearingByHand) {
  ProjectInput open;
  open.unitSystem = 2;
  open.outsideDiameter = 914;
  open.enhancedInsideDiameter = 864;
  open.unifiedClayFactor = 0.8;
  EXPECT_NEAR(unifiedPile(open).shaftDiameter, 298.161, 5e-4);
  EXPECT_NEAR(unifiedClayShear(2000, 5000, unifiedPile(open)), 55.346, 5e-4);
  ProjectInput closed;
  closed.unitSystem = 2;
  closed.outsideDiameter = 1000;
  EXPECT_NEAR(unifiedClayShear(2000, 500, unifiedPile(closed)), 140, 1e-9);

  ProjectInput pipe = closed;
  pipe.enhancedInsideDiameter = 950;
  const real are = unifiedPile(pipe).areaRatio;
  EXPECT_NEAR(are, 0.175672, 5e-6);
  EXPECT_NEAR(unifiedSandEndBearing(10000, are), 1867.55, 5e-3);
  EXPECT_NEAR(unifiedClayEndBearing(10000, are), 3054.03, 5e-3);
  EXPECT_EQ(unifiedPile(closed).areaRatio, 1);
  EXPECT_DOUBLE_EQ(unifiedSandEndBearing(10000, 1), 5000);
  EXPECT_DOUBLE_EQ(unifiedClayEndBearing(10000, 1), 8000);
  // No dilation without cone resistance or stress, and nothing divides by them.
  EXPECT_EQ(unifiedSandShear(0, 50, 1000, unifiedPile(closed)).shear, 0);
  EXPECT_EQ(unifiedSandShear(10000, 0, 1000, unifiedPile(closed)).dilation, 0);
}

using UnifiedMethod = OffshoreRun;

// Sand: gamma' 10 kN/m3, qc 10000 kPa, Are 1, dCPT/D = 0.0357, tan 29 = 0.554309.
//  z=5:  h/D 16, 16^-0.4 = 0.329877, sigma'rc = 227.2727 x 0.329877 = 74.9720;
//        dsigma'rd = 1000 x (10000/50)^-0.33 (0.174044) x 0.0357 = 6.2134; tau = 81.1854 x 0.554309 = 45.0018.
//  z=12: h/D 9, 9^-0.4 = 0.415244, sigma'rc = 94.3736; (10000/120)^-0.33 = 0.232343, d = 8.2946;
//        tau = 102.6682 x 0.554309 = 56.9099.
//  z=20: h/D 1, sigma'rc = 227.2727; (10000/200)^-0.33 = 0.275005, d = 9.8177; tau = 131.4213.
//  Tip: 0.5 qc = 5000 kPa on 0.785398 m2 = 3926.99 kN.
// Clay: qc 900 kPa, tau = 63 x max(1, h/D*)^-0.25 with D* = D:
//  z=3: 18^-0.25 = 0.485492, 30.5860; z=12: 9^-0.25 = 0.577350, 36.3731; z=20: 63.
//  Tip: 0.8 qc = 720 kPa on 0.785398 m2 = 565.49 kN.
TEST_F(UnifiedMethod, UniformSandAndClayByHand) {
  SoilPoint sand = soilAt(0, kSand, 10);
  sand.phi = 35; // not used: the sand rule takes delta_f
  sand.qc = 10000;
  SoilPoint clay = soilAt(0, kClay, 8);
  clay.qc = 900; // the clay rule takes qc alone
  struct HandRow {
    const SoilPoint* soil;
    real depth, unitFriction, tip;
  };
  const HandRow rows[] = {{&sand, 5, 45.0018, 3926.99}, {&sand, 12, 56.9099, 3926.99}, {&sand, 20, 131.4213, 3926.99},
                          {&clay, 3, 30.5860, 565.49},  {&clay, 12, 36.3731, 565.49},  {&clay, 20, 63.0, 565.49}};
  for (const HandRow& r : rows) {
    run(siPipeIn(*r.soil), kUnified);
    const char* soil = r.soil == &sand ? "sand" : "clay";
    EXPECT_NEAR(unitFrictionAt(r.depth), r.unitFriction, kFrictionDigit) << soil << " at " << r.depth;
    EXPECT_NEAR(tipAt(r.depth), r.tip, kForceDigit) << soil << " at " << r.depth;
  }
}

// An open pipe bears on its gross area with the effective area ratio,
// plugged whatever the plug option: 1000/950 mm in the sand above,
// 0.186755 x 10000 kPa x 0.785398 m2 = 1466.77 kN.
TEST_F(UnifiedMethod, OpenPipeBearsOnTheGrossAreaWhateverThePlugOption) {
  SoilPoint sand = soilAt(0, kSand, 10);
  sand.qc = 10000;
  for (int plugOption : {0, 1, 2}) {
    ProjectInput in = siPipeIn(sand);
    openTo(in, 950);
    in.plugOption = plugOption;
    run(in, kUnified);
    for (real depth : {5.0, 12.0, 20.0}) {
      EXPECT_NEAR(tipAt(depth), 1466.77, kForceDigit) << "plug option " << plugOption << " at " << depth;
      EXPECT_EQ(s.chain.plugState[kUnified][static_cast<size_t>(row(depth))], 1) << "plug option " << plugOption;
    }
  }
}

// Tension, the interface friction angle and the clay factor against the
// compression run with the defaults, at every row of the skin friction.
TEST_F(UnifiedMethod, TensionAndTheProjectsParameters) {
  SoilPoint sand = soilAt(0, kSand, 10);
  sand.qc = 10000;
  SoilPoint clay = soilAt(0, kClay, 8);
  clay.qc = 900;
  struct Case {
    const char* what;
    const SoilPoint* soil;
    void (*change)(ProjectInput&);
    real ratio;
  };
  const real tan29 = std::tan(29 * std::numbers::pi / 180), tan35 = std::tan(35 * std::numbers::pi / 180);
  const Case cases[] = {
      {"sand in tension", &sand, [](ProjectInput& in) { in.loadType = 1; }, 0.75},
      {"clay in tension", &clay, [](ProjectInput& in) { in.loadType = 1; }, 1},
      {"sand, delta_f 35", &sand, [](ProjectInput& in) { in.unifiedInterfaceAngle = 35; }, tan35 / tan29},
      {"clay, delta_f 35", &clay, [](ProjectInput& in) { in.unifiedInterfaceAngle = 35; }, 1},
      {"sand, Fst 0.5", &sand, [](ProjectInput& in) { in.unifiedClayFactor = 0.5; }, 1},
      {"clay, Fst 0.5", &clay, [](ProjectInput& in) { in.unifiedClayFactor = 0.5; }, 0.5},
  };
  for (const Case& c : cases) {
    run(siPipeIn(*c.soil), kUnified);
    const RowArray reference = s.work.skinFriction;
    ProjectInput changed = siPipeIn(*c.soil);
    c.change(changed);
    run(changed, kUnified);
    for (real depth : {5.0, 20.0})
      EXPECT_NEAR(s.work.skinFriction[static_cast<size_t>(row(depth))],
                  c.ratio * reference[static_cast<size_t>(row(depth))], 1e-9)
          << c.what << " at " << depth;
  }
}

} // namespace
} // namespace korva
