// Unit end bearing of the CPT-based offshore methods: qc-based rules in sand
// and the ICP clay rule, with the tip cone resistance qcTip of the segment;
// the Unified method's rules in sand and clay.
#include <algorithm>
#include <cmath>

#include "methods/end_bearing_rules.h"
#include "methods/offshore_terms.h"
#include "methods/profile.h"
#include "methods/unified_cpt.h"

namespace korva {
namespace {

constexpr real kConeDiameterMm = 36;     // Dcpt of the cone
constexpr real kLargePileMm = 900;       // the floors apply above this diameter
constexpr real kOpenPipe = 1.0e-4;       // an inside diameter above this is an open pipe

real diameterMm(const ProjectInput& in, real d) { return in.english() ? d * kMillimetresPerInch : d; }

real capAtQMax(const Segment& seg, real q) {
  return (seg.qMax > 0.001 && seg.qMax != kNoLimit) ? std::min(q, seg.qMax) : q;
}

// log10(D/Dcpt), the scale effect of a pile tip against the cone; a pile
// without a diameter has no tip to scale (its tip area is nil anyway).
real scaleEffect(real dMm) { return dMm > 0 ? std::log10(dMm / kConeDiameterMm) : 0; }

// qc (1 - 0.5 log10(D/Dcpt)) for a closed pipe, floored at 0.3 qc above 900 mm.
real closedPipeRule(real qc, real dMm) {
  real q = (1 - 0.5 * scaleEffect(dMm)) * qc;
  return dMm > kLargePileMm ? std::max(q, 0.3 * qc) : q;
}

// qc (0.5 - 0.25 log10(D/Dcpt)) for an open pipe, floored at 0.15 qc above 900 mm.
real openPipeRule(real qc, real dMm) {
  real q = (0.5 - 0.25 * scaleEffect(dMm)) * qc;
  return dMm > kLargePileMm ? std::max(q, 0.15 * qc) : q;
}

// NGI: 0.8 qc / (1 + Dr^2) closed, 0.7 qc / (1 + 3 Dr^2) open, with
// Dr = 0.4 ln(qc / (22 sqrt(sigma'v pa))); nothing where the stress or qc is nil.
real ngiRule(const ProjectInput& in, real qc, real sigmaV) {
  if (!(sigmaV > 0) || !(qc > 0)) return 0;
  real dr = 0.4 * std::log(qc / (22 * std::sqrt(sigmaV * endBearingPa(in))));
  return in.enhancedInsideDiameter > kOpenPipe ? 0.7 * qc / (1 + 3 * dr * dr) : 0.8 * qc / (1 + dr * dr);
}

// UWA: (0.15 + 0.45 Ar) qc, Ar = 1 - FFR (Di/D)^2, FFR = min(1, (Di / 1.5 m)^0.2).
real uwaRule(const ProjectInput& in, real qc) {
  const bool open = in.enhancedInsideDiameter > kOpenPipe;
  const real ar = open ? uwaAreaRatio(in) : 1;
  real q = (0.15 + 0.45 * ar) * qc;
  return (open && in.plugOption != 1) ? std::max(q, 0.15 * qc) : std::max(q, 0.3 * qc);
}

} // namespace

NodePair offshoreSandEndBearing(const RunState& s, int methodNo, int k) {
  const ProjectInput& in = s.input;
  const Segment& seg = s.profile.seg[k];
  const real qc = qcAt(in, s.cone, s.profile, k, endBearingPa(in));
  const real dMm = diameterMm(in, in.outsideDiameter);
  const bool open = in.enhancedInsideDiameter > kOpenPipe;
  NodePair q;
  switch (methodNo) {
    case kNgi:
      q = {ngiRule(in, qc, s.profile.sigmaV[2 * k - 1]), ngiRule(in, qc, s.profile.sigmaV[2 * k])};
      break;
    case kIcp: {
      // ICP/MTD keeps the open-pipe factors whatever the plug option, except
      // a pile forced unplugged, which bears the full cone resistance.
      real v = in.enhancedInsideDiameter >= kOpenPipe ? (in.plugOption == 2 ? qc : openPipeRule(qc, dMm))
                                                      : closedPipeRule(qc, dMm);
      q = {v, v};
      break;
    }
    case kFugro: {
      real v = (!open && in.plugOption != 1) ? closedPipeRule(qc, dMm) : openPipeRule(qc, dMm);
      q = {v, v};
      break;
    }
    default: {
      real v = uwaRule(in, qc);
      q = {v, v};
    }
  }
  return {capAtQMax(seg, q.top), capAtQMax(seg, q.bottom)};
}

NodePair unifiedEndBearing(const RunState& s, int k) {
  const ProjectInput& in = s.input;
  const Segment& seg = s.profile.seg[k];
  const real qc = qcAt(in, s.cone, s.profile, k, endBearingPa(in));
  const real areaRatio = unifiedPile(in).areaRatio;
  const real q = capAtQMax(seg, seg.soilType == 1 ? unifiedSandEndBearing(qc, areaRatio)
                                                  : unifiedClayEndBearing(qc, areaRatio));
  return {q, q};
}

NodePair icpClayEndBearing(const RunState& s, int k) {
  const ProjectInput& in = s.input;
  const Segment& seg = s.profile.seg[k];
  const real qc = qcAt(in, s.cone, s.profile, k, endBearingPa(in));
  const bool drained = in.clayDrainage == 1;
  const bool closed = in.enhancedInsideDiameter < 1.0e-6;
  real factor;
  if (in.plugOption == 1) factor = drained ? 0.65 : 0.4;      // plugged, also on a closed pipe
  else if (closed) factor = drained ? 1.3 : 0.8;
  else if (in.plugOption == 2) factor = drained ? 1.6 : 1.0;
  else return clayEndBearing(seg);                            // open, plug computed: 9 su
  return {factor * qc, factor * qc};
}

} // namespace korva
