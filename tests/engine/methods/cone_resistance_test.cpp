/*
 * Checks the cone resistance qcAt returns for segment k of a ten-segment sand layer with N = 10,
 * taken from the first source that has one: the segment's own qc (English psf divided by 1000),
 * then the cone file read at the segment's top depth and held at its end values, then 2.8 pa N. A
 * segment qc below 1e-5 counts as not given, and the tip segment 11 yields 0 by blow count.
 */
#include <gtest/gtest.h>

#include "engine/methods/profile_fixture.h"
#include "methods/profile.h"
#include "model/cone_data.h"

namespace korva {
namespace {

using namespace korva::profile_testing;

// Only the blow-count fallback reads pa: with N = 10 it gives 28 pa, 59.2704 and 58.4795288.
constexpr real kPaEndBearingKsf = 2.1168;
constexpr real kPaFrictionKsf = 2.0885546;
constexpr real kPaKpa = 100;

struct ConeCase {
  const char* what;
  int unitSystem;
  real segmentQc; // psf / kPa as entered
  bool withConeFile;
  int k;
  real pa;
  real expected;
};

// Ten 1 ft / 1 m segments with N = 10; the cone file, when there is one,
// runs from 1000 at 2 ft to 2200 at 8 ft (200 per foot).
class ConeResistance : public ProfileFixture {
 protected:
  // At segment 5, top 4 ft: 1000 + 200 x 2 = 1400, or 1.4 in English.
  void SetUp() override {
    cone.count = 2;
    cone.depth[0] = 2;
    cone.value[0] = 1000;
    cone.depth[1] = 8;
    cone.value[1] = 2200;
  }
  ConeData cone;
};

TEST_F(ConeResistance, SegmentValueThenConeFileThenBlowCount) {
  const ConeCase cases[] = {
      {"segment qc, English", kEnglish, 30000, true, 4, kPaEndBearingKsf, 30}, // 30000/1000
      {"segment qc, SI", kSi, 1500, true, 4, kPaKpa, 1500},
      {"file inside its depths", kEnglish, 0, true, 5, kPaEndBearingKsf, 1.4}, // top 4: (1000 + 200*2)/1000
      {"file above its first depth", kEnglish, 0, true, 1, kPaEndBearingKsf, 1.0},
      {"file below its last depth", kEnglish, 0, true, 10, kPaEndBearingKsf, 2.2},
      {"file at the tip segment", kEnglish, 0, true, 11, kPaEndBearingKsf, 2.2}, // top 10 ft
      {"file in SI", kSi, 0, true, 5, kPaKpa, 1400},
      {"qc below 1e-5 is not given", kSi, 5e-6, true, 5, kPaKpa, 1400},
      {"blow count, end bearing pa", kEnglish, 0, false, 5, kPaEndBearingKsf, 59.2704}, // 2.8*2.1168*10
      {"blow count, friction pa", kEnglish, 0, false, 5, kPaFrictionKsf, 58.4795288}, // 2.8*2.0885546*10
      {"blow count, SI", kSi, 0, false, 5, kPaKpa, 2800},                           // 2.8*100*10
      {"blow count at the tip segment", kSi, 0, false, 11, kPaKpa, 0},              // no values there
  };
  for (const ConeCase& c : cases) {
    SoilPoint sand = soilRow(0, kSand, 100);
    sand.qc = c.segmentQc;
    sand.nSpt = 10;
    build(uniformLayer(c.unitSystem, 1, 10, sand));
    // An empty ConeData stands for no cone file.
    const ConeData none;
    EXPECT_NEAR(qcAt(input_, c.withConeFile ? cone : none, profile, c.k, c.pa), c.expected, 1e-9)
        << c.what;
  }
}

} // namespace
} // namespace korva
