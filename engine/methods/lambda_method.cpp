// The revised lambda method routine: the total skin friction at every
// penetration row from the mean stress and strength above it, and the row
// unit friction from the difference between consecutive totals.
#include "methods/lambda_method.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "methods/onshore_methods.h"
#include "methods/pile_geometry.h"
#include "methods/row_friction.h"

namespace korva {
namespace {

constexpr real kReferenceDisplacementIn = 0.1;
constexpr real kReferenceDisplacementMm = 2.54;
constexpr real kNoncircularTipArea = 1.0e-4; // a tip area above this marks a noncircular pile

constexpr real kStrengthRatioBoundary = 0.4;
constexpr real kLowRatioIntercept = 0.178, kLowRatioSlope = 0.016;
constexpr real kHighRatioIntercept = 0.232, kHighRatioSlope = 0.032;
// Both lines are floored; a pile with no stiffness ratio yet (no strength
// above it) keeps lambda 0, so no friction above the zero-friction length.
constexpr real kLambdaFloor = 0.14;

// A row unit friction below this is taken as the previous row's.
constexpr real kLeastUnitFriction = 1.0e-7;
constexpr real kIncrementTolerance = 1.0e-6;

// Section area in in2 / mm2: the annulus of the end section, or the tip
// area of a noncircular pile.
real sectionArea(const ProjectInput& in) {
  const real perSquareFoot = in.english() ? kSquareInchesPerSquareFoot : kSquareMillimetresPerSquareMetre;
  if (in.tipAreaNc > kNoncircularTipArea) return in.tipAreaNc * perSquareFoot;
  const real od = in.outsideDiameter, id = in.enhancedInsideDiameter;
  return kPi5 / 4 * (od * od - id * id);
}

// Per segment: the strength s (su in clay, K sigma'v tan(phi) in sand with
// the segment's mean stress, none above the zero-friction length) and the
// integrals of stress and strength from the surface to the segment's bottom.
struct SegmentTerms {
  std::array<real, kMaxSegments + 2> strength{};
  std::array<real, kMaxSegments + 2> stressAbove{};   // integral of sigma'v down to the segment's top
  std::array<real, kMaxSegments + 2> strengthAbove{}; // integral of s down to the segment's top
};

real meanSegmentStress(const Profile& p, int k) { return (p.sigmaV[2 * k - 1] + p.sigmaV[2 * k]) / 2; }

SegmentTerms segmentTerms(const ProjectInput& in, const Profile& p) {
  SegmentTerms t;
  for (int k = 1; k <= p.nSegments; ++k) {
    const Segment& seg = p.seg[k];
    t.strength[k] = seg.soilType != 1 ? seg.su : seg.k * meanSegmentStress(p, k) * std::tan(seg.phi / kDegreePerRad);
  }
  for (int k = 1; k <= p.nSegments && p.seg[k].bottom <= in.zeroFrictionLength + kDepthTolerance; ++k)
    t.strength[k] = 0;
  for (int k = 1; k <= p.nSegments; ++k) {
    t.stressAbove[k + 1] = t.stressAbove[k] + meanSegmentStress(p, k) * p.seg[k].length;
    t.strengthAbove[k + 1] = t.strengthAbove[k] + t.strength[k] * p.seg[k].length;
  }
  return t;
}

struct MeanTerms {
  real stress = 0, strength = 0;
};

// Means of sigma'v and s from the surface to the penetration L.
MeanTerms meansDownTo(const Profile& p, const SegmentTerms& t, real L) {
  const int j = segmentAt(p, L);
  const real stressTop = p.sigmaV[2 * j - 1];
  const real stressAtL = nodeValueAt(p, p.sigmaV, L);
  if (j == 1) return {(stressTop + stressAtL) / 2, t.strength[1]};
  const real within = L - p.seg[j].top;
  return {(t.stressAbove[j] + (stressTop + stressAtL) / 2 * within) / L,
          (t.strengthAbove[j] + t.strength[j] * within) / L};
}

} // namespace

real lambdaStiffnessRatio(const ProjectInput& in, real penetration, real meanStrength) {
  const real od = in.outsideDiameter;
  const real load = kPi5 * od * penetration * penetration * meanStrength *
                    (in.english() ? kPoundsPerKip : kSquareMillimetresPerSquareMetre);
  const real displacement = in.english() ? kReferenceDisplacementIn : kReferenceDisplacementMm;
  return load / (displacement * in.elasticModulus * sectionArea(in));
}

real lambdaCoefficient(real stiffnessRatio, real meanStrength, real meanStress) {
  if (!(stiffnessRatio > 0)) return 0;
  const real lambda = meanStrength < kStrengthRatioBoundary * meanStress
                          ? kLowRatioIntercept - kLowRatioSlope * std::log(stiffnessRatio)
                          : kHighRatioIntercept - kHighRatioSlope * std::log(stiffnessRatio);
  return std::max(lambda, kLambdaFloor);
}

void lambdaMethod(RunState& s) {
  const ProjectInput& in = s.input;
  const Profile& p = s.profile;
  MethodArrays& m = s.work;
  RowArray& reported = m.reportedSkinFriction[kLambda];
  const SegmentTerms terms = segmentTerms(in, p);
  const real perimeter = pilePerimeter(in);
  const real perimeterInc = perimeter * in.increment;
  rowLimitsFromSegments(p, m);

  real total = 0, factored = 0, unitFriction = 0, limit = 0; // of the previous row
  // The unit friction that takes the previous row's total to `newTotal`; where
  // the total would not grow, the previous row's unit friction.
  auto unitFrictionTo = [&](real newTotal) {
    const real f = (newTotal - total) / perimeterInc;
    return f < kLeastUnitFriction ? unitFriction : f;
  };
  for (int i = 1; i <= p.np + 1; ++i) {
    const real L = p.rowDepth[i];
    const MeanTerms mean = meansDownTo(p, terms, L);
    const real lambda = lambdaCoefficient(lambdaStiffnessRatio(in, L, mean.strength), mean.strength, mean.stress);
    const real lambdaTotal = (2 * mean.strength + mean.stress) * lambda * perimeter * L;

    real f = std::min(unitFrictionTo(lambdaTotal), m.rowFrictionLimit[i]);
    real increment = perimeterInc * f;
    const real limitIncrement = (limit + m.rowFrictionLimit[i]) / 2 * perimeterInc;
    if (increment > limitIncrement + kIncrementTolerance) increment = limitIncrement;
    real accepted = total + increment;
    if (in.loadType == 1) {
      accepted *= in.tensionReduction;
      f = unitFrictionTo(accepted);
    }

    // The increment from the row above lies in the segment above this row.
    factored += (accepted - total) * p.seg[segmentOfRow(p, i - 1)].lrfdFriction;
    m.rowFriction[i] = f;
    m.skinFriction[i] = factored;
    reported[i] = in.useReducedValues == 1 ? factored : accepted;
    total = accepted;
    unitFriction = f;
    limit = m.rowFrictionLimit[i];
  }
}

} // namespace korva
