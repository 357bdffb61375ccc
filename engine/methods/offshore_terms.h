// What the CPT-based offshore methods (NGI, ICP/MTD, Fugro, UWA) share: the
// atmospheric pressures of their rules, the pile as their formulas see it
// (D, Di, R*), the distance h from the tip, the cone resistance of a
// segment, and the routine that turns one rule per soil type into the
// method's node values and integrated skin friction.
#pragma once

#include <functional>

#include "methods/end_bearing_rules.h"
#include "model/run_state.h"

namespace korva {

inline constexpr real kMillimetresPerInch = 25.4;

// Atmospheric pressure, ksf / kPa. The friction rules and the end-bearing
// rules were calibrated with slightly different English values.
real frictionPa(const ProjectInput& in);
real endBearingPa(const ProjectInput& in);

// The pile in the units of the friction formulas: diameters and radii in
// in / mm.
struct OffshorePile {
  real diameter = 0;         // D, the outside diameter
  real innerDiameter = 0;    // Di, the inside diameter at the tip
  real equivalentRadius = 0; // R* = sqrt(D^2 - Di^2) / 2
  bool openEnded = false;    // Di above 1E-5
  bool tension = false;      // loadType 1
  real dilationShift = 0;    // radial displacement dr of the dilation term, 0.02 mm
};
OffshorePile offshorePile(const ProjectInput& in);

// h, the distance from the pile tip up to the segment's top, in / mm.
real distanceFromTip(const ProjectInput& in, const Segment& seg);

// Cone resistance of segment k for the friction rules (ksf / kPa).
real frictionQc(const RunState& s, int k);

real tanDegrees(real angleDeg);

// base^exponent for a soil quantity that a segment straddling a soil point
// may have extrapolated to zero or below (a yield stress ratio, an effective
// stress): such a term takes 0, as a yield stress ratio of 0 gives.
real powerOfSoilTerm(real base, real exponent);

// Writes one console line per run for each quantity that powerOfSoilTerm
// would zero, naming the first segment where it falls to zero or below.
void noteNonPositiveSoilTerms(const RunState& s);

// tan(phi - 5 degrees), the interface friction of the sand rules.
real sandInterfaceTan(real phiDeg);

// Increase of radial stress by dilation at the interface, 2 G dr / (D/2),
// with the shear modulus G (ksf / kPa).
real dilationIncrease(real shearModulus, const OffshorePile& pile);

// Effective area ratio Ar = 1 - FFR (Di/D)^2 of the UWA rules, with the
// filling ratio FFR = min(1, (Di / 1.5 m)^0.2); 1 for a closed pile.
real uwaAreaRatio(const ProjectInput& in);

// Unit friction of one segment at its two nodes, outside the pile and
// inside an open pipe.
struct SegmentFriction {
  NodePair outside;
  NodePair inside;
};

// A rule whose inner friction equals its outer one.
inline SegmentFriction sameInside(NodePair f) { return {f, f}; }

// One offshore method: the friction of a segment by its soil type.
using SegmentRule = std::function<SegmentFriction(int k)>;
struct OffshoreRules {
  SegmentRule sand;
  SegmentRule clay;
};

// Fills s.work for the method: node values segment by segment, then the
// rows, limited by fMax, integrated without the tension reduction factor
// (these methods have tension rules of their own).
void computeOffshoreMethod(RunState& s, int methodNo, const OffshoreRules& rules);

} // namespace korva
