// Piles and soils for the onshore method tests, and a fixture that holds one
// run state with its profile built and the preliminary chain run, as the
// driver leaves it before the method routines of a pass.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "engine/methods/profile_fixture.h"
#include "methods/chain.h"
#include "methods/pile_types.h"
#include "methods/profile.h"
#include "model/method_numbers.h"
#include "model/run_state.h"

namespace korva::onshore_testing {

using namespace korva::profile_testing;

// Soils with no limit on unit friction or end bearing, as the reader leaves
// an empty limit.
inline SoilPoint sand(real gammaEff, real phi, real k = 1) {
  SoilPoint row = soilRow(0, kSand, gammaEff);
  row.phi = phi;
  row.k = k;
  row.fMax = row.qMax = kNoLimit;
  return row;
}

inline SoilPoint clay(real gammaEff, real su) {
  SoilPoint row = soilRow(0, kClay, gammaEff);
  row.su = su;
  row.fMax = row.qMax = kNoLimit;
  return row;
}

// A circular pile of total length tl; the end section spans the whole pile
// with the pile's inside diameter, as the reader sets it when none is given.
inline ProjectInput withPile(ProjectInput input, int pileType, real od, real id, real tl) {
  input.pileType = pileType;
  input.outsideDiameter = input.outsideDiameterEntered = od;
  input.insideDiameter = input.insideDiameterEntered = id;
  input.enhancedInsideDiameter = id;
  input.totalLength = tl;
  input.enhancedLength = tl - 1.0e-7;
  input.elasticModulus = 29.0e6;
  return input;
}

class OnshoreFixture : public ::testing::Test {
 protected:
  // Profile, stresses, the driver's USACE critical depth and the chain for
  // method numbers 1 to 3, whose plug state of method 3 FHWA reads.
  void prepare(const ProjectInput& input) {
    s.input = input;
    s.work = MethodArrays{};
    s.chain = ChainState{};
    ASSERT_EQ(buildProfile(s.input, s.profile, console), 0);
    computeStresses(s.input, s.profile);
    s.chain.usaceHasCriticalDepth = s.profile.hasCriticalDepth;
    s.chain.usaceCriticalDepth = s.profile.criticalDepth;
    for (int methodNo : {kFhwa, kUsace, kLambda}) runChain(s, methodNo);
  }

  // The row of penetration d (ft / m) for the increment of the run.
  int row(real d) const { return static_cast<int>(d / s.input.increment + 0.5) + 1; }

  std::ostringstream console, report, plot;
  RunState s{console, report, plot};
};

} // namespace korva::onshore_testing
