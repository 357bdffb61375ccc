// korva run PROJECT.kv6d [--report FILE] [--plot FILE] [--cone FILE] [--json FILE] [--csv DIR]
#include <filesystem>
#include <iomanip>
#include <iostream>

#include "commands.h"
#include "driver/run.h"
#include "model/method_names.h"
#include "output_file.h"
#include "project_files.h"
#include "result_csv.h"
#include "result_json.h"

namespace korva::cli {
namespace {

// The ultimate capacity at the tip by each method of the result.
void printSummary(std::ostream& out, const RunFiles& files, const RunResult& result) {
  // The report and plot paths are printed even when the result has no method.
  out << "Report:    " << files.report << "\nPlot data: " << files.plot << '\n';
  if (result.methods.empty()) out << "No capacity method was selected.\n";
  for (const MethodResult& m : result.methods) {
    // Takes the last row as the tip row, so every method in a completed result is expected to have
    // at least one row.
    const CapacityRow& tip = m.rows.back();
    // std::fixed and the chosen precision stay set on the stream after this call.
    out << "  " << std::left << std::setw(22) << methodName(m.code).name << std::right << std::fixed
        << std::setprecision(1) << std::setw(10) << tip.capacity << ' ' << result.labels.force << " at the tip, "
        << std::setprecision(2) << tip.depth << ' ' << result.labels.length << '\n';
  }
}

// Each CSV file of the result into `folder`, which is made when missing.
std::string writeCsvFiles(const std::string& folder, const RunResult& result) {
  std::error_code error;
  // The error_code overload reports failure instead of throwing; an existing folder is not an
  // error. The is_directory check also rejects a path that exists but is not a folder.
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) return "cannot make the folder '" + folder + "' for --csv";
  // Stops at the first file that fails, and files already written stay on disk.
  for (const CsvFile& file : resultCsv(result)) {
    std::string problem = writeWhole((std::filesystem::path(folder) / file.name).string(), file.text);
    if (!problem.empty()) return problem;
  }
  return "";
}

// Every file the command may write: the report, the plot data file, the
// JSON document and each CSV table a result may have.
std::vector<FileRole> outputsOf(const RunFiles& files, const std::string& json, const std::string& csv) {
  std::vector<FileRole> outputs = runOutputs(files);
  outputs.push_back(commandOutput("the JSON file", json));
  // All possible CSV names are checked, because which files a result will have is not known until
  // after the run.
  if (!csv.empty())
    for (const std::string& name : resultCsvNames())
      outputs.push_back({"the CSV file " + name, (std::filesystem::path(csv) / name).string()});
  return outputs;
}

} // namespace

// Parses the options, checks that no output overwrites an input, and runs the analysis. It then
// writes JSON even for a stopped run, writes CSV only for a completed one, and prints a summary.
int runCommand(const Args& args) {
  if (args.empty()) return usageError("'run' needs a project data file");
  if (const std::string problem = projectTypeProblem(args[0]); !problem.empty()) return usageError(problem);
  RunFiles files = filesBeside(args[0]);
  std::string json, csv;
  // Options are read in option-value pairs; an option at the end with no value is a usage error. A
  // repeated option keeps its last value.
  for (size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return usageError("option '" + args[i] + "' needs a file name");
    const std::string& value = args[i + 1];
    if (args[i] == "--report") files.report = value;
    else if (args[i] == "--plot") files.plot = value;
    else if (args[i] == "--cone") files.cone = value;
    else if (args[i] == "--json") json = value;
    else if (args[i] == "--csv") csv = value;
    else return usageError("unknown option '" + args[i] + "'");
  }
  // The clash check runs before the analysis, so nothing is written over an input file.
  if (const std::string clash = findOutputClash(outputsOf(files, json, csv), runInputs(files)); !clash.empty())
    return usageError(clash);
  RunResult result;
  int status = runAnalysis(files, systemClock, std::cerr, &result);
  // JSON is written before the status check, so a stopped run's messages still reach the file.
  if (!json.empty()) {
    const std::string problem = writeWhole(json, resultJson(result, files.project));
    if (!problem.empty()) {
      std::cerr << "korva: " << problem << '\n';
      status = kRunStopped;
    }
  }
  // A stopped run returns here, so neither CSV files nor a summary are produced.
  if (result.status != kRunCompleted) {
    std::cerr << "korva: the analysis of " << files.project << " stopped; see the messages above.\n";
    return kRunStopped;
  }
  if (!csv.empty()) {
    const std::string problem = writeCsvFiles(csv, result);
    if (!problem.empty()) {
      std::cerr << "korva: " << problem << '\n';
      status = kRunStopped;
    }
  }
  // When --json is "-", the summary goes to standard error instead of standard output.
  printSummary(json == "-" ? std::cerr : std::cout, files, result);
  return status;
}

} // namespace korva::cli
