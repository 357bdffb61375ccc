// The FHWA toe resistance of a published design example: an HP 12x74
// H-pile below a footing in layered sand (examples/fhwa-hpile-english).
#include <gtest/gtest.h>

#include <string>

#include "support/report_tables.h"
#include "support/run_project.h"

namespace korva {
namespace {

// The example's depths are measured from the ground, 5 ft above the footing
// the published ones start from. Published nominal toe resistance by
// Nordlund: 150.2 kips 35 ft below the footing in the sand of phi 36, and
// 428.1 kips at 50, 60 and 70 ft in the gravel of phi 40, where the limit qL
// governs. Ours, for the same pile (tip area 147.6 in2 = 1.025 ft2,
// D/b = 75 ft * 12 / (48.6 / 3.1416 in) = 58.2, so the D/b 45 curve):
// - 40 ft: sigma'v = 0.105 * 15 + 0.0426 * 10 + 0.0496 * 15 = 2.745 ksf;
//   alpha_t(36) = 0.66 + 0.04/1.5 = 0.686667, N'q(36) = 77.6, q = 146.27 ksf below
//   qL = 2 * 75.8; 1.025 * 146.27 = 149.9 kips (linear over the averaging window).
// - 65 and 75 ft: alpha_t N'q = 0.75 * 160 = 120 times sigma'v > 3.5 ksf exceeds
//   qL = 2 * 208.8 = 417.6 ksf; 1.025 * 417.6 = 428.0 kips.
// - 55 ft: the window reaches up to 53.07 ft, where q = 3.433 * 120 = 412 < qL.
TEST(FhwaPublishedExample, ToeResistanceOfAnHPileInLayeredSand) {
  const std::string project =
      test::readFile(std::string(KORVA_SOURCE_DIR) + "/examples/fhwa-hpile-english/fhwa-hpile-english.kv6d");
  ASSERT_FALSE(project.empty());
  const test::RunOutput out = test::runProjectText(project);
  ASSERT_EQ(out.status, 0) << out.console;

  // Rows at every foot from 0 to 75 ft, so row n is at n ft.
  const std::vector<test::TableRow> fhwa = test::tableRows(out.report, "*  FED. HWY. METHOD  *");
  ASSERT_EQ(fhwa.size(), 76u);
  const struct { int belowGround; double published; } toe[] = {{40, 150.2}, {55, 428.1}, {65, 428.1}, {75, 428.1}};
  for (const auto& t : toe) {
    EXPECT_EQ(fhwa[t.belowGround].depth, t.belowGround);
    EXPECT_NEAR(fhwa[t.belowGround].tip, t.published, 0.05 * t.published) << t.belowGround;
  }
  EXPECT_NEAR(fhwa[40].tip, 149.9, 0.05);
  EXPECT_NEAR(fhwa[75].tip, 428.0, 0.05);
  // No friction above the footing.
  EXPECT_EQ(fhwa[4].skinFriction, 0);
}

} // namespace
} // namespace korva
