// The API limit on unit skin friction in sand, chosen by the maximum unit
// side friction the user gave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/project_text.h"
#include "support/report_tables.h"
#include "support/run_project.h"

namespace korva {
namespace {

// A closed-ended 12-in steel pipe, 10 ft long, in sand of K 5, phi 32 and
// effective unit weight 125 pcf down to 20 ft; API alone; the maximum unit
// side friction (psf) as given.
std::vector<std::string> sandProject(const std::string& fMaxPsf) {
  const std::string lineB = fMaxPsf + " 0 0.0 0 0.0 0.0 0 0 0 1 1";
  return {"Sand API", "T", "T-3", "1 1 2", "0  0 12 0 29000000 10 0", "0 0", "0 1 1 0 4 0 0",
          "0 0 0 1 0 0 0 0 0 ", "20 0",
          "0.0 1 5 125 32 20", lineB,
          "20 1 5 125 32 20", lineB,
          "0", "0 1", "0 0", "2 0", "0 0", "10 0", "0 0"};
}

struct LimitCase {
  const char* fMaxPsf;
  double skinAt10Ft;     // F8.1 of the table
  std::string plotAt10Ft; // the capacity record at 10 ft up to its unit skin friction
};

// Unit friction K sigma'v tan(phi - 5) = 5 x 0.125 d x tan 27 deg = 0.318453 d ksf
// at depth d ft; perimeter 3.14159 x 1 ft. The increment from n to n + 1 ft is
// 0.318453 (n + 0.5) x 3.14159, cut to limit x 3.14159 when it exceeds that.
//  - 9,999,000 psf is 9999 ksf: the API limit by phi, 1.7 + (2.0 - 1.7) x 2/5
//    = 1.82 ksf; increments n = 0..5 free (5.5 x 0.318453 = 1.751), 6..9 cut:
//    3.14159 (0.318453 x 18 + 1.82 x 4) = 40.879 kips.
//  - 1500 psf is a plain limit of 1.5 ksf; n = 0..4 free (4.5 x 0.318453 = 1.433),
//    5..9 cut: 3.14159 (0.318453 x 12.5 + 1.5 x 5) = 36.068 kips.
//  - 0 means no limit (9999999): 3.14159 x 0.318453 x 50 = 50.023 kips.
// The plot record shows the row friction at 10 ft, 3.185 ksf, within its limit.
TEST(ApiSandFriction, LimitByFrictionAngleOnlyFor9999) {
  const LimitCase cases[] = {
      {"9999000", 40.9, "     1.820"},
      {"1500", 36.1, "     1.500"},
      {"0", 50.0, "     3.185"},
  };
  for (const LimitCase& c : cases) {
    const auto out = test::runProjectText(test::joinLines(sandProject(c.fMaxPsf)));
    const auto rows = test::tableRows(out.report, "*  API RP-2A (1994)  *");
    ASSERT_EQ(rows.size(), 11u) << c.fMaxPsf;
    EXPECT_DOUBLE_EQ(rows[10].skinFriction, c.skinAt10Ft) << c.fMaxPsf << ": " << rows[10].text;
    const size_t at = out.plot.find("\n    10.00");
    ASSERT_NE(at, std::string::npos) << c.fMaxPsf;
    const std::string record = out.plot.substr(at + 1, out.plot.find('\n', at + 1) - at - 1);
    EXPECT_EQ(record.substr(record.size() - 10), c.plotAt10Ft) << c.fMaxPsf << ": " << record;
  }
}

} // namespace
} // namespace korva
