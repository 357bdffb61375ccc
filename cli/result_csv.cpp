#include "result_csv.h"

#include <initializer_list>
#include <string_view>

#include "model/method_names.h"
#include "number_text.h"
#include "result_units.h"

namespace korva::cli {
namespace {

// Builds a CSV text: a header of names with their unit suffixes, then rows.
class Table {
 public:
  void header(std::initializer_list<std::string_view> names) {
    bool first = true;
    for (std::string_view n : names) {
      if (!first) text_ += ',';
      text_ += n;
      first = false;
    }
    text_ += '\n';
  }
  void row(std::initializer_list<double> values) {
    bool first = true;
    for (double v : values) {
      if (!first) text_ += ',';
      appendNumber(text_, v);
      first = false;
    }
    text_ += '\n';
  }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

std::string column(std::string_view name, std::string_view unit) {
  return std::string(name) + "_" + std::string(unit);
}

std::string capacityCsv(const MethodResult& m, const ResultUnits& u) {
  Table t;
  const std::string depth = column("depth", u.depth), unit = column("unit_skin_friction", u.stress),
                    skin = column("skin_friction", u.force), end = column("end_bearing", u.force),
                    capacity = column("capacity", u.force);
  t.header({depth, unit, skin, end, capacity, "plugged"});
  for (const CapacityRow& r : m.rows)
    t.row({r.depth, r.unitSkinFriction, r.skinFriction, r.endBearing, r.capacity, r.plugged ? 1.0 : 0.0});
  return t.take();
}

std::string tzCsv(const std::vector<CurveResult>& curves, const ResultUnits& u) {
  Table t;
  const std::string depth = column("depth", u.depth), z = column("z", u.movement), tr = column("t", u.transfer);
  t.header({"curve", depth, z, tr});
  for (size_t c = 0; c < curves.size(); ++c)
    for (const auto& [x, y] : curves[c].points) t.row({static_cast<double>(c + 1), curves[c].depth, x, y});
  return t.take();
}

std::string qwCsv(const CurveResult& qw, const ResultUnits& u) {
  Table t;
  t.header({column("w", u.movement), column("q", u.force)});
  for (const auto& [x, y] : qw.points) t.row({x, y});
  return t.take();
}

std::string distributionCsv(const std::vector<TipMovementCase>& cases, const ResultUnits& u) {
  Table t;
  t.header({"case", column("depth", u.depth), column("load", u.force), column("movement", u.movement)});
  for (size_t k = 0; k < cases.size(); ++k)
    for (const ElementResult& e : cases[k].elements) t.row({static_cast<double>(k + 1), e.depth, e.load, e.movement});
  return t.take();
}

std::string settlementCsv(const std::vector<TipMovementCase>& cases, const ResultUnits& u) {
  Table t;
  t.header({"case", column("head_load", u.force), column("head_movement", u.movement), column("tip_load", u.force),
            column("tip_movement", u.movement)});
  for (size_t k = 0; k < cases.size(); ++k) {
    const TipMovementCase& c = cases[k];
    t.row({static_cast<double>(k + 1), c.headLoad, c.headMovement, c.tipLoad, c.tipMovement});
  }
  return t.take();
}

} // namespace

std::vector<CsvFile> resultCsv(const RunResult& result) {
  const ResultUnits u = resultUnits(result.unitSystem);
  std::vector<CsvFile> files;
  for (const MethodResult& m : result.methods)
    files.push_back({"capacity_" + std::string(methodName(m.code).code) + ".csv", capacityCsv(m, u)});
  const LoadTransferResult& lt = result.loadTransfer;
  if (!lt.computed) return files;
  files.push_back({"tz_curves.csv", tzCsv(lt.tz, u)});
  files.push_back({"qw_curve.csv", qwCsv(lt.qw, u)});
  files.push_back({"load_distribution.csv", distributionCsv(lt.cases, u)});
  files.push_back({"load_settlement.csv", settlementCsv(lt.cases, u)});
  if (!lt.tzExtra.empty()) files.push_back({"tz_curves_extra.csv", tzCsv(lt.tzExtra, u)});
  return files;
}

} // namespace korva::cli
