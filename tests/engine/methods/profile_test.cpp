#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/methods/profile_fixture.h"
#include "methods/profile.h"

namespace korva {
namespace {

using namespace korva::profile_testing;

using ProfileBuild = ProfileFixture;

struct ThinLayerCase {
  real middleLayerBottom; // the middle layer runs from 10 ft to here
  real adjustedBottom;
};

// Three layers, 1 ft increments; only the middle one may be thin.
TEST_F(ProfileBuild, ThinLayersCollapseOrGrowToOneIncrement) {
  const ThinLayerCase cases[] = {
      {10.3, 10},  // 0.3 < 1/2: collapses onto its top
      {10.5, 11},  // 0.5 is not below 1/2: grows to one increment
      {10.7, 11},  // 0.7 < 1: grows to one increment
      {11.0, 11},  // one increment: kept
      {12.5, 12.5},
  };
  for (const ThinLayerCase& c : cases) {
    const SoilPoint sand = soilRow(0, kSand, 120);
    const SoilPoint clay = soilRow(0, kClay, 110);
    build(projectOf(kEnglish, 1, {at(0, sand), at(10, sand), at(10, clay),
                                  at(c.middleLayerBottom, clay), at(c.middleLayerBottom, sand),
                                  at(30, sand)}));
    EXPECT_EQ(profile.nPoints, 6);
    EXPECT_EQ(profile.point[3].depth, 10);
    EXPECT_DOUBLE_EQ(profile.point[4].depth, c.adjustedBottom) << c.middleLayerBottom;
    // The next layer's top is measured from the moved point and joins it.
    EXPECT_DOUBLE_EQ(profile.point[5].depth, c.adjustedBottom) << c.middleLayerBottom;
    EXPECT_EQ(profile.point[6].depth, 30);
  }
}

TEST_F(ProfileBuild, SegmentsAndRowsFollowTheIncrement) {
  ProjectInput input = uniformLayer(kEnglish, 0.5, 10, soilRow(0, kSand, 120));
  input.totalLength = 8;
  build(input);
  // NSEG = trunc(10/0.5 + 1e-6) = 20; NP = trunc(8/0.5 + 1e-6) = 16.
  ASSERT_EQ(profile.nSegments, 20);
  EXPECT_EQ(profile.seg[1].top, 0);
  EXPECT_EQ(profile.seg[7].top, 3);
  EXPECT_EQ(profile.seg[7].bottom, 3.5);
  EXPECT_EQ(profile.seg[7].length, 0.5);
  // One past the last segment: no values, its top at the profile bottom.
  EXPECT_EQ(profile.seg[21].top, 10);
  EXPECT_EQ(profile.seg[21].gammaEff, 0);
  EXPECT_EQ(profile.seg[21].soilType, 0);
  ASSERT_EQ(profile.np, 16);
  EXPECT_EQ(profile.rowDepth[1], 0);
  EXPECT_EQ(profile.rowDepth[17], 8); // (17 - 1) * 0.5
  EXPECT_TRUE(console.str().empty());
}

TEST_F(ProfileBuild, SegmentTakesTheLayerAtItsMidDepth) {
  SoilPoint top = soilRow(0, kSand, 100);
  top.phi = 30;
  top.lrfdFriction = 1.0;
  SoilPoint bottom = soilRow(10, kSand, 120);
  bottom.phi = 40;
  bottom.lrfdFriction = 0.8;
  build(projectOf(kEnglish, 1, {top, bottom}));
  // Segment 3 spans 2..3 ft, mid-depth 2.5 ft, a quarter of the way down.
  const Segment& s = profile.seg[3];
  EXPECT_EQ(s.soilType, kSand);
  EXPECT_DOUBLE_EQ(s.gammaEff, 105);     // 100 + (120 - 100)/10 * 2.5
  EXPECT_DOUBLE_EQ(s.phi, 32.5);         // 30 + (40 - 30)/10 * 2.5
  EXPECT_DOUBLE_EQ(s.lrfdFriction, 0.95); // 1 + (0.8 - 1)/10 * 2.5
}

TEST_F(ProfileBuild, SegmentBelowALayerBoundaryTakesTheLowerLayer) {
  SoilPoint sand = soilRow(0, kSand, 120);
  SoilPoint clay = soilRow(0, kClay, 100);
  build(projectOf(kEnglish, 1, {at(0, sand), at(5, sand), at(5, clay), at(10, clay)}));
  EXPECT_EQ(profile.seg[5].soilType, kSand); // 4..5 ft
  EXPECT_EQ(profile.seg[5].gammaEff, 120);
  EXPECT_EQ(profile.seg[6].soilType, kClay); // 5..6 ft
  EXPECT_EQ(profile.seg[6].gammaEff, 100);
}

struct UserUnitCase {
  int unitSystem;
  real tensionReduction;
  int loadType;
  real expectedFriction; // at mid-depth 2.5 of a layer with 1000 at the top, 2000 at 10
  real expectedBearing;  // the same with 4000 and 8000
};

TEST_F(ProfileBuild, UserUnitValuesInKsfAndReducedOnlyInTension) {
  const UserUnitCase cases[] = {
      // 1000 + 1000/10 * 2.5 = 1250 psf; / 1000 = 1.25 ksf; in tension * 0.5 = 0.625 ksf.
      // 4000 + 4000/10 * 2.5 = 5000 psf; / 1000 = 5 ksf; in tension 2.5 ksf.
      {kEnglish, 0.5, 0, 1.25, 5.0},
      {kEnglish, 0.5, 1, 0.625, 2.5},
      // SI: the interpolated kPa, reduced in tension alike.
      {kSi, 0.5, 0, 1250, 5000},
      {kSi, 0.5, 1, 625, 2500},
  };
  for (const UserUnitCase& c : cases) {
    SoilPoint top = soilRow(0, kClay, 100);
    top.fUser = 1000;
    top.qUser = 4000;
    SoilPoint bottom = soilRow(10, kClay, 100);
    bottom.fUser = 2000;
    bottom.qUser = 8000;
    ProjectInput input = projectOf(c.unitSystem, 1, {top, bottom});
    input.tensionReduction = c.tensionReduction;
    input.loadType = c.loadType;
    build(input);
    EXPECT_DOUBLE_EQ(profile.seg[3].fUser, c.expectedFriction) << c.unitSystem;
    EXPECT_DOUBLE_EQ(profile.seg[3].qUser, c.expectedBearing) << c.unitSystem;
  }
}

TEST_F(ProfileBuild, SegmentsBelowTheLastPointExtendTheDeepestLayer) {
  const SoilPoint clay = soilRow(0, kClay, 90);
  // Sand from 4 to 10 ft, then a last point at 10 ft that makes an interval
  // of no thickness.
  ProjectInput input = projectOf(kEnglish, 1, {at(0, clay), at(4, clay), soilRow(4, kSand, 100),
                                               soilRow(10, kSand, 112), soilRow(10, kSand, 50)});
  input.profileBottom = 12;
  build(input);
  ASSERT_EQ(profile.nSegments, 12);
  // The sand interval is extended: 100 + (112 - 100)/6 * (mid-depth - 4).
  EXPECT_EQ(profile.seg[11].soilType, kSand);
  EXPECT_DOUBLE_EQ(profile.seg[11].gammaEff, 113); // mid-depth 10.5: 100 + 2 * 6.5
  EXPECT_DOUBLE_EQ(profile.seg[12].gammaEff, 115); // mid-depth 11.5: 100 + 2 * 7.5
  const std::string note = console.str();
  EXPECT_NE(note.find("10.00 ft"), std::string::npos) << note;
  EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 1) << note;
}

TEST_F(ProfileBuild, PointsAtOneDepthGiveTheLastPointsValues) {
  ProjectInput input = projectOf(kSi, 1, {soilRow(0, kSand, 18), soilRow(0, kClay, 19)});
  input.profileBottom = 3;
  input.totalLength = 3;
  build(input);
  ASSERT_EQ(profile.nSegments, 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(profile.seg[k].soilType, kClay);
    EXPECT_EQ(profile.seg[k].gammaEff, 19);
  }
  EXPECT_NE(console.str().find("0.00 m"), std::string::npos) << console.str();
}

struct SegmentCountCase {
  real profileBottom;
  real increment;
  real totalLength;
  int expectedStatus;
  real expectedCount; // NSEG when the build goes on, else the count that stopped it
};

TEST(ProfileSegmentLimit, AtMost500Segments) {
  const SegmentCountCase cases[] = {
      {500, 1, 500, 0, 500},       // exactly 500 segments run
      {501, 1, 500, 1, 501},       // 501 stop
      {1e300, 1, 500, 1, 1e300},   // counted in floating point, no overflow
      {3, 0.1, 3, 0, 30},          // 3/0.1 = 29.99999..., + 1e-6 truncates to 30
      {500, 1, 501, 1, 501},       // NP = 501 would need 502 rows
  };
  for (const SegmentCountCase& c : cases) {
    const SoilPoint sand = soilRow(0, kSand, 120);
    ProjectInput input = projectOf(kEnglish, c.increment, {at(0, sand), at(600, sand)});
    input.profileBottom = c.profileBottom;
    input.totalLength = c.totalLength;
    Profile profile;
    std::ostringstream console;
    EXPECT_EQ(buildProfile(input, profile, console), c.expectedStatus) << c.profileBottom;
    if (c.expectedStatus == 0) {
      EXPECT_EQ(profile.nSegments, c.expectedCount) << c.profileBottom;
    } else {
      EXPECT_EQ(profile.excessSegmentCount, c.expectedCount) << c.profileBottom;
    }
  }
}

} // namespace
} // namespace korva
