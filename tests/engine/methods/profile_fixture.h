// Small projects for the profile tests: soil rows given point by point, a
// profile and a pile that reach the last of them, and a test fixture that
// builds the profile.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>

#include "methods/profile.h"
#include "model/project_input.h"

namespace korva::profile_testing {

inline constexpr int kEnglish = 1;
inline constexpr int kSi = 2;
inline constexpr int kSand = 1;
inline constexpr int kClay = 2;

// A soil row with its depth, soil type and effective unit weight; a test
// sets any other field it needs.
inline SoilPoint soilRow(real depth, int soilType, real gammaEff) {
  SoilPoint row;
  row.depth = depth;
  row.soilType = soilType;
  row.gammaEff = gammaEff;
  return row;
}

inline SoilPoint at(real depth, SoilPoint row) {
  row.depth = depth;
  return row;
}

// A project of the given soil rows; the profile bottom and the pile length
// are the depth of the last row.
inline ProjectInput projectOf(int unitSystem, real increment, std::initializer_list<SoilPoint> rows) {
  ProjectInput input;
  input.unitSystem = unitSystem;
  input.increment = increment;
  for (const SoilPoint& row : rows) input.soil[input.nSoilPoints++] = row;
  input.profileBottom = input.soil[input.nSoilPoints - 1].depth;
  input.totalLength = input.profileBottom;
  return input;
}

// One layer of uniform soil from the surface down to `bottom`.
inline ProjectInput uniformLayer(int unitSystem, real increment, real bottom, const SoilPoint& soil) {
  return projectOf(unitSystem, increment, {at(0, soil), at(bottom, soil)});
}

class ProfileFixture : public ::testing::Test {
 protected:
  // Builds the profile of `input`, which must fit the segment limit.
  void build(const ProjectInput& input) {
    input_ = input;
    ASSERT_EQ(buildProfile(input_, profile, console), 0);
  }
  void buildWithStresses(const ProjectInput& input) {
    build(input);
    computeStresses(input_, profile);
  }

  ProjectInput input_;
  Profile profile;
  std::ostringstream console;
};

} // namespace korva::profile_testing
