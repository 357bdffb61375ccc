// korva sweep PROJECT.kv6d [--diameter LIST] [--length LIST] [--su-factor LIST]
//   [--phi-shift LIST] [--jobs N] [--quiet] --out FILE.csv
#include <iostream>
#include <optional>

#include "commands.h"
#include "csv_text.h"
#include "driver/project_variants.h"
#include "driver/run.h"
#include "model/constants.h"
#include "model/method_names.h"
#include "options.h"
#include "output_file.h"
#include "parallel.h"
#include "progress_line.h"
#include "project_files.h"
#include "result_units.h"
#include "run_messages.h"

namespace korva::cli {
namespace {

// Upper limit on the number of cases, checked before the project is read.
inline constexpr size_t kMostCases = 100000;

// The values of each parameter; an option not given keeps the project's value.
struct Grid {
  // A list that is set multiplies the number of cases by its length; an unset one adds no factor.
  std::optional<std::vector<double>> diameter, length, suFactor, phiShift;
  // The product of the lengths of the lists given, so 3 diameters and 2 lengths give 6 cases. With
  // no lists there is 1 case, using the project's values.
  size_t size() const {
    size_t n = 1;
    for (const auto* list : {&diameter, &length, &suFactor, &phiShift})
      if (*list) n *= (*list)->size();
    return n;
  }
};

struct Case {
  double diameter, length, suFactor, phiShift;
};

// Decodes a flat index in mixed radix, starting with phiShift. With 2 phi shifts and 3 su factors,
// index 4 picks phi shift 4 % 2 = 0, leaving 2, then su factor 2 % 3 = 2.
Case caseAt(const Grid& grid, const ProjectInput& input, size_t index) {
  auto pick = [&index](const std::optional<std::vector<double>>& list, double unchanged) {
    if (!list) return unchanged;
    const double v = (*list)[index % list->size()];
    index /= list->size();
    return v;
  };
  // The last parameter varies fastest.
  Case c{};
  // Parameters not given fall back to a shift of 0, a factor of 1, and the project's own length
  // and diameter.
  c.phiShift = pick(grid.phiShift, 0);
  c.suFactor = pick(grid.suFactor, 1);
  c.length = pick(grid.length, input.totalLength);
  c.diameter = pick(grid.diameter, input.outsideDiameterEntered);
  return c;
}

// The diameter column uses in or mm rather than the depth unit; length uses the depth unit. The
// header names eleven columns.
std::string header(int unitSystem) {
  const ResultUnits u = resultUnits(unitSystem);
  const std::string d(u.depth), f(u.force);
  return std::string("diameter_") + (unitSystem == 1 ? "in" : "mm") + ",length_" + d +
         ",su_factor,phi_shift_deg,status,method,tip_depth_" + d + ",skin_friction_" + f + ",end_bearing_" + f +
         ",capacity_" + f + ",message\n";
}

struct CaseRows {
  std::string text;
  bool stopped = false;
};

// The rows of one case: one per method of its result, or one with its message.
CaseRows caseRows(const Case& c, const ProjectInput& project, const ConeData& cone) {
  // Works on a copy, so cases running at the same time never share one ProjectInput.
  ProjectInput input = project;
  std::string problem = setOutsideDiameter(input, c.diameter);
  // The length is set only if setting the diameter succeeded; the first problem skips the analysis
  // and leaves result default-constructed.
  if (problem.empty()) problem = setTotalLength(input, c.length);
  RunResult result;
  if (problem.empty()) {
    scaleShearStrengths(input, c.suFactor);
    result = analyseInMemory(input, cone, RunOptions{c.phiShift});
    // Holds the run's messages even for a completed run, but it is written out only when the case
    // did not complete.
    problem = runMessage(result);
  }
  std::string parameters;
  for (double v : {c.diameter, c.length, c.suFactor, c.phiShift}) {
    appendNumber(parameters, v);
    parameters += ',';
  }
  std::string rows;
  if (result.status != kRunCompleted || result.methods.empty()) {
    // The six commas leave the method, tip depth, skin friction, end bearing and capacity cells
    // empty before the message cell.
    rows = parameters + (result.status == kRunCompleted ? "completed" : "stopped") + ",,,,,,";
    appendTextField(rows, result.status == kRunCompleted ? "no capacity method was selected" : problem);
    // Counted as stopped only when the run did not complete; a completed run with no method is
    // not.
    return {rows + '\n', result.status != kRunCompleted};
  }
  for (const MethodResult& m : result.methods) {
    // The last row of each method gives the tip values.
    const CapacityRow& tip = m.rows.back();
    rows += parameters + "completed,";
    rows += methodName(m.code).code;
    for (double v : {tip.depth, tip.skinFriction, tip.endBearing, tip.capacity}) {
      rows += ',';
      appendNumber(rows, v);
    }
    // Completed rows end with an empty message cell.
    rows += ",\n";
  }
  return {rows, false};
}

} // namespace

// Reads the grid and options, checks outputs and grid size, and reads the project once. It then
// runs every case in parallel and writes all rows in case order to one CSV file.
int sweepCommand(const Args& args) {
  if (args.empty() || args[0].starts_with("--")) return usageError("'sweep' needs a project data file");
  if (const std::string problem = projectTypeProblem(args[0]); !problem.empty()) return usageError(problem);
  Grid grid;
  int jobs = 0;
  bool quiet = false;
  std::string out;
  // --quiet stands alone, while every other option consumes the next argument as its value.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--quiet") {
      quiet = true;
      continue;
    }
    if (i + 1 >= args.size()) return usageError("option '" + option + "' needs a value");
    const std::string& value = args[++i];
    // Points at the grid list the option fills; repeating an option replaces the earlier list.
    std::optional<std::vector<double>>* list = option == "--diameter"    ? &grid.diameter
                                               : option == "--length"    ? &grid.length
                                               : option == "--su-factor" ? &grid.suFactor
                                               : option == "--phi-shift" ? &grid.phiShift
                                                                         : nullptr;
    if (list) {
      ValueList parsed = parseValueList(value);
      if (!parsed.error.empty()) return usageError("option '" + option + "': " + parsed.error + ", found '" + value + "'");
      // Diameter and length must be greater than 0 (NaN also fails), su factors must be 0 or more,
      // and phi shifts may take any value.
      const bool mustBePositive = option == "--diameter" || option == "--length";
      for (double v : parsed.values)
        if ((mustBePositive && !(v > 0)) || (option == "--su-factor" && v < 0))
          return usageError("option '" + option + "': the value " + value + " gives " +
                            (mustBePositive ? "a value that is not positive" : "a negative factor"));
      *list = std::move(parsed.values);
    } else if (option == "--jobs") {
      auto n = parseJobs(value);
      if (!n) return usageError("option '--jobs' needs a whole number from 1 to 1024, found '" + value + "'");
      jobs = *n;
    } else if (option == "--out") {
      out = value;
    } else {
      return usageError("unknown option '" + option + "'");
    }
  }
  if (out.empty()) return usageError("'sweep' needs --out FILE.csv");
  const std::string clash = findOutputClash({commandOutput("the sweep table", out)}, runInputs(filesBeside(args[0])));
  if (!clash.empty()) return usageError(clash);
  if (grid.size() > kMostCases)
    return usageError("the grid has " + std::to_string(grid.size()) + " cases, more than the " +
                      std::to_string(kMostCases) + " a sweep runs");

  ProjectInput input;
  ConeData cone;
  if (std::string problem = readProjectBeside(args[0], input, cone); !problem.empty()) {
    std::cerr << "korva: " << problem << '\n';
    return 1;
  }
  // A noncircular perimeter above kNotGivenBelow marks a noncircular pile, so a diameter grid is
  // refused for it.
  if (grid.diameter && input.perimeterNc > kNotGivenBelow)
    return usageError("option '--diameter': " + args[0] + " is a noncircular pile, which has no outside diameter to change");

  // Rows are sized in advance so each worker writes only its own slot, and the output follows the
  // case index whatever order the cases finish in.
  std::vector<CaseRows> rows(grid.size());
  ProgressLine progress(std::cerr, rows.size(), "cases", progressShown(quiet));
  forEachInParallel(rows.size(), jobs, [&](size_t i) {
    // caseRows takes input and cone by const reference and copies the input before changing it.
    rows[i] = caseRows(caseAt(grid, input, i), input, cone);
    progress.caseDone(rows[i].stopped);
  });
  progress.finish();
  // Any unit system other than 1 is written with the si headers.
  std::string text = header(input.unitSystem == 1 ? 1 : 2);
  bool anyStopped = false;
  for (const CaseRows& r : rows) {
    text += r.text;
    anyStopped = anyStopped || r.stopped;
  }
  if (std::string problem = writeWhole(out, text); !problem.empty()) {
    std::cerr << "korva: " << problem << '\n';
    return 1;
  }
  std::cerr << rows.size() << " cases written to " << out << (anyStopped ? "; some stopped.\n" : ".\n");
  // Returns 1 if any case stopped, even though the table was written.
  return anyStopped ? 1 : 0;
}

} // namespace korva::cli
