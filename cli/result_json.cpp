/*
 * Writes a RunResult as one ordered JSON document and reads such a document back into a RunResult.
 * ordered_json keeps the keys in the order the builders insert them. The load-transfer result is
 * split over two top-level objects, loadTransfer and loadSettlement, and loadTransferOf rebuilds
 * one LoadTransferResult from both. Reading uses at(), so a missing key throws a json exception,
 * which resultFromJson rethrows as std::runtime_error. Unit labels and the computed flag are not
 * stored; they are derived again on reading.
 */
#include "result_json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "driver/run.h"
#include "model/method_names.h"
#include "result_units.h"

namespace korva::cli {
namespace {

using json = nlohmann::ordered_json;

// Mirrors ResultUnits field for field; resultFromJson reads back only the system name.
json unitsJson(int unitSystem) {
  const ResultUnits u = resultUnits(unitSystem);
  return {{"system", u.system}, {"depth", u.depth},       {"force", u.force},
          {"stress", u.stress}, {"movement", u.movement}, {"transfer", u.transfer}};
}

// Each point becomes a two-element array [x, y], which curvesOf reads back as a pair of reals.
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
      // The key is left out for PlugState::none, and plugStateOf reads its absence back as none.
      if (r.plugState != PlugState::none) row["plugState"] = plugStateName(r.plugState);
      rows.push_back(std::move(row));
    }
    // Both the code and the display name are written; only the code is used when reading back.
    out.push_back({{"code", methodName(m.code).code}, {"name", methodName(m.code).name}, {"rows", std::move(rows)}});
  }
  return out;
}

json loadTransferJson(const LoadTransferResult& t) {
  json profile = json::array();
  for (const HandedRow& r : t.profile)
    profile.push_back({{"depth", r.depth}, {"skinFriction", r.skinFriction}, {"endBearing", r.endBearing}});
  // Written even when load transfer was not computed; its lists are then whatever the result
  // holds.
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

std::vector<CurveResult> curvesOf(const json& curves) {
  std::vector<CurveResult> out;
  for (const json& c : curves) out.push_back({c.at("depth"), c.at("points").get<std::vector<std::pair<real, real>>>()});
  return out;
}

// "plugged" or "unplugged"; absent for the general method.
PlugState plugStateOf(const json& row) {
  // row["plugState"] is used only after contains() confirms the key exists, so the const lookup is
  // valid.
  if (!row.contains("plugState")) return PlugState::none;
  const std::string state = row["plugState"];
  // Only the names of plugged and unplugged are accepted; any other text throws rather than
  // reading as none.
  for (PlugState s : {PlugState::plugged, PlugState::unplugged})
    if (plugStateName(s) == state) return s;
  throw std::runtime_error("a row's plug state '" + state + "' is none of plugged and unplugged");
}

std::vector<MethodResult> methodsOf(const json& methods) {
  std::vector<MethodResult> out;
  for (const json& m : methods) {
    MethodResult& method = out.emplace_back();
    const std::string code = m.at("code");
    // Each method code is compared with the stored code text, and the last match wins.
    for (int c = 1; c <= kMethodCodes; ++c)
      if (methodName(c).code == code) method.code = c;
    // A code still 0 after the loop is taken to mean no method matched.
    if (method.code == 0) throw std::runtime_error("no method has the code '" + code + "'");
    for (const json& r : m.at("rows")) {
      // The braced values follow CapacityRow's member order, so they must change if that order
      // changes.
      method.rows.push_back({r.at("depth"), r.at("unitSkinFriction"), r.at("skinFriction"), r.at("endBearing"),
                             r.at("capacity"), plugStateOf(r)});
    }
  }
  return out;
}

LoadTransferResult loadTransferOf(const json& transfer, const json& settlement) {
  LoadTransferResult t;
  t.method = transfer.at("method");
  for (const json& r : transfer.at("profile")) t.profile.push_back({r.at("depth"), r.at("skinFriction"), r.at("endBearing")});
  t.tz = curvesOf(transfer.at("tz"));
  // The tip curve stores only points; it has no depth field to read.
  t.qw.points = transfer.at("qw").at("points").get<std::vector<std::pair<real, real>>>();
  t.tzExtra = curvesOf(transfer.at("tzExtra"));
  for (const json& c : settlement.at("cases")) {
    TipMovementCase& k = t.cases.emplace_back();
    k.tipMovement = c.at("tipMovement");
    k.tipLoad = c.at("tipLoad");
    k.headMovement = c.at("headMovement");
    k.headLoad = c.at("headLoad");
    for (const json& e : c.at("elements")) k.elements.push_back({e.at("depth"), e.at("load"), e.at("movement")});
  }
  // Computed is recovered from the data: true only when at least one case was read. A computed
  // result with no cases therefore reads back as not computed.
  t.computed = !t.cases.empty();
  return t;
}

} // namespace

ResultDocument resultFromJson(const std::string& text) {
  try {
    const json doc = json::parse(text);
    ResultDocument out;
    out.version = doc.at("korva");
    out.project = doc.at("project");
    RunResult& r = out.result;
    const std::string system = doc.at("units").at("system");
    // Only english and si are accepted; english maps to 1 and si to 2, matching resultUnits, where
    // 1 is english.
    if (system != "english" && system != "si") throw std::runtime_error("the unit system '" + system + "' is none of english and si");
    r.unitSystem = system == "english" ? 1 : 2;
    // Labels are not in the document, so they are rebuilt from the unit system.
    r.labels = SetUnitLabels(r.unitSystem);
    // Any status text other than completed reads back as stopped.
    r.status = doc.at("status") == "completed" ? kRunCompleted : kRunStopped;
    r.messages = doc.at("messages").get<std::vector<std::string>>();
    r.methods = methodsOf(doc.at("methods"));
    r.loadTransfer = loadTransferOf(doc.at("loadTransfer"), doc.at("loadSettlement"));
    return out;
  } catch (const json::exception& e) {
    throw std::runtime_error(e.what());
  }
}

std::string resultJson(const RunResult& result, const std::string& project) {
  // The dump uses a one-space indent and keeps non-ASCII text as UTF-8 rather than escaping it.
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
