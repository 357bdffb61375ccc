// korva batch [--jobs N] [--summary FILE.csv] [--quiet] PROJECT.kv6d...
#include <iostream>
#include <sstream>

#include "commands.h"
#include "csv_text.h"
#include "driver/run.h"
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

// The run's console text goes into a stream that is local to this call, so parallel runs never
// write to a shared stream. That text is not returned; only the RunResult is.
RunResult runOne(const std::string& project) {
  RunResult result;
  std::ostringstream console; // kept per run, printed whole
  runAnalysis(filesBeside(project), systemClock, console, &result);
  return result;
}

// Appends one CSV row with the nine columns of the header in summaryCsv. With a method, its fields
// come from the last capacity row (the tip), and the message field is left empty. Without one, the
// six fields from method to units are empty and the message is filled.
void appendRow(std::string& out, const std::string& project, const RunResult& r, const MethodResult* m) {
  appendTextField(out, project);
  out += r.status == kRunCompleted ? ",completed," : ",stopped,";
  if (m) {
    // The method must have at least one capacity row; back() on an empty vector is undefined.
    const CapacityRow& tip = m->rows.back();
    out += methodName(m->code).code;
    for (double v : {tip.depth, tip.skinFriction, tip.endBearing, tip.capacity}) {
      out += ',';
      appendNumber(out, v);
    }
    const ResultUnits u = resultUnits(r.unitSystem);
    out += ',';
    out += u.depth;
    out += '/';
    out += u.force;
    out += ",\n";
    return;
  }
  out += ",,,,,,";
  // A completed run reaches this point only when it has no methods, so it gets the fixed text. A
  // stopped run gets its run message.
  appendTextField(out, r.status == kRunCompleted ? "no capacity method was selected" : runMessage(r));
  out += '\n';
}

// `results` is read by the same index as `projects` and must be at least as long. Example: two
// projects, the first completed with 3 methods and the second stopped, give the header plus 3 + 1
// = 4 rows.
std::string summaryCsv(const std::vector<std::string>& projects, const std::vector<RunResult>& results) {
  std::string out = "project,status,method,tip_depth,skin_friction,end_bearing,capacity,units,message\n";
  for (size_t i = 0; i < projects.size(); ++i) {
    const RunResult& r = results[i];
    // A completed run with an empty method list goes to the else branch and gets one message row.
    if (r.status == kRunCompleted && !r.methods.empty())
      for (const MethodResult& m : r.methods) appendRow(out, projects[i], r, &m);
    else
      appendRow(out, projects[i], r, nullptr);
  }
  return out;
}

} // namespace

int batchCommand(const Args& args) {
  // Stays 0 when --jobs is not given, and is passed to forEachInParallel as it is.
  int jobs = 0;
  bool quiet = false;
  std::string summary;
  std::vector<std::string> projects;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--quiet") {
      quiet = true;
    } else if (a == "--jobs" || a == "--summary") {
      // An option that needs a value but ends the arguments is a usage error.
      if (i + 1 >= args.size()) return usageError("option '" + a + "' needs a value");
      // The pre-increment consumes the value, so it is never taken as a project. "--summary
      // --quiet" therefore names a summary file "--quiet".
      const std::string& value = args[++i];
      if (a == "--summary") {
        summary = value;
      } else if (auto n = parseJobs(value)) {
        jobs = *n;
      } else {
        return usageError("option '--jobs' needs a whole number from 1 to 1024, found '" + value + "'");
      }
    } else if (a.starts_with("--")) {
      return usageError("unknown option '" + a + "'");
    } else {
      projects.push_back(a);
    }
  }
  if (projects.empty()) return usageError("'batch' needs at least one project data file");
  std::vector<FileRole> outputs, inputs;
  for (const std::string& project : projects) {
    // Every project is checked, and its run files collected, before any analysis runs. One bad
    // project stops the whole batch with status 2.
    if (const std::string problem = projectTypeProblem(project); !problem.empty()) return usageError(problem);
    const RunFiles files = filesBeside(project);
    for (FileRole& output : runOutputs(files)) outputs.push_back(std::move(output));
    for (FileRole& input : runInputs(files)) inputs.push_back(std::move(input));
  }
  // The summary joins the outputs even when it was not given. Any clash found across all runs'
  // files stops the command before work starts.
  outputs.push_back(commandOutput("the summary", summary));
  if (const std::string clash = findOutputClash(outputs, inputs); !clash.empty()) return usageError(clash);

  // The results are sized in advance so that each parallel task writes only its own index and the
  // vector never reallocates.
  std::vector<RunResult> results(projects.size());
  ProgressLine progress(std::cerr, projects.size(), "projects", progressShown(quiet));
  // Each task builds a project's status line and messages into one string and passes it to
  // progress.print in a single call.
  forEachInParallel(projects.size(), jobs, [&](size_t i) {
    results[i] = runOne(projects[i]);
    const bool stopped = results[i].status != kRunCompleted;
    std::ostringstream text;
    text << projects[i] << ": " << (stopped ? "stopped" : "completed") << '\n';
    for (const std::string& m : results[i].messages) text << "  " << m << '\n';
    progress.print(text.str());
    progress.caseDone(stopped);
  });
  progress.finish();

  // Each run that did not complete adds 1. Any such run makes the exit status kRunStopped.
  int stopped = 0;
  for (const RunResult& r : results) stopped += r.status != kRunCompleted;
  int status = stopped > 0 ? kRunStopped : kRunCompleted;
  // A failed summary write is reported on standard error and also makes the status kRunStopped.
  // The closing count line goes to standard error instead of standard output when the summary name
  // is "-".
  if (!summary.empty()) {
    const std::string problem = writeWhole(summary, summaryCsv(projects, results));
    if (!problem.empty()) {
      std::cerr << "korva: " << problem << '\n';
      status = kRunStopped;
    }
  }
  (summary == "-" ? std::cerr : std::cout) << projects.size() << " projects, " << projects.size() - stopped << " completed, " << stopped
            << " stopped.\n";
  return status;
}

} // namespace korva::cli
