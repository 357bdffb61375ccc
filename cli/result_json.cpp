#include "result_json.h"

#include <nlohmann/json.hpp>

#include "driver/run.h"
#include "model/method_names.h"
#include "result_units.h"

namespace korva::cli {
namespace {

using json = nlohmann::ordered_json;

json unitsJson(int unitSystem) {
  const ResultUnits u = resultUnits(unitSystem);
  return {{"system", u.system}, {"depth", u.depth},       {"force", u.force},
          {"stress", u.stress}, {"movement", u.movement}, {"transfer", u.transfer}};
}

json pointsJson(const CurveResult& curve) {
  json points = json::array();
  for (const auto& [x, y] : curve.points) points.push_back({x, y});
  return points;
}

json curvesJson(const std::vector<CurveResult>& curves) {
  json out = json::array();
  for (const CurveResult& c : curves) out.push_back({{"depth", c.depth}, {"points", pointsJson(c)}});
  return out;
}

json methodsJson(const std::vector<MethodResult>& methods) {
  json out = json::array();
  for (const MethodResult& m : methods) {
    json rows = json::array();
    for (const CapacityRow& r : m.rows) {
      json row = {{"depth", r.depth},
                  {"unitSkinFriction", r.unitSkinFriction},
                  {"skinFriction", r.skinFriction},
                  {"endBearing", r.endBearing},
                  {"capacity", r.capacity}};
      if (r.plugState != PlugState::none) row["plugState"] = plugStateName(r.plugState);
      rows.push_back(std::move(row));
    }
    out.push_back({{"code", methodName(m.code).code}, {"name", methodName(m.code).name}, {"rows", std::move(rows)}});
  }
  return out;
}

json loadTransferJson(const LoadTransferResult& t) {
  json profile = json::array();
  for (const HandedRow& r : t.profile)
    profile.push_back({{"depth", r.depth}, {"skinFriction", r.skinFriction}, {"endBearing", r.endBearing}});
  return {{"method", t.method},
          {"profile", std::move(profile)},
          {"tz", curvesJson(t.tz)},
          {"qw", {{"points", pointsJson(t.qw)}}},
          {"tzExtra", curvesJson(t.tzExtra)}};
}

json loadSettlementJson(const LoadTransferResult& t) {
  json cases = json::array();
  for (const TipMovementCase& c : t.cases) {
    json elements = json::array();
    for (const ElementResult& e : c.elements)
      elements.push_back({{"depth", e.depth}, {"load", e.load}, {"movement", e.movement}});
    cases.push_back({{"tipMovement", c.tipMovement},
                     {"tipLoad", c.tipLoad},
                     {"headMovement", c.headMovement},
                     {"headLoad", c.headLoad},
                     {"elements", std::move(elements)}});
  }
  return {{"cases", std::move(cases)}};
}

} // namespace

std::string resultJson(const RunResult& result, const std::string& project) {
  json doc = {{"korva", versionText()},
              {"project", project},
              {"units", unitsJson(result.unitSystem)},
              {"status", result.status == kRunCompleted ? "completed" : "stopped"},
              {"messages", result.messages},
              {"methods", methodsJson(result.methods)},
              {"loadTransfer", loadTransferJson(result.loadTransfer)},
              {"loadSettlement", loadSettlementJson(result.loadTransfer)}};
  // Text that is not valid UTF-8 (a title in a legacy encoding) is replaced, not refused.
  return doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

} // namespace korva::cli
