// A run state for the offshore method tests: a pile in a profile built from
// soil rows, its stresses, and one offshore method followed by its chain.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>

#include "methods/chain.h"
#include "methods/offshore_methods.h"
#include "methods/profile.h"
#include "model/run_state.h"

namespace korva::offshore_testing {

inline constexpr int kSand = 1, kClay = 2;

// A soil row with no limit on friction or bearing; a test sets the rest.
inline SoilPoint soilAt(real depth, int soilType, real gammaEff) {
  SoilPoint row;
  row.depth = depth;
  row.soilType = soilType;
  row.gammaEff = gammaEff;
  row.fMax = kNoLimit;
  row.qMax = kNoLimit;
  return row;
}

inline SoilPoint at(real depth, SoilPoint row) {
  row.depth = depth;
  return row;
}

// SI, closed-ended steel pipe of 1000 mm, 20 m long, in 1 m increments; the
// soil rows reach 22 m, two diameters below the tip. Compression, plug
// computed, undrained clay.
inline ProjectInput siPipe(std::initializer_list<SoilPoint> rows) {
  ProjectInput in;
  in.unitSystem = 2;
  in.outsideDiameter = 1000;
  in.totalLength = 20;
  in.enhancedLength = 20 - 1.0e-7;
  in.increment = 1;
  in.pileType = 1;
  in.offshore = 1;
  for (const SoilPoint& row : rows) in.soil[static_cast<size_t>(in.nSoilPoints++)] = row;
  in.profileBottom = in.soil[static_cast<size_t>(in.nSoilPoints - 1)].depth;
  return in;
}

// The same pile in one layer from the surface to 22 m.
inline ProjectInput siPipeIn(const SoilPoint& soil) { return siPipe({at(0, soil), at(22, soil)}); }

inline void openTo(ProjectInput& in, real insideDiameter) {
  in.insideDiameter = insideDiameter;
  in.enhancedInsideDiameter = insideDiameter;
}

using MethodRoutine = void (*)(RunState&);

inline MethodRoutine routineOf(int methodNo) {
  switch (methodNo) {
    case kNgi: return ngiMethod;
    case kIcp: return icpMethod;
    case kFugro: return fugroMethod;
    case kUwa: return uwaMethod;
    default: return unifiedMethod;
  }
}

inline const char* nameOf(int methodNo) {
  switch (methodNo) {
    case kNgi: return "NGI";
    case kIcp: return "ICP/MTD";
    case kFugro: return "Fugro";
    case kUwa: return "UWA";
    default: return "Unified";
  }
}

class OffshoreRun : public ::testing::Test {
 protected:
  OffshoreRun() : s(console, report, plot) {}

  void run(const ProjectInput& input, int methodNo, const ConeData& cone = {}) {
    s.input = input;
    s.cone = cone;
    ASSERT_EQ(buildProfile(s.input, s.profile, console), 0);
    computeStresses(s.input, s.profile);
    routineOf(methodNo)(s);
    runChain(s, methodNo);
  }

  // Row values at a whole-increment depth.
  int row(real depth) const { return static_cast<int>(std::lround(depth / s.input.increment)) + 1; }
  real unitFrictionAt(real depth) const { return s.work.rowFrictionUsed[static_cast<size_t>(row(depth))]; }
  real tipAt(real depth) const { return s.chain.tipResistance[static_cast<size_t>(row(depth))]; }

  std::ostringstream console, report, plot;
  RunState s;
};

} // namespace korva::offshore_testing
