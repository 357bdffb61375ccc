/*
 * Tests how the pile's axial stiffness AE is set up along its depth and then spread over elements.
 * buildStiffnessTable turns section input into depth/AE points plus notes, and stiffnessAt reads
 * AE at a depth in inches. buildElements cuts a length into equal elements and takes each
 * element's stiffness from such points. The tests that use test::handPile rely on its AE of 3e9
 * lb, shown as 100 in2 times 30e6.
 */
#include <gtest/gtest.h>

#include "engine/settlement/settlement_fixtures.h"
#include "settlement/axial_stiffness.h"
#include "settlement/pile_elements.h"

namespace korva {
namespace {

// Order of choice: constantArea if above 0.00001, else a nonzero tipAreaNc (ft2 times 144 in
// English units, unchanged in SI), else a ring from OD and ID. The tip case wins even with OD 12
// set; SI diameters are in mm, so 600 becomes 0.6 m.
TEST(AxialStiffness, SingleSectionAreaInOrderOfChoice) {
  const struct {
    const char* name;
    int unitSystem;
    real constantArea, tipAreaNc, od, id; // as in ProjectInput
    real expected;                         // in2 / m2
  } cases[] = {
      {"constant", 1, 50, 0.5, 12, 11, 50},
      // 0.5 ft2 * 144 = 72 in2.
      {"noncircular tip", 1, 0, 0.5, 12, 0, 72},
      // 0.00001 is not above the threshold.
      {"constant at threshold", 1, 0.00001, 0.5, 12, 0, 72},
      // 3.1416 / 4 * (144 - 121) = 0.7854 * 23 = 18.0642.
      {"ring", 1, 0, 0, 12, 11, 18.0642},
      {"SI constant", 2, 0.02, 0.1, 600, 500, 0.02},
      {"SI tip", 2, 0, 0.1, 600, 500, 0.1},
      // 0.7854 * (0.36 - 0.25) = 0.086394.
      {"SI ring", 2, 0, 0, 600, 500, 0.086394},
  };
  for (const auto& c : cases) {
    ProjectInput input;
    input.unitSystem = c.unitSystem;
    input.constantArea = c.constantArea;
    input.tipAreaNc = c.tipAreaNc;
    input.outsideDiameter = c.od;
    input.insideDiameter = c.id;
    EXPECT_NEAR(singleSectionArea(input, makeTransferPile(input)), c.expected, 1e-9) << c.name;
  }
}

TEST(AxialStiffness, OneSectionSpansThePileTopToItsBottom) {
  ProjectInput input = test::handPile();
  input.totalLength = 50;
  input.stickupLength = 5;
  // With one section the table holds two points, the pile top at 0 and the bottom at 660 in. AE
  // stays 3e9 at depth 300 and past the bottom at 700.
  const StiffnessTable table = buildStiffnessTable(input, makeTransferPile(input));
  // (50 + 5) * 12 = 660 in; AE = 100 * 30e6 = 3e9 lb.
  ASSERT_EQ(table.points.size(), 2u);
  EXPECT_DOUBLE_EQ(table.points[1].depth, 660);
  for (real depth : {0.0, 300.0, 660.0, 700.0}) EXPECT_DOUBLE_EQ(stiffnessAt(table.points, depth), 3e9);
  EXPECT_TRUE(table.notes.empty());
}

TEST(AxialStiffness, SectionTableInterpolatesAndExtrapolatesAbove) {
  // Rows (5 ft, 40 in2), (10 ft, 30 in2), (20 ft, 20 in2), E = 30e6:
  // AE 1.2e9 at 60 in, 0.9e9 at 120 in, 0.6e9 at 240 in.
  ProjectInput input = test::handPile();
  input.sectionOption = 2;
  input.nSectionRows = 3;
  input.sectionDistance = {5, 10, 20};
  input.sectionArea = {40, 30, 20};
  // Row distances in ft become depths in inches (times 12). Above the first row AE is extended
  // along the line through the first two rows, and below the last row it stays at the last value.
  const StiffnessTable table = buildStiffnessTable(input, makeTransferPile(input));
  const struct { real depth, ae; } cases[] = {
      {180, 0.75e9}, // halfway between 0.9e9 and 0.6e9
      {120, 0.9e9},
      {0, 1.5e9},    // above the first row: 1.2e9 - 0.3e9 / 60 * (0 - 60)
      {300, 0.6e9},  // below the last row
  };
  for (const auto& c : cases) EXPECT_NEAR(stiffnessAt(table.points, c.depth), c.ae, 1e-3) << c.depth;
  EXPECT_TRUE(table.notes.empty());
}

TEST(AxialStiffness, RepeatedDistanceTakesTheLaterRowWithANote) {
  ProjectInput input = test::handPile();
  input.sectionOption = 2;
  input.nSectionRows = 3;
  input.sectionDistance = {0, 0, 10};
  input.sectionArea = {40, 20, 20};
  const StiffnessTable table = buildStiffnessTable(input, makeTransferPile(input));
  // Two rows at distance 0: the later area of 20 gives 0.6e9, and one note records the repeat.
  EXPECT_DOUBLE_EQ(stiffnessAt(table.points, 0), 0.6e9); // 20 * 30e6
  EXPECT_EQ(table.notes.size(), 1u);
}

// One table row is not enough for option 2, so the single-section AE of 3e9 applies and one note
// is added.
TEST(AxialStiffness, SectionOptionTwoWithOneRowUsesOneSection) {
  ProjectInput input = test::handPile();
  input.sectionOption = 2;
  input.nSectionRows = 1;
  const StiffnessTable table = buildStiffnessTable(input, makeTransferPile(input));
  EXPECT_DOUBLE_EQ(stiffnessAt(table.points, 60), 3e9);
  EXPECT_EQ(table.notes.size(), 1u);
}

TEST(PileElements, ElevenElementsOverFiftyFeet) {
  // L = 600 in, N = 11: dz = 600 / 11; the tip element's midpoint lies at
  // 600 - 300 / 11 = 572.727 in = 50 - 25 / 11 ft; the top one's at 300 / 11.
  const std::vector<StiffnessPoint> stiffness = {{0, 3e9}, {600, 3e9}};
  const ElementSet set = buildElements(600, 11, stiffness);
  ASSERT_EQ(set.elements.size(), 11u);
  // Elements are ordered from the tip up: front() is the deepest and back() the top, with depths
  // in inches.
  EXPECT_DOUBLE_EQ(set.elements.front().depth / 12, 50 - 25.0 / 11);
  EXPECT_NEAR(set.elements.back().depth, 300.0 / 11, 1e-9);
  for (const PileElement& e : set.elements) {
    EXPECT_DOUBLE_EQ(e.length, 600.0 / 11);
    EXPECT_DOUBLE_EQ(e.stiffness, 3e9);
  }
  EXPECT_TRUE(set.notes.empty());
}

TEST(PileElements, NoStiffnessMeansRigidWithANote) {
  // Zero AE everywhere leaves every element at zero stiffness. The single note starts with the
  // count "2 of the 2 pile elements", which rfind(..., 0) == 0 checks as a prefix.
  const ElementSet set = buildElements(120, 2, {{0, 0}, {120, 0}});
  for (const PileElement& e : set.elements) EXPECT_EQ(e.stiffness, 0.0);
  ASSERT_EQ(set.notes.size(), 1u);
  EXPECT_EQ(set.notes[0].rfind("2 of the 2 pile elements", 0), 0u);
}

} // namespace
} // namespace korva
