#include <gtest/gtest.h>

#include "engine/settlement/settlement_fixtures.h"
#include "settlement/unit_side_friction.h"

namespace korva {
namespace {

// Rows at 0, 1, 2, 3, 4 (ft or m) with cumulative friction 0, 0, 2, 6, 12.
CapacityProfile steppedCapacity() {
  CapacityProfile capacity = test::capacityProfile(5, 1.0, [](real) { return 0.0; }, 0);
  capacity.skinFriction = {0, 0, 0, 2, 6, 12};
  return capacity;
}

TransferPile pileOf(bool english, real od) {
  TransferPile pile;
  pile.units.english = english;
  pile.od = od;
  return pile;
}

TEST(UnitSideFriction, SlopeOfTheCapacityProfileOverThePerimeter) {
  // English, OD 12 in: psi = slope (kip/ft) * 1000 / (12 * 12 * 3.1416) = slope * 2.2104801.
  // SI, OD 0.5 m: kPa = slope (kN/m) / (0.5 * 3.1416) = slope / 1.5708.
  const struct {
    const char* name;
    bool english;
    real depth; // in / m
    real expected;
  } cases[] = {
      // 0.5 ft, no friction above: forward difference 2 - 0 = 2.
      {"top, forward", true, 6, 4.4209603},
      // 1.5 ft, still none above: forward 6 - 2 = 4.
      {"forward", true, 18, 8.8419206},
      // 2.5 ft: central (12 - 2) / 2 = 5.
      {"central", true, 30, 11.0524008},
      // 2.0 ft exactly belongs to the interval below it: central 5.
      {"at a row", true, 24, 11.0524008},
      // 3.5 ft, last interval: 12 - 6 = 6; below the last row the same.
      {"last interval", true, 42, 13.2628809},
      {"below the profile", true, 120, 13.2628809},
      // 2.5 m: 5 / 1.5708.
      {"SI central", false, 2.5, 3.1830914},
  };
  const CapacityProfile capacity = steppedCapacity();
  for (const auto& c : cases) {
    const std::optional<real> t = UnitSideFriction(capacity, pileOf(c.english, c.english ? 12 : 0.5), c.depth);
    ASSERT_TRUE(t.has_value()) << c.name;
    EXPECT_NEAR(*t, c.expected, 1e-6) << c.name;
  }
}

TEST(UnitSideFriction, EnglishConversionInTheOrderOfItsFormula) {
  // OD 30 in, 2.5 ft: central slope 5 kip/ft; 5 * 1000 / (30 * 12 * 3.1416) = 4.4209603 psi.
  // With these numbers the last digit depends on the order of the operations.
  const std::optional<real> t = UnitSideFriction(steppedCapacity(), pileOf(true, 30), 30);
  ASSERT_TRUE(t.has_value());
  EXPECT_NEAR(*t, 4.4209603, 1e-7);
  EXPECT_EQ(*t, 5.0 * 1000 / (30.0 * 12 * 3.1416));
}

TEST(UnitSideFriction, ZeroSpacingTakesTheIntervalAboveOrGivesNothing) {
  CapacityProfile capacity = steppedCapacity();
  capacity.depth[5] = 3; // the last row repeats the depth 3
  // Below 3: i = n, zero spacing, so the interval 2..3: (6 - 2) / 1 = 4, 8.8419206 psi.
  EXPECT_NEAR(*UnitSideFriction(capacity, pileOf(true, 12), 48), 8.8419206, 1e-6);

  const CapacityProfile twoAtZero = test::capacityProfile(2, 0.0, [](real) { return 1.0; }, 0);
  EXPECT_FALSE(UnitSideFriction(twoAtZero, pileOf(false, 0.5), 1).has_value());
  const CapacityProfile oneRow = test::capacityProfile(1, 1.0, [](real) { return 0.0; }, 0);
  EXPECT_FALSE(UnitSideFriction(oneRow, pileOf(false, 0.5), 1).has_value());
}

TEST(UnitSideFriction, NoDiameterNoFriction) {
  EXPECT_EQ(*UnitSideFriction(steppedCapacity(), pileOf(true, 0), 30), 0.0);
}

} // namespace
} // namespace korva
