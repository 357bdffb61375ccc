/*
 * Turns a run result into CSV texts, one text per table. A Table collects a header row and then
 * numeric rows, and take() hands over the finished text. resultCsv picks the unit names once from
 * the unit system. It writes one capacity table per method, then the load-transfer tables, but
 * only when that section was computed. resultCsvNames lists every file name resultCsv can produce,
 * so callers can check them before any result exists.
 */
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
  // Names are joined with commas exactly as given, with no quoting. Every row must then supply the
  // same number of cells as this header.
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
    numbers(values);
    text_ += '\n';
  }
  // A row of numbers and a last cell of text.
  void row(std::initializer_list<double> values, std::string_view last) {
    // The text cell goes after the numbers exactly as given, so a caller passes a value that has
    // no comma or newline in it.
    numbers(values);
    text_ += ',';
    text_ += last;
    text_ += '\n';
  }
  // Moves the text out, so the Table's own text is left valid but unspecified; call this once,
  // after the last row.
  std::string take() { return std::move(text_); }

 private:
  // Writes the cells with commas between them but no line end; the row overloads add the newline,
  // and the text-cell overload adds a comma before its cell.
  void numbers(std::initializer_list<double> values) {
    bool first = true;
    for (double v : values) {
      if (!first) text_ += ',';
      appendNumber(text_, v);
      first = false;
    }
  }

  std::string text_;
};

const char* const kTzCurves = "tz_curves.csv";
const char* const kQwCurve = "qw_curve.csv";
const char* const kLoadDistribution = "load_distribution.csv";
const char* const kLoadSettlement = "load_settlement.csv";
const char* const kTzCurvesExtra = "tz_curves_extra.csv";

// The file name comes from the method's code, so a method whose methodName code is api gives
// capacity_api.csv.
std::string capacityName(int code) { return "capacity_" + std::string(methodName(code).code) + ".csv"; }

// Joins a name and its unit, so ("depth", "ft") gives depth_ft.
std::string column(std::string_view name, std::string_view unit) {
  return std::string(name) + "_" + std::string(unit);
}

std::string capacityCsv(const MethodResult& m, const ResultUnits& u) {
  Table t;
  // The unit names depend on the unit system, so the header is built per call; each row's cells
  // follow the header order.
  const std::string depth = column("depth", u.depth), unit = column("unit_skin_friction", u.stress),
                    skin = column("skin_friction", u.force), end = column("end_bearing", u.force),
                    capacity = column("capacity", u.force);
  t.header({depth, unit, skin, end, capacity, "plug_state"});
  for (const CapacityRow& r : m.rows)
    t.row({r.depth, r.unitSkinFriction, r.skinFriction, r.endBearing, r.capacity}, plugStateName(r.plugState));
  return t.take();
}

std::string tzCsv(const std::vector<CurveResult>& curves, const ResultUnits& u) {
  Table t;
  const std::string depth = column("depth", u.depth), z = column("z", u.movement), tr = column("t", u.transfer);
  t.header({"curve", depth, z, tr});
  // Each point of curve c becomes one row that repeats the 1-based curve number and the curve's
  // depth. For example, two curves of three points give six rows, with curve values 1,1,1,2,2,2.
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

// One row per element of each case, with the case numbered from 1 and stored as a double so it
// fits the numeric row.
std::string distributionCsv(const std::vector<TipMovementCase>& cases, const ResultUnits& u) {
  Table t;
  t.header({"case", column("depth", u.depth), column("load", u.force), column("movement", u.movement)});
  for (size_t k = 0; k < cases.size(); ++k)
    for (const ElementResult& e : cases[k].elements) t.row({static_cast<double>(k + 1), e.depth, e.load, e.movement});
  return t.take();
}

// One row per case, summing it up by head and tip load and movement.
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
  for (const MethodResult& m : result.methods) files.push_back({capacityName(m.code), capacityCsv(m, u)});
  const LoadTransferResult& lt = result.loadTransfer;
  // Without computed load transfer only the capacity files are returned; a result with no methods
  // then gives an empty list.
  if (!lt.computed) return files;
  files.push_back({kTzCurves, tzCsv(lt.tz, u)});
  files.push_back({kQwCurve, qwCsv(lt.qw, u)});
  files.push_back({kLoadDistribution, distributionCsv(lt.cases, u)});
  files.push_back({kLoadSettlement, settlementCsv(lt.cases, u)});
  // The extra t-z table is added only when extra curves exist.
  if (!lt.tzExtra.empty()) files.push_back({kTzCurvesExtra, tzCsv(lt.tzExtra, u)});
  return files;
}

std::vector<std::string> resultCsvNames() {
  std::vector<std::string> names;
  // Covers every method code from 1 to kMethodCodes and every fixed name, whether or not a result
  // would write it.
  for (int code = 1; code <= kMethodCodes; ++code) names.push_back(capacityName(code));
  for (const char* name : {kTzCurves, kQwCurve, kLoadDistribution, kLoadSettlement, kTzCurvesExtra})
    names.emplace_back(name);
  return names;
}

} // namespace korva::cli
