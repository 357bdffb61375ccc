// The USACE method routine: unit skin friction at the segment nodes,
// integrated over the penetration rows, and the critical depth its sand end
// bearing holds the stress at.
#include "methods/usace_method.h"

#include <cmath>
#include <numbers>

#include "methods/chart.h"
#include "methods/onshore_methods.h"
#include "methods/pile_geometry.h"
#include "methods/pile_types.h"
#include "methods/row_friction.h"

namespace korva {
namespace {

// Adhesion factor against su: the two ends of its linear fall.
constexpr auto kClayAlphaKsf = makeCurve({0.5, 1.5}, {1.0, 0.5});
constexpr auto kClayAlphaKpa = makeCurve({24, 72}, {1.0, 0.5});

// delta/phi by pile type; the H-pile takes the mean of the steel value 0.75
// and 1, and a code below the table the angle less 5 degrees.
constexpr real kSteelRatio = 0.75, kTimberRatio = 0.9, kConcreteRatio = 0.95, kHPileRatio = 0.875;
constexpr real kUnknownTypeReductionDeg = 5;

constexpr int kCriticalDepthAtStress = 1;
constexpr real kCriticalStressKsf = 3.5;
constexpr real kCriticalStressKpa = 168;

} // namespace

real usaceClayAlpha(real su, bool english) { return interpolate(english ? kClayAlphaKsf : kClayAlphaKpa, su); }

real usaceInterfaceAngle(int pileType, real phiDeg) {
  if (pileType < kFirstPileType) return phiDeg - kUnknownTypeReductionDeg;
  switch (pileType) {
    case kTimberPile: return kTimberRatio * phiDeg;
    case kConcretePile: return kConcreteRatio * phiDeg;
    case kHPile: return kHPileRatio * phiDeg;
    default: return kSteelRatio * phiDeg; // steel piles; a code above the table reads as the step-taper pile
  }
}

std::optional<real> usaceCriticalDepthAtStress(const ProjectInput& in, const Profile& p) {
  const real threshold = in.english() ? kCriticalStressKsf : kCriticalStressKpa;
  for (int k = 1; k <= p.nSegments; ++k) {
    if (p.seg[k].soilType == 1 && p.sigmaV[2 * k] > threshold) return p.seg[k].bottom;
  }
  return std::nullopt;
}

void usaceMethod(RunState& s) {
  const ProjectInput& in = s.input;
  const Profile& p = s.profile;
  MethodArrays& m = s.work;
  NodeArray& inner = m.innerFriction[kUsace];

  if (in.criticalDepthOption == kCriticalDepthAtStress) {
    const std::optional<real> depth = usaceCriticalDepthAtStress(in, p);
    s.chain.usaceHasCriticalDepth = depth.has_value();
    s.chain.usaceCriticalDepth = depth.value_or(0);
  }

  for (int k = 1; k <= p.nSegments; ++k) {
    const Segment& seg = p.seg[k];
    const int top = 2 * k - 1, bottom = 2 * k;
    if (seg.soilType != 1) {
      const real alpha = usaceClayAlpha(seg.su, in.english());
      m.unitFriction[top] = m.unitFriction[bottom] = alpha * seg.su;
      inner[top] = inner[bottom] = alpha * seg.suRemolded;
    } else {
      const real tanDelta = std::tan(usaceInterfaceAngle(in.pileType, seg.phi) * std::numbers::pi / 180);
      // The stress is held at its value at the critical depth below it.
      for (int n : {top, bottom}) inner[n] = m.unitFriction[n] = seg.k * p.sigmaVc[n] * tanDelta;
    }
  }

  rowFrictionFromNodes(in, p, m);
  rowLimitsFromSegments(p, m);
  const real perimeter = pilePerimeter(in);
  integrateRowFriction(in, p, m, kUsace,
                       {.tensionReduction = true, .capRowFriction = true,
                        .perimeter = [perimeter](real) { return perimeter; }});
}

} // namespace korva
