// The ICP-05 clay rule of shaft friction, which ICP/MTD, Fugro and UWA all
// use in clay, and the height ratio h/R* with the ICP floor of 8.
#pragma once

#include "methods/offshore_terms.h"

namespace korva {

// max(h/R*, 8): close to the tip the ICP rules hold the friction at its
// value eight equivalent radii up.
real icpHeightRatio(const ProjectInput& in, const OffshorePile& pile, const Segment& seg);

// Interface friction angle delta_f (degrees) from the plasticity index (%).
real icpInterfaceAngle(real plasticityIndex);

// Kc = (2 - 0.625 log10(St)) YSR^0.42 (h/R*)^-0.2, the sensitivity St being
// su / suRemolded, or 1 when either strength is missing (0).
real icpClayCoefficient(real su, real suRemolded, real ysr, real heightRatio);

// Clay segment k: 0.8 Kc sigma'v tan(delta_f) at each node, inside as
// outside. Writes the report's line for a missing plasticity index and a
// console warning for a missing strength; methodNo names the method there.
SegmentFriction icpClayFriction(RunState& s, const OffshorePile& pile, int methodNo, int k);

// The same as the clay rule of a method's OffshoreRules.
SegmentRule icpClayRule(RunState& s, const OffshorePile& pile, int methodNo);

} // namespace korva
