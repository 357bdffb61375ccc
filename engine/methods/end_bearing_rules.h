// Unit end bearing of one segment at its two nodes, by method: the rules
// that the first step of the capacity chain applies.
#pragma once

#include "model/run_state.h"

namespace korva {

struct NodePair {
  real top = 0, bottom = 0;
};

// Clay, every method: 9 su.
NodePair clayEndBearing(const Segment& seg);

// Clay under ICP/MTD, Fugro and UWA (method numbers 6 to 8): the ICP clay
// rule by pile condition and drainage.
NodePair icpClayEndBearing(const RunState& s, int k);

// Sand, FHWA (method 1): alpha_t N'q sigma'v limited by qL.
NodePair fhwaSandEndBearing(const RunState& s, int k);

// Sand, USACE (method 2): Nq(phi) sigma'v with the stress held below the
// critical depths; updates the held stresses of s.chain.
NodePair usaceSandEndBearing(RunState& s, int k);

// Sand, Lambda and API (methods 3 and 4): nq sigma'v limited by qMax or the
// API limit by phi.
NodePair apiSandEndBearing(const RunState& s, int k);

// Sand, NGI, ICP/MTD, Fugro and UWA (method numbers 5 to 8), from qc.
NodePair offshoreSandEndBearing(const RunState& s, int methodNo, int k);

// Sand and clay, Unified (method number 9), from qc and the effective area
// ratio, limited by qMax.
NodePair unifiedEndBearing(const RunState& s, int k);

} // namespace korva
