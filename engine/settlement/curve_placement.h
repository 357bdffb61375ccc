// Where the t-z curves go and what they carry: placement on the soil profile
// (the points after the thin-layer adjustment), maximum unit side friction
// from the capacity profile, shape by soil kind and curve family.
#pragma once

#include <span>
#include <vector>

#include "model/profile.h"
#include "settlement/capacity_profile.h"
#include "settlement/console_notes.h"
#include "settlement/transfer_curve.h"
#include "settlement/transfer_pile.h"

namespace korva {

struct CurveSet {
  std::vector<TzCurve> curves; // numbered from 1 in this order
  Notes notes;
};

// The curves of the load-settlement analysis, in increasing depth: with a
// stick-up three clay curves without friction in it (at its top, middle and
// just above the ground), then three curves (top, middle, just above the
// bottom) in every soil interval at least 0.11 ft / m thick. Depths from the
// pile top, friction from the depth below the ground.
CurveSet buildSettlementCurves(const TransferPile& pile, const Profile& profile, const CapacityProfile& capacity);

// One curve at each of the given depths below the ground (ft / m), taking
// soil kind and an interpolated friction angle from the first qualifying
// soil interval that reaches the depth; a depth below every such interval
// takes the deepest one, with the friction angle at its bottom. The curve
// depth is the given depth plus the stick-up; its friction is that at the
// given depth.
CurveSet buildVerificationCurves(const TransferPile& pile, const Profile& profile, const CapacityProfile& capacity,
                                 std::span<const real> depths);

} // namespace korva
