#include "methods/icp_clay.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "methods/chart.h"
#include "report/report_lines.h"

namespace korva {
namespace {

// Interface friction angle of clay on steel against plasticity index,
// held at its end values outside the chart.
constexpr auto kInterfaceAngleByPi =
    makeCurve({0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80},
              {34, 32, 29, 27, 24.5, 22.5, 20, 18.5, 17, 15.2, 14.7, 13, 12.3, 11.5, 10, 9.2, 8.5});

constexpr real kMinHeightRatio = 8;
constexpr real kRadialStressFactor = 0.8; // sigma'rf / sigma'rc at failure

constexpr const char* kNoPlasticityIndex = "ERROR - NO DATA FOUND FOR PLASTIC INDEX.";

bool strengthsGiven(real su, real suRemolded) { return su > 0 && suRemolded > 0; }

bool clayWithoutStrength(const Segment& seg) {
  return seg.soilType != 1 && !strengthsGiven(seg.su, seg.suRemolded);
}

const char* methodName(int methodNo) {
  switch (methodNo) {
    case kIcp: return "ICP/MTD";
    case kFugro: return "Fugro";
    default: return "UWA";
  }
}

// One warning for each run of such clay segments, given at its first
// segment with the depths of the whole run.
void warnMissingStrength(RunState& s, int methodNo, int k) {
  const Profile& p = s.profile;
  if (k > 1 && clayWithoutStrength(p.seg[k - 1])) return;
  int last = k;
  while (last < p.nSegments && clayWithoutStrength(p.seg[last + 1])) ++last;
  const char* unit = s.input.english() ? " ft" : " m";
  std::ostringstream note; // keeps the console's number format untouched
  note << "Warning: " << methodName(methodNo) << ": the clay from " << std::fixed << std::setprecision(2)
       << p.seg[k].top << unit << " to " << p.seg[last].bottom << unit
       << " has no undrained or no remoulded shear strength; its sensitivity is taken as 1.\n";
  s.console << note.str();
}

} // namespace

real icpHeightRatio(const ProjectInput& in, const OffshorePile& pile, const Segment& seg) {
  return std::max(distanceFromTip(in, seg) / pile.equivalentRadius, kMinHeightRatio);
}

real icpInterfaceAngle(real plasticityIndex) { return interpolate(kInterfaceAngleByPi, plasticityIndex); }

real icpClayCoefficient(real su, real suRemolded, real ysr, real heightRatio) {
  const real sensitivity = strengthsGiven(su, suRemolded) ? su / suRemolded : 1;
  return (2 - 0.625 * std::log10(sensitivity)) * powerOfSoilTerm(ysr, 0.42) * std::pow(heightRatio, -0.2);
}

SegmentFriction icpClayFriction(RunState& s, const OffshorePile& pile, int methodNo, int k) {
  const Segment& seg = s.profile.seg[k];
  // A plasticity index of 0 stands for none entered and reads the chart at 0;
  // only a negative one is reported as missing.
  if (seg.plasticityIndex < 0) report::writeText(s.report, 0, kNoPlasticityIndex);
  if (!strengthsGiven(seg.su, seg.suRemolded)) warnMissingStrength(s, methodNo, k);

  const real kc = icpClayCoefficient(seg.su, seg.suRemolded, seg.nSpt, icpHeightRatio(s.input, pile, seg));
  const real tanDelta = tanDegrees(icpInterfaceAngle(seg.plasticityIndex));
  auto tau = [&](real sigmaV) { return kRadialStressFactor * kc * sigmaV * tanDelta; };
  return sameInside({tau(s.profile.sigmaV[2 * k - 1]), tau(s.profile.sigmaV[2 * k])});
}

SegmentRule icpClayRule(RunState& s, const OffshorePile& pile, int methodNo) {
  return [&s, pile, methodNo](int k) { return icpClayFriction(s, pile, methodNo, k); };
}

} // namespace korva
