// The arrays a capacity method fills and the common chain completes, and the
// finished capacity rows of each method that the tables and the hand-over read.
//
// A run's state is made fresh for every run and is large, so only what a run
// may read before it writes starts at zero: the method arrays (each pass
// begins with the chain of the methods 1 to 3 on whatever they hold, the
// first on arrays no method has filled) and the chain's plug states (the
// FHWA routine reads the one left for method 3 at every segment, also below
// the pile's rows). The chain's working arrays and the capacity rows are
// written for every node and row of the run before anything reads them.
#pragma once

#include <array>

#include "model/limits.h"
#include "model/method_numbers.h"

namespace korva {

using NodeArray = std::array<real, kMaxNodes + 2>; // nodes 1..2*NSEG+1
using RowArray = std::array<real, kMaxRows + 2>;   // rows 1..NP+1

// Written by a method routine before the chain runs for it.
struct MethodArrays {
  NodeArray unitFriction{};                             // outside the pile
  std::array<NodeArray, kChainMethods + 1> innerFriction{}; // inside an open pipe, by method number
  RowArray rowFriction{};      // unit skin friction at the row depth
  RowArray rowFrictionLimit{}; // limit on it
  RowArray rowFrictionUsed{};  // min of the two, for the methods that keep rowFriction uncapped
  RowArray skinFriction{};     // cumulative, factored by lrfdFriction after the integration
  std::array<RowArray, kChainMethods + 1> reportedSkinFriction{}; // handed to the load-transfer curves
};

// Working arrays of the common chain, rewritten for every method, and the
// two stresses of the USACE end bearing that persist through the whole run.
struct ChainState {
  NodeArray unitEndBearing;
  NodeArray endBearingForce;
  NodeArray plugFriction;
  NodeArray tipResistanceNode;
  RowArray unpluggedTip;  // wall end bearing plus the plug friction of the end section, per row
  RowArray tipResistance; // end bearing, or self weight in tension
  real heldStress = 0;    // USACE: the held stress of the loose class, reset by each chain run
  std::array<std::array<int, kMaxRows + 2>, kChainMethods + 1> plugState{}; // by method number
  // USACE critical depth for the options 1 and 2 (none: no stress is held).
  bool usaceHasCriticalDepth = false;
  real usaceCriticalDepth = 0;
  real heldStressMedium = 0;
  real heldStressDense = 0;
};

// One method's capacity versus penetration, as its table prints it.
struct CapacityRows {
  bool computed = false;
  int rows = 0; // NP + 1; rows 1..NP+1 are set once computed
  RowArray depth;
  RowArray skinFriction;         // factored cumulative skin friction
  RowArray tip;                  // factored end bearing, or self weight in tension
  RowArray unitFriction;         // unit skin friction at the row, for the plot data file
  RowArray reportedSkinFriction; // the skin friction handed to the load-transfer curves
  std::array<int, kMaxRows + 2> plugState; // 2 marks a plug-controlled tip; 0 for no mark
};

} // namespace korva
