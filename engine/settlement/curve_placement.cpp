#include "settlement/curve_placement.h"

#include <optional>
#include <string>

#include "settlement/tz_curves.h"
#include "settlement/unit_side_friction.h"

namespace korva {
namespace {

// Intervals thinner than this (ft / m) are the double points at layer
// boundaries and get no curves.
constexpr real kMinCurveInterval = 0.11;

// How far the lowest curve of the stick-up and of a soil interval sits above
// the interval's bottom, and the shift of the middle curve: middle =
// (top + bottom + shift) / 2, the exact midpoint in SI, 0.3 inch below it in
// English. In the working length unit (in / m).
struct PlacementOffsets {
  real stickupBottom;
  real intervalBottom;
  real middleShift;
};
constexpr PlacementOffsets kEnglishOffsets{0.1, 0.5, 1.1};
constexpr PlacementOffsets kSiOffsets{0.1, 0.1, 0.1};

struct CurveSite {
  real depth;                        // from the pile top, in / m
  std::optional<real> frictionDepth; // below the ground, in / m; none in the stick-up
  SoilKind soil;
  real phi_deg;
};

struct SiteList {
  std::vector<CurveSite> sites;
  Notes notes;
};

bool qualifies(const Profile& profile, int i) {
  return profile.point[i + 1].depth - profile.point[i].depth >= kMinCurveInterval - kDepthTolerance;
}

SoilKind intervalSoil(const Profile& profile, int i) {
  return profile.point[i].soilType == 1 && profile.point[i + 1].soilType == 1 ? SoilKind::Sand : SoilKind::Clay;
}

std::string noInterval(const WorkingUnits& units) {
  return "No soil interval is at least " + lengthText(kMinCurveInterval, units) + " thick to carry a t-z curve";
}

SiteList settlementSites(const TransferPile& pile, const Profile& profile) {
  const PlacementOffsets& offset = pile.units.english ? kEnglishOffsets : kSiOffsets;
  const real perLength = pile.units.perInputLength();
  SiteList list;
  if (pile.hasStickup)
    for (real depth : {0.0, pile.stickup * 0.5, pile.stickup - offset.stickupBottom})
      list.sites.push_back({depth, std::nullopt, SoilKind::Clay, 0.0});
  const size_t stickupCurves = list.sites.size();
  for (int i = 1; i < profile.nPoints; ++i) {
    if (!qualifies(profile, i)) continue;
    const SoilPoint& upper = profile.point[i];
    const SoilPoint& lower = profile.point[i + 1];
    const real top = upper.depth * perLength;
    const real bottom = lower.depth * perLength - offset.intervalBottom;
    const real middle = (top + bottom + offset.middleShift) / 2;
    const SoilKind soil = intervalSoil(profile, i);
    // The friction is read at the curve depth less the stick-up, computed as
    // such: (top + PSL) - PSL may differ from top in the last digit, which
    // decides the capacity row of a depth on a row.
    const auto site = [&](real belowGround, real phi) {
      const real depth = belowGround + pile.stickup;
      return CurveSite{depth, pile.hasStickup ? depth - pile.stickup : depth, soil, phi};
    };
    list.sites.push_back(site(top, upper.phi));
    list.sites.push_back(site(middle, (upper.phi + lower.phi) / 2));
    list.sites.push_back(site(bottom, lower.phi));
  }
  if (list.sites.size() == stickupCurves)
    list.notes.push_back(noInterval(pile.units) + ": the shaft of the pile transfers no load.");
  return list;
}

CurveSite verificationSite(const TransferPile& pile, const Profile& profile, real u, Notes& notes) {
  const real perLength = pile.units.perInputLength();
  const CurveSite site{u * perLength + pile.stickup, u * perLength, SoilKind::Clay, 0.0};
  int deepest = 0;
  for (int i = 1; i < profile.nPoints; ++i) {
    if (!qualifies(profile, i)) continue;
    const SoilPoint& upper = profile.point[i];
    const SoilPoint& lower = profile.point[i + 1];
    if (u <= lower.depth + kDepthTolerance) {
      const real phi = upper.phi + (u - upper.depth) * (lower.phi - upper.phi) / (lower.depth - upper.depth);
      return {site.depth, site.frictionDepth, intervalSoil(profile, i), phi};
    }
    deepest = i;
  }
  if (deepest == 0) {
    notes.push_back(noInterval(pile.units) + ": the t-z curve at " + lengthText(u, pile.units) +
                    " is taken as clay with no friction angle.");
    return site;
  }
  const SoilPoint& bottom = profile.point[deepest + 1];
  notes.push_back("The t-z curve depth " + lengthText(u, pile.units) + " lies below the deepest soil interval (" +
                  lengthText(profile.point[deepest].depth, pile.units) + " to " +
                  lengthText(bottom.depth, pile.units) + "): its curve takes that interval's soil and the friction "
                  "angle at its bottom.");
  return {site.depth, site.frictionDepth, intervalSoil(profile, deepest), bottom.phi};
}

CurveSet shapedCurves(const SiteList& list, const TransferPile& pile, const CapacityProfile& capacity) {
  CurveSet set;
  set.notes = list.notes;
  int withoutSlope = 0;
  for (const CurveSite& site : list.sites) {
    real tMax = 0;
    if (site.frictionDepth) {
      const std::optional<real> friction = UnitSideFriction(capacity, pile, *site.frictionDepth);
      if (friction) tMax = *friction;
      else ++withoutSlope;
    }
    TzCurve curve;
    curve.number = static_cast<int>(set.curves.size()) + 1;
    curve.depth = site.depth;
    curve.soil = site.soil;
    curve.phi_deg = site.phi_deg;
    curve.tMax = tMax;
    curve.curve = site.soil == SoilKind::Sand ? SandTzCurve(pile.family, tMax, site.phi_deg, pile.units)
                                              : ClayTzCurve(pile.family, tMax, pile.od, pile.units);
    set.curves.push_back(curve);
  }
  if (withoutSlope > 0)
    set.notes.push_back("The capacity profile gives no slope of the skin friction at " +
                        std::to_string(withoutSlope) +
                        " t-z curve depth(s): it needs rows at two different depths there. Those curves carry "
                        "no load.");
  return set;
}

} // namespace

CurveSet buildSettlementCurves(const TransferPile& pile, const Profile& profile, const CapacityProfile& capacity) {
  return shapedCurves(settlementSites(pile, profile), pile, capacity);
}

CurveSet buildVerificationCurves(const TransferPile& pile, const Profile& profile, const CapacityProfile& capacity,
                                 std::span<const real> depths) {
  SiteList list;
  for (real u : depths) list.sites.push_back(verificationSite(pile, profile, u, list.notes));
  return shapedCurves(list, pile, capacity);
}

} // namespace korva
