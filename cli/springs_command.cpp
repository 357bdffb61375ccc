// korva springs PROJECT.kv6d [--format csv|opensees] --out FILE
#include <iostream>

#include "commands.h"
#include "csv_text.h"
#include "driver/run.h"
#include "output_file.h"
#include "project_files.h"
#include "run_messages.h"

namespace korva::cli {
namespace {

struct SpringUnits {
  const char* length;
  const char* force;
};

// Unit system 1 gives in and lb, and any other system gives m and kN. These differ from the kip
// and ft used in ResultUnits.
SpringUnits springUnits(int unitSystem) { return unitSystem == 1 ? SpringUnits{"in", "lb"} : SpringUnits{"m", "kN"}; }

// Writes one row per point of each spring. Elements are numbered from 1 in the order of
// lt.springs, followed by the tip spring named tip.
std::string springsCsv(const LoadTransferResult& lt, const SpringUnits& u) {
  const std::string l = u.length;
  std::string out = "element,top_" + l + ",bottom_" + l + ",z_" + l + ",force_" + u.force + "\n";
  // Every row repeats the spring's top and bottom beside each point, and a spring with no points
  // gives no rows.
  auto rows = [&out](const std::string& name, const Spring& s) {
    for (const auto& [z, force] : s.points) {
      out += name;
      for (double v : {s.top, s.bottom, z, force}) {
        out += ',';
        appendNumber(out, v);
      }
      out += '\n';
    }
  };
  for (size_t e = 0; e < lt.springs.size(); ++e) rows(std::to_string(e + 1), lt.springs[e]);
  rows("tip", lt.tipSpring);
  return out;
}

// One MultiLinear material per spring; the origin is implied, so the points
// start at the first positive movement.
std::string springsOpenSees(const LoadTransferResult& lt, const SpringUnits& u, const std::string& project) {
  // A comment line names the project, the program version and the units, so the file can be read
  // without the project.
  std::string out = "# Load-transfer springs of " + project + " by korva " + versionText() + "; movement in " +
                    u.length + ", force in " + u.force + ", depths from the pile top.\n";
  // The tag becomes the material number; elements use 1 to n and the tip uses n + 1, so tags never
  // repeat.
  auto material = [&out](size_t tag, const Spring& s) {
    out += "uniaxialMaterial MultiLinear " + std::to_string(tag);
    for (const auto& [z, force] : s.points) {
      // Skips zero, negative and NaN movements. For example, points (0,0) and (0.1,5) are written
      // as 0.1 5.
      if (!(z > 0)) continue;
      out += ' ';
      appendNumber(out, z);
      out += ' ';
      appendNumber(out, force);
    }
    out += '\n';
  };
  auto depths = [&out, &u](const Spring& s) {
    appendNumber(out, s.top);
    out += " to ";
    appendNumber(out, s.bottom);
    out += ' ';
    out += u.length;
    out += '\n';
  };
  for (size_t e = 0; e < lt.springs.size(); ++e) {
    out += "# element " + std::to_string(e + 1) + " (counted from the tip), ";
    depths(lt.springs[e]);
    material(e + 1, lt.springs[e]);
  }
  out += "# tip (Q-w) at ";
  // The tip is placed by its top value alone, since it has no span of depths.
  appendNumber(out, lt.tipSpring.top);
  out += ' ';
  out += u.length;
  out += '\n';
  material(lt.springs.size() + 1, lt.tipSpring);
  return out;
}

} // namespace

// Checks the arguments, reads the project, runs an analysis that asks for springs, and writes them
// in the chosen format. Every failure after the usage checks returns 1.
int springsCommand(const Args& args) {
  // The first argument must be the project, not an option.
  if (args.empty() || args[0].starts_with("--")) return usageError("'springs' needs a project data file");
  if (const std::string problem = projectTypeProblem(args[0]); !problem.empty()) return usageError(problem);
  std::string format = "csv", out;
  for (size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return usageError("option '" + args[i] + "' needs a value");
    if (args[i] == "--format") format = args[i + 1];
    else if (args[i] == "--out") out = args[i + 1];
    else return usageError("unknown option '" + args[i] + "'");
  }
  // The format is checked after all options are read, so the last --format given is the one
  // tested.
  if (format != "csv" && format != "opensees")
    return usageError("option '--format' takes csv or opensees, found '" + format + "'");
  if (out.empty()) return usageError("'springs' needs --out FILE");
  // The output is checked against the project's input files before anything is read or run.
  const std::string clash = findOutputClash({commandOutput("the springs file", out)}, runInputs(filesBeside(args[0])));
  if (!clash.empty()) return usageError(clash);

  ProjectInput input;
  ConeData cone;
  if (std::string problem = readProjectBeside(args[0], input, cone); !problem.empty()) {
    std::cerr << "korva: " << problem << '\n';
    return 1;
  }
  RunOptions options;
  // Springs are requested explicitly, because springsCsv and springsOpenSees read lt.springs and
  // lt.tipSpring.
  options.springs = true;
  const RunResult result = analyseInMemory(input, cone, options);
  // A completed run without computed load transfer has no springs, so it is treated like a stopped
  // run.
  if (result.status != kRunCompleted || !result.loadTransfer.computed) {
    std::cerr << "korva: the analysis of " << args[0] << " stopped: " << runMessage(result) << '\n';
    return 1;
  }
  const SpringUnits units = springUnits(result.unitSystem);
  const std::string text = format == "csv" ? springsCsv(result.loadTransfer, units)
                                           : springsOpenSees(result.loadTransfer, units, args[0]);
  if (std::string problem = writeWhole(out, text); !problem.empty()) {
    std::cerr << "korva: " << problem << '\n';
    return 1;
  }
  return 0;
}

} // namespace korva::cli
