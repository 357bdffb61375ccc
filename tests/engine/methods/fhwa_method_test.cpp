// The FHWA method routine on small profiles worked by hand: Nordlund in one
// sand layer (straight and tapered), Tomlinson in clay, the displaced volume.
#include <gtest/gtest.h>

#include "engine/methods/onshore_fixture.h"
#include "methods/fhwa_method.h"
#include "methods/onshore_methods.h"

namespace korva {
namespace {

using namespace korva::onshore_testing;

using FhwaMethod = OnshoreFixture;

constexpr real kPerimeter12In = 3.14159; // 3.14159 * 12 in / 12

// A closed-ended 12-in steel pipe, 20 ft long, in sand of 100 pcf and phi 32
// (sigma'v = 0.1 z ksf). The displaced volume is the full section,
// 0.785398 ft3/ft; from the charts (see the chart tests): delta/phi 0.587378,
// delta = 18.79610 degrees, CF 0.786480, K_delta 1.289852, so
// f = 1.289852 * 0.786480 * sin(18.79610 / 57.2958) sigma'v = 0.3268549 sigma'v.
constexpr real kSandFrictionPerKsf = 0.3268549;

TEST_F(FhwaMethod, NordlundInOneSandLayer) {
  prepare(withPile(uniformLayer(kEnglish, 1, 25, sand(100, 32)), kSteelPipePile, 12, 0, 20));
  fhwaMethod(s);

  EXPECT_NEAR(displacedVolume(s, 10), 0.785398, 1e-12);
  EXPECT_NEAR(s.work.unitFriction[20], kSandFrictionPerKsf * 1.0, 1e-6); // bottom of segment 10, 1.0 ksf
  EXPECT_EQ(s.work.innerFriction[kFhwa][20], s.work.unitFriction[20]);
  EXPECT_NEAR(s.work.rowFriction[row(20)], kSandFrictionPerKsf * 2.0, 1e-6);
  // Friction linear in depth integrates exactly by trapezoids:
  // 3.14159 * 0.3268549 * 0.1 * 20^2 / 2 = 20.53688 kips.
  EXPECT_NEAR(s.work.skinFriction[row(20)], 20.53688, 1e-4);
  EXPECT_NEAR(s.work.reportedSkinFriction[kFhwa][row(20)], 20.53688, 1e-4);
}

TEST_F(FhwaMethod, RowFrictionIsCappedInPlace) {
  SoilPoint limited = sand(100, 32);
  limited.fMax = 0.4;
  prepare(withPile(uniformLayer(kEnglish, 1, 25, limited), kSteelPipePile, 12, 0, 20));
  fhwaMethod(s);
  // Uncapped to 12 ft (0.3268549 * 1.2 = 0.392 ksf): 3.14159 * 0.3268549 * 7.2;
  // from 12 to 20 ft every increment is held at 0.4 * 3.14159 (the first one,
  // (0.392 + 0.425)/2 = 0.409 ksf, by the limit increment).
  EXPECT_NEAR(s.work.skinFriction[row(20)], kPerimeter12In * (kSandFrictionPerKsf * 7.2 + 0.4 * 8), 1e-4);
  EXPECT_EQ(s.work.rowFriction[row(20)], 0.4);
  EXPECT_NEAR(s.work.rowFriction[row(12)], kSandFrictionPerKsf * 1.2, 1e-6);
}

// A 12-in timber pile, 20 ft in the same sand. delta/phi (timber) at
// V = 0.785398: 0.562 + 0.075 * 0.92699 = 0.631524, delta = 20.20878 degrees;
// CF between the 0.6 curve (0.795) and the 0.8 curve ((0.94 + 0.92)/2 = 0.93):
// 0.795 + 0.135 * 0.15762 = 0.816279.
TEST_F(FhwaMethod, TaperRaisesKDeltaAndNarrowsThePerimeter) {
  // No taper: K_delta 1.289852 (as the steel pipe);
  // f = 1.289852 * 0.816279 * sin(20.20878 deg) sigma'v = 0.3637085 sigma'v and
  // the skin friction 3.14159 * 0.3637085 * 0.1 * 200 = 22.85246 kips.
  prepare(withPile(uniformLayer(kEnglish, 1, 25, sand(100, 32)), kTimberPile, 12, 0, 20));
  fhwaMethod(s);
  EXPECT_NEAR(s.work.skinFriction[row(20)], 22.85246, 1e-4);

  // Taper 0.3 degrees: K_delta at omega 0.3 from the 30-degree chart
  // 1.551 + 0.407 * 0.761553 = 1.860952 and the 35-degree chart
  // 2.9 + 0.66 * 0.761553 = 3.402625, at phi 32: 2.477621;
  // f = 2.477621 * 0.816279 * sin(20.50878 deg) / cos(0.3 deg) sigma'v = 0.7085695 sigma'v.
  // The perimeter at depth n is 3.14159 (1 - 2 t n), t = tan(0.3 * 0.01745) = 0.00523505;
  // sum over n = 1..20 of (n - 1/2)(1 - 2 t n) = 200 - 2 t (2870 - 105) = 200 - 5530 t,
  // so the skin friction is 3.14159 * 0.1 * 0.7085695 * (200 - 5530 t) = 38.07637 kips.
  ProjectInput tapered = s.input;
  tapered.taperAngle = 0.3;
  prepare(tapered);
  fhwaMethod(s);
  EXPECT_NEAR(s.work.skinFriction[row(20)], 38.07637, 1e-4);
  EXPECT_NEAR(fhwaPerimeterAt(s.input, 20), kPerimeter12In * (1 - 2 * 0.00523505 * 20), 1e-6);
}

struct ClayCase {
  int unitSystem;
  real od, su; // D/b = 20 in both: 20 ft * 12 / 12 in, 20 m * 1000 / 1000 mm
};

TEST_F(FhwaMethod, TomlinsonInOneClayLayer) {
  // Stiff clay of 1.5 ksf (71.82 kPa = 1.5 * 47.88) under itself: case 3, D/b 20,
  // alpha = 0.829 + (1 - 0.829) * 10/30 = 0.886. The top segment carries no
  // adhesion (no case is chosen there), so the row friction is 0, 0, then
  // 0.886 su: skin friction at 20 = (0.5 + 18) * 0.886 su * 3.14159.
  const ClayCase cases[] = {{kEnglish, 12, 1.5}, {kSi, 1000, 71.82}};
  for (const ClayCase& c : cases) {
    prepare(withPile(uniformLayer(c.unitSystem, 1, 25, clay(50, c.su)), kSteelPipePile, c.od, 0, 20));
    fhwaMethod(s);
    const real f = 0.886 * c.su;
    EXPECT_EQ(s.work.unitFriction[2], 0);
    EXPECT_NEAR(s.work.unitFriction[3], f, 1e-9);
    EXPECT_EQ(s.work.rowFriction[row(1)], 0);
    EXPECT_NEAR(s.work.rowFriction[row(2)], f, 1e-9);
    EXPECT_NEAR(s.work.skinFriction[row(20)], 18.5 * f * 3.14159, 1e-6);
  }
}

struct SituationCase {
  SoilPoint above; // 0-5 ft, over stiff clay of 1.5 ksf down to 25 ft
  real alpha;      // in the stiff clay, D/b 20
};

TEST_F(FhwaMethod, TomlinsonSituationFromTheSoilAboveTheFirstClay) {
  const SituationCase cases[] = {
      {clay(50, 0.5), 0.694}, // soft over stiff, D/b >= 20 curve at su 1.5
      {clay(50, 1.0), 0.886}, // stiff: 0.829 + 0.171 / 3
      {sand(100, 30), 1.0},   // sand over stiff clay, D/b 20 curve at su 1.5
  };
  for (const SituationCase& c : cases) {
    const SoilPoint stiff = clay(50, 1.5);
    prepare(withPile(projectOf(kEnglish, 1, {at(0, c.above), at(5, c.above), at(5, stiff), at(25, stiff)}),
                     kSteelPipePile, 12, 0, 20));
    fhwaMethod(s);
    EXPECT_NEAR(s.work.unitFriction[2 * 6], c.alpha * 1.5, 1e-9) << c.alpha;
  }
}

struct VolumeCase {
  const char* pile;
  ProjectInput input;
  int plugState;
  real volume; // ft3/ft
};

ProjectInput pile(int unitSystem, int pileType, real od, real id) {
  return withPile(uniformLayer(unitSystem, 1, 30, sand(100, 32)), pileType, od, id, 20);
}

// A tip area (ft2 / m2); with a perimeter (in / mm) the section is
// noncircular, of the equivalent diameter perimeter / 3.1416 and closed.
ProjectInput withTipArea(ProjectInput in, real perimeter, real tipArea) {
  in.tipAreaNc = tipArea;
  if (perimeter > 0) {
    in.perimeterNc = perimeter;
    in.outsideDiameter = perimeter / 3.1416;
    in.insideDiameter = in.enhancedInsideDiameter = 0;
  }
  return in;
}

ProjectInput withClosingSection(ProjectInput in) {
  in.enhancedLength = 3;
  in.enhancedInsideDiameter = 0;
  return in;
}

TEST_F(FhwaMethod, DisplacedVolumeBySectionAndPlugState) {
  const VolumeCase cases[] = {
      // 24 x 22.5 in pipe: wall 0.785398 (576 - 506.25)/144 = 0.380427, full 3.141592.
      {"coring pipe", pile(kEnglish, kSteelPipePile, 24, 22.5), 2, 0.380427},
      {"plugged pipe", pile(kEnglish, kSteelPipePile, 24, 22.5), 1, 3.141592},
      {"pipe below the tip", pile(kEnglish, kSteelPipePile, 24, 22.5), 0, 0.380427},
      {"closing end section", withClosingSection(pile(kEnglish, kSteelPipePile, 24, 22.5)), 0, 3.141592},
      // A tip area in English gives way to the wall where the pile cores.
      {"coring pipe, tip area", withTipArea(pile(kEnglish, kSteelPipePile, 24, 22.5), 0, 0.5), 2, 0.380427},
      // H-pile: the tip area, 147.6 / 144 ft2, over the full section of Deq.
      {"H-pile", withTipArea(pile(kEnglish, kHPile, 0, 0), 48.6, 1.025), 1, 1.025},
      // Square concrete pile, perimeter 48 in: pi/4 Deq^2 with Deq = 48/3.1416 in,
      // 0.785398 * 15.27884^2 / 144 = 1.273233, also below the tip, where its
      // closed end section (no inside diameter) stands for the plug.
      {"square pile", withTipArea(pile(kEnglish, kConcretePile, 0, 0), 48, 1.0), 1, 1.273233},
      {"square pile below the tip", withTipArea(pile(kEnglish, kConcretePile, 0, 0), 48, 1.0), 0, 1.273233},
      // SI 610 x 570 mm: 0.785398 (0.3721 - 0.3249) / 0.0929 = 0.399040 ft3/ft.
      {"SI coring pipe", pile(kSi, kSteelPipePile, 610, 570), 2, 0.399040},
      // In SI the coring pipe keeps a given tip area: 0.05 / 0.0929.
      {"SI coring pipe, tip area", withTipArea(pile(kSi, kSteelPipePile, 610, 570), 0, 0.05), 2, 0.538213},
  };
  for (const VolumeCase& c : cases) {
    s.input = c.input;
    s.chain.plugState[kLambda][4] = c.plugState;
    EXPECT_NEAR(displacedVolume(s, 4), c.volume, 1e-6) << c.pile;
  }
}

} // namespace
} // namespace korva
