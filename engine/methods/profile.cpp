// The computation profile of one analysis: the soil points with thin layers
// adjusted, the segments with their soil properties at mid-depth, and the
// penetration rows.
#include "methods/profile.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "methods/chart.h"
#include "model/constants.h"

namespace korva {
namespace {

// A length within this many increments of a whole number of increments
// counts as that number (3 ft in 0.1 ft increments makes 30 segments, not
// the 29 that 3 / 0.1 = 29.999... would truncate to).
constexpr real kWholeCountTolerance = 1.0e-6;

// The soil point fields that a segment takes by linear interpolation at its
// mid-depth. The soil type is not among them: it is not interpolated.
struct InterpolatedField {
  real SoilPoint::*point;
  real Segment::*segment;
};
constexpr auto kInterpolatedFields = std::to_array<InterpolatedField>({
    {&SoilPoint::k, &Segment::k},
    {&SoilPoint::gammaEff, &Segment::gammaEff},
    {&SoilPoint::phi, &Segment::phi},
    {&SoilPoint::nq, &Segment::nq},
    {&SoilPoint::fMax, &Segment::fMax},
    {&SoilPoint::qMax, &Segment::qMax},
    {&SoilPoint::su, &Segment::su},
    {&SoilPoint::suRemolded, &Segment::suRemolded},
    {&SoilPoint::nSpt, &Segment::nSpt},
    {&SoilPoint::plasticityIndex, &Segment::plasticityIndex},
    {&SoilPoint::qc, &Segment::qc},
    {&SoilPoint::fUser, &Segment::fUser},
    {&SoilPoint::qUser, &Segment::qUser},
    {&SoilPoint::lrfdFriction, &Segment::lrfdFriction},
    {&SoilPoint::lrfdBearing, &Segment::lrfdBearing},
});
static_assert(kInterpolatedFields.size() == 15);

void copyPoints(const ProjectInput& input, Profile& profile) {
  assert(input.nSoilPoints >= 1 && input.nSoilPoints <= kMaxSoilPoints);
  profile.nPoints = input.nSoilPoints;
  for (int j = 1; j <= profile.nPoints; ++j) profile.point[j] = input.soil[j - 1];
}

// A layer thinner than half an increment collapses into a jump of the
// properties at its top; one of half an increment up to one increment is
// thickened to one increment. Either way no segment straddles a layer that
// is thinner than itself. Points below are not shifted, but the next layer
// is measured from the moved point.
void adjustThinLayers(Profile& profile, real increment) {
  for (int j = 1; j < profile.nPoints; ++j) {
    const real upper = profile.point[j].depth;
    real& lower = profile.point[j + 1].depth;
    const real thickness = lower - upper;
    if (thickness < increment / 2) {
      lower = upper;
    } else if (thickness < increment) {
      lower = upper + increment;
    }
  }
}

// Whole increments in a length, truncated, as a real: a count from a huge
// length or a tiny increment must be compared with the limit before it can
// become an int.
real wholeIncrements(real length, real increment) {
  return std::trunc(length / increment + kWholeCountTolerance);
}

// Whether a count of segments can be held. A negative count (a negative
// length or increment) or one that is not a number cannot be either.
bool fitsSegmentLimit(real count) { return count >= 0 && count <= kMaxSegments; }

int stopForTooManySegments(Profile& profile, real count) {
  profile.excessSegmentCount = count;
  return 1;
}

bool hasThickness(const Profile& profile, int lower) {
  return profile.point[lower].depth - profile.point[lower - 1].depth > kDepthTolerance;
}

// The interval that ends at point `lower` when it has thickness; else the
// nearest one with thickness above it (`lower` may lie one past the last
// point), else the nearest below it; 0 when all points share one depth.
int nearestIntervalWithThickness(const Profile& profile, int lower) {
  for (int j = std::min(lower, profile.nPoints); j >= 2; --j) {
    if (hasThickness(profile, j)) return j;
  }
  for (int j = lower + 1; j <= profile.nPoints; ++j) {
    if (hasThickness(profile, j)) return j;
  }
  return 0;
}

// Soil type of the interval's upper point; every other field on the straight
// line through the interval's two points, at `depth`.
void interpolateProperties(const SoilPoint& upper, const SoilPoint& lower, real depth,
                           Segment& segment) {
  segment.soilType = upper.soilType;
  for (const InterpolatedField& field : kInterpolatedFields) {
    segment.*field.segment = linearBetween(upper.depth, upper.*field.point, lower.depth,
                                           lower.*field.point, depth);
  }
}

void takePointProperties(const SoilPoint& point, Segment& segment) {
  segment.soilType = point.soilType;
  for (const InterpolatedField& field : kInterpolatedFields) {
    segment.*field.segment = point.*field.point;
  }
}

// User unit values arrive as entered, psf / kPa: English values are brought
// to ksf, and under tension loading both systems take the tension reduction.
void scaleUserUnitValues(const ProjectInput& input, Segment& segment) {
  const real factor = (input.loadType == 1 ? input.tensionReduction : 1.0) / (input.english() ? kPoundsPerKip : 1.0);
  segment.fUser *= factor;
  segment.qUser *= factor;
}

void noteSegmentsBelowSoilData(const ProjectInput& input, const Profile& profile,
                               bool extended, std::ostream& console) {
  std::ostringstream note; // keeps the console's number format untouched
  note << "Note: the soil data end at a depth of " << std::fixed << std::setprecision(2)
       << profile.point[profile.nPoints].depth << (input.english() ? " ft" : " m")
       << "; the segments below it take "
       << (extended ? "the properties of the deepest soil layer, extended linearly."
                    : "the properties of the last soil point.")
       << '\n';
  console << note.str();
}

// Segments follow each other from the surface, each one increment long; each
// takes its properties from the data interval that holds its mid-depth. The
// search for that interval runs down with the segments and never moves back
// up: an interval of zero thickness (a jump of properties) is passed over
// because the lower point must lie more than the depth tolerance below the
// segment's top. Below the last point the deepest interval with thickness
// is extended, and the console says so once.
void buildSegments(const ProjectInput& input, Profile& profile, std::ostream& console) {
  const real increment = input.increment;
  int lower = 2; // lower point of the interval in use
  bool belowDataNoted = false;
  real top = 0;
  for (int k = 1; k <= profile.nSegments; ++k) {
    Segment& segment = profile.seg[k];
    segment.top = top;
    segment.bottom = top + increment;
    segment.length = segment.bottom - segment.top;
    top = segment.bottom;

    while (lower <= profile.nPoints && profile.point[lower].depth - segment.top <= kDepthTolerance) {
      ++lower;
    }
    const int interval = nearestIntervalWithThickness(profile, lower);
    if (interval == 0) {
      takePointProperties(profile.point[profile.nPoints], segment);
    } else {
      interpolateProperties(profile.point[interval - 1], profile.point[interval],
                            segment.top + increment / 2, segment);
    }
    scaleUserUnitValues(input, segment);

    if (lower > profile.nPoints && !belowDataNoted) {
      noteSegmentsBelowSoilData(input, profile, interval != 0, console);
      belowDataNoted = true;
    }
  }
  // One past the last segment: no values, but a top at the profile's bottom,
  // so that a lookup at the tip row finds a depth.
  profile.seg[profile.nSegments + 1] = Segment{};
  profile.seg[profile.nSegments + 1].top = top;
}

// A bound on the soil profile: every entered sand friction angle moves by
// the shift; the segments then interpolate the shifted angles.
void shiftSandAngles(Profile& profile, real shift) {
  profile.phiShift = shift;
  if (shift == 0) return;
  for (int i = 1; i <= profile.nPoints; ++i) {
    SoilPoint& point = profile.point[i];
    if (point.soilType == 1 && point.phi >= kNotGivenBelow) point.phi += shift;
  }
}

void buildRows(const ProjectInput& input, Profile& profile) {
  for (int i = 1; i <= profile.np + 1; ++i) profile.rowDepth[i] = (i - 1) * input.increment;
}

} // namespace

int buildProfile(const ProjectInput& input, Profile& profile, std::ostream& console, const RunOptions& options) {
  profile = Profile{};
  copyPoints(input, profile);
  shiftSandAngles(profile, options.phiShift);
  adjustThinLayers(profile, input.increment);

  const real segments = wholeIncrements(input.profileBottom, input.increment);
  if (!fitsSegmentLimit(segments)) return stopForTooManySegments(profile, segments);
  profile.nSegments = static_cast<int>(segments);

  // Rows 1..NP+1 need NP + 1 <= 501, the same limit as the segments.
  const real pileSegments = wholeIncrements(input.totalLength, input.increment);
  if (!fitsSegmentLimit(pileSegments)) return stopForTooManySegments(profile, pileSegments);
  profile.np = static_cast<int>(pileSegments);

  buildSegments(input, profile, console);
  buildRows(input, profile);
  return 0;
}

} // namespace korva
