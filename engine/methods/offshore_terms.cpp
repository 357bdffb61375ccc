/*
 * Shared helpers for the offshore methods. They convert the pile and the depth into the lengths of
 * the friction formulas, guard soil terms that may fall to zero or below, and give each rule its
 * atmospheric pressure and cone resistance. computeOffshoreMethod asks the method's sand or clay
 * rule for every segment's node values. It then passes them through the shared row routines in a
 * fixed order: node values, row limits, integration.
 */
#include "methods/offshore_terms.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "methods/pile_geometry.h"
#include "methods/profile.h"
#include "methods/row_friction.h"

namespace korva {
namespace {

constexpr real kPaFrictionKsf = 2.0885546;
constexpr real kPaEndBearingKsf = 2.1168;
constexpr real kPaKpa = 100;

// An inside diameter above this makes an open pipe in the friction rules.
constexpr real kOpenPipeFriction = 1.0e-5;

// Radial displacement of the dilation term: 0.02 mm, or its value in inches.
constexpr real kDilationShiftMm = 0.02;
constexpr real kDilationShiftIn = 0.00078740157;

// Distances from the tip and radii stay above this (in / mm), so that no
// ratio of them divides by zero, even at or below the tip or for a pile
// without a wall.
constexpr real kShortestLength = 1.0e-5;

// The filling ratio FFR of the UWA rules grows with Di up to this diameter.
constexpr real kFullFillingDiameterM = 1.5;
constexpr real kFillingExponent = 0.2;

constexpr real kInterfaceAngleReductionDeg = 5;

} // namespace

// The test also sends a NaN base to 0. A negative yield stress ratio such as -0.5 would give NaN
// under std::pow(-0.5, 0.3), and gives 0 here instead.
real powerOfSoilTerm(real base, real exponent) { return base > 0 ? std::pow(base, exponent) : 0; }

void noteNonPositiveSoilTerms(const RunState& s) {
  const Profile& p = s.profile;
  const bool english = s.input.english();
  // Each loop stops at its first hit, so the console gets at most one line per quantity.
  auto note = [&](int k, const char* quantity, real value, const char* unit, const char* cause) {
    std::ostringstream line; // keeps the console's number format untouched
    line << std::fixed << std::setprecision(2) << "Warning: the " << quantity << " of segment " << k << " ("
         << p.seg[k].top << (english ? " ft" : " m") << " to " << p.seg[k].bottom << (english ? " ft" : " m")
         << ") is " << std::setprecision(3) << value << unit << cause
         << "; the offshore terms that raise it to a power take 0 wherever it is not above 0.\n";
    s.console << line.str();
  };
  for (int k = 1; k <= p.nSegments; ++k) {
    // Segments of any soil type other than 1 hold the yield stress ratio in nSpt.
    if (p.seg[k].soilType != 1 && p.seg[k].nSpt < 0) {
      note(k, "yield stress ratio", p.seg[k].nSpt, "", ", interpolated past a soil point");
      break;
    }
  }
  for (int k = 1; k <= p.nSegments; ++k) {
    // Segment k's nodes are 2k-1 (top) and 2k (bottom); the smaller stress decides.
    const real stress = std::min(p.sigmaV[2 * k - 1], p.sigmaV[2 * k]);
    if (stress < 0) {
      note(k, "effective vertical stress", stress, english ? " ksf" : " kPa", "");
      break;
    }
  }
}

real frictionPa(const ProjectInput& in) { return in.english() ? kPaFrictionKsf : kPaKpa; }

real endBearingPa(const ProjectInput& in) { return in.english() ? kPaEndBearingKsf : kPaKpa; }

OffshorePile offshorePile(const ProjectInput& in) {
  OffshorePile pile;
  pile.diameter = std::max(in.outsideDiameter, kShortestLength);
  pile.innerDiameter = in.enhancedInsideDiameter;
  // Di above D makes this negative, so it is clamped to 0. For D = 36 in and Di = 34 in: 1296 -
  // 1156 = 140, sqrt = 11.83, R* = 5.92 in.
  const real wall = in.outsideDiameter * in.outsideDiameter - pile.innerDiameter * pile.innerDiameter;
  pile.equivalentRadius = std::max(std::sqrt(std::max(wall, 0.0)) / 2, kShortestLength);
  pile.openEnded = pile.innerDiameter > kOpenPipeFriction;
  pile.tension = in.loadType == 1;
  pile.dilationShift = in.english() ? kDilationShiftIn : kDilationShiftMm;
  return pile;
}

real distanceFromTip(const ProjectInput& in, const Segment& seg) {
  const real perLength = in.english() ? kInchesPerFoot : kMillimetresPerMetre;
  // For a total length of 100 ft and a top at 90 ft, h = 10 * 12 = 120 in. At or below the tip the
  // floor applies.
  return std::max((in.totalLength - seg.top) * perLength, kShortestLength);
}

real frictionQc(const RunState& s, int k) { return qcAt(s.input, s.cone, s.profile, k, frictionPa(s.input)); }

real tanDegrees(real angleDeg) { return std::tan(angleDeg * std::numbers::pi / 180); }

real sandInterfaceTan(real phiDeg) { return tanDegrees(phiDeg - kInterfaceAngleReductionDeg); }

real dilationIncrease(real shearModulus, const OffshorePile& pile) {
  // For G = 1000 kPa, dr = 0.02 mm and D = 1000 mm: 2 * 1000 * 0.02 / 500 = 0.08 kPa.
  return 2 * shearModulus * pile.dilationShift / (pile.diameter / 2);
}

real uwaAreaRatio(const ProjectInput& in) {
  const real di = in.enhancedInsideDiameter;
  // The negated tests also return 1 when either diameter is NaN.
  if (!(in.outsideDiameter > 0) || !(di > 0)) return 1;
  const real diMetres = in.english() ? di * kMillimetresPerInch / kMillimetresPerMetre : di / kMillimetresPerMetre;
  // For Di = 1000 mm: 1 m, (1/1.5)^0.2 = 0.922. With D = 1067 mm, (Di/D)^2 = 0.878, so Ar = 1 -
  // 0.81 = 0.19.
  const real fillingRatio = std::min(1.0, std::pow(diMetres / kFullFillingDiameterM, kFillingExponent));
  const real diameterRatio = di / in.outsideDiameter;
  return 1 - fillingRatio * diameterRatio * diameterRatio;
}

void computeOffshoreMethod(RunState& s, int methodNo, const OffshoreRules& rules) {
  const ProjectInput& in = s.input;
  const Profile& p = s.profile;
  MethodArrays& m = s.work;
  NodeArray& inner = m.innerFriction[methodNo];

  for (int k = 1; k <= p.nSegments; ++k) {
    // Each rule is called once per segment; soil type 1 goes to the sand rule, every other type to
    // clay.
    const SegmentFriction f = p.seg[k].soilType == 1 ? rules.sand(k) : rules.clay(k);
    const int top = 2 * k - 1, bottom = 2 * k;
    m.unitFriction[top] = f.outside.top;
    m.unitFriction[bottom] = f.outside.bottom;
    inner[top] = f.inside.top;
    inner[bottom] = f.inside.bottom;
  }

  // The nodes must be filled before this call, because it reads unitFriction. The integration
  // reads both rowFriction and the limits set next.
  rowFrictionFromNodes(in, p, m);
  rowLimitsFromSegments(p, m);
  const real perimeter = pilePerimeter(in);
  // Neither the tension factor nor the row cap is applied. The perimeter is captured by value and
  // is the same at every depth.
  integrateRowFriction(in, p, m, methodNo, {false, false, [perimeter](real) { return perimeter; }});
}

} // namespace korva
