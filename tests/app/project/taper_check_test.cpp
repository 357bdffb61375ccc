/*
 * Checks CheckTaperAngle: an angle that would give the pile tip a negative diameter fails for pile
 * types 2, 4, 5 and 7 when the fhwa flag MethodFlags[1] is set. The message names the largest
 * allowed angle in degrees.
 */
#include "app/project/taper_check.h"

#include <gtest/gtest.h>

#include "app/project/program_data.h"
#include "app/project/project_tables.h"

namespace korva {
namespace {

TEST(TaperCheck, NegativeTipDiameterUnderFhwaFails) {
  struct Case {
    int pileType, fhwa, unitSystem;
    long double diameter, length, angle;
    bool passes;
    const char* largest;
  } cases[] = {
      // 12 - 2 * 600 * tan(0.01745) < 0; arctan(6 / 600) / 0.01745 = 0.573.
      {2, 1, 1, 12, 50, 1, false, "0.573"},
      {4, 1, 1, 12, 50, 1, false, "0.573"},
      {5, 1, 1, 12, 50, 1, false, "0.573"},
      {7, 1, 1, 12, 50, 1, false, "0.573"},
      {2, 0, 1, 12, 50, 1, true, ""},   // FHWA not selected
      {1, 1, 1, 12, 50, 1, true, ""},   // a steel pipe is not tapered
      {2, 1, 1, 12, 50, 0.5L, true, ""},
      {2, 1, 1, 12, 50, 0, true, ""},
      // SI: 305 mm, 15 m: arctan(152.5 / 15000) / 0.01745 = 0.583.
      {2, 1, 2, 305, 15, 1, false, "0.583"},
  };
  // Each case builds a new project, so no value carries over between cases.
  for (const Case& c : cases) {
    ProjectTables tables;
    TProgramData p(tables);
    // The unit system is set before the sizes, so the diameter and length are taken as given in
    // that system.
    p.SetUnitSystem(c.unitSystem);
    p.PileType = c.pileType;
    p.MethodFlags[1] = c.fhwa;
    p.OutsideDiameter = c.diameter;
    p.PileLength = c.length;
    p.TaperAngle = c.angle;
    const TTaperCheck check = CheckTaperAngle(p);
    EXPECT_EQ(check.passes, c.passes) << c.pileType << " " << c.fhwa;
    if (c.passes) {
      EXPECT_EQ(check.message, "");
      continue;
    }
    EXPECT_EQ(check.message, std::string("Taper angle is large since it generates a negative diameter at tip of pile.\n"
                                         "Taper angle should be smaller than ") +
                                 c.largest + " degrees.\nPlease check input data ");
  }
}

} // namespace
} // namespace korva
