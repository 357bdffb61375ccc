// The common chain that turns a method's unit values into end bearing,
// soil-plug friction and tip resistance (or self weight in tension) at every
// penetration row. It runs after each method routine, for that method's
// number, and reads and writes the run state.
#pragma once

#include <array>

#include "model/run_state.h"

namespace korva {

void computeUnitEndBearing(RunState& s, int methodNo);
void computeEndBearingForce(RunState& s, int methodNo);
void computePlugFriction(RunState& s, int methodNo);
void combineTip(RunState& s);
void interpolateTipRows(RunState& s);
void assembleTipRows(RunState& s, int methodNo);

// The six steps in order.
void runChain(RunState& s, int methodNo);

// Self weight of the pile (kip / kN) with its tip at depth d, buoyant below 0.1 ft / m.
real pileSelfWeight(const ProjectInput& in, real d);

// The integral of a node array with depth, linear along each segment and
// nothing outside the segments; built once, then read for any window.
class DepthIntegral {
 public:
  // A window of depth with the segments of its ends found: one lookup serves
  // every integral of the same profile.
  struct Window {
    real from, to;
    int fromSegment, toSegment; // 0 above the first segment, nSegments + 1 below the last
  };

  DepthIntegral(const Profile& p, const NodeArray& values);
  Window window(real a, real b) const { return {a, b, segmentFor(a), segmentFor(b)}; }
  real over(const Window& w) const { return upTo(w.to, w.toSegment) - upTo(w.from, w.fromSegment); }

 private:
  int segmentFor(real depth) const;
  real upTo(real depth, int segment) const; // from the surface

  const Profile& p_;
  const NodeArray& values_;
  std::array<real, kMaxSegments + 1> prefix_; // to the bottom of segment k, 0..nSegments
};

} // namespace korva
