// korva report PROJECT.kv6d --html FILE.html [--pdf FILE.pdf] [--paper a4|letter] [--from RESULT.json]
// The calculation report: the document is built here, without Qt; the
// helper korva-report beside the program draws its figures as SVG and lays
// out the PDF. Both files are written whole, together or not at all.
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "commands.h"
#include "common/output_clash.h"
#include "common/whole_file.h"
#include "document/calculation_report.h"
#include "document/document_json.h"
#include "document/drawings.h"
#include "document/html_document.h"
#include "document/sha256.h"
#include "driver/run.h"
#include "helper_program.h"
#include "project_files.h"
#include "result_json.h"

namespace korva::cli {
namespace {

namespace fs = std::filesystem;

// Empty html, pdf or from means that option was not given; paper stays a4 unless --paper names
// letter.
struct ReportRequest {
  std::string project, html, pdf, from;
  std::string paper = "a4";
};

// The project comes first, then option-value pairs. On failure this sets why and returns nullopt,
// and reportCommand turns that into a usage error. A repeated option keeps its last value.
std::optional<ReportRequest> parseRequest(const Args& args, std::string& why) {
  ReportRequest r;
  if (args.empty() || args[0].rfind("--", 0) == 0) return why = "'report' needs a project data file", std::nullopt;
  r.project = args[0];
  // Steps two at a time, so each option takes exactly one value: "--html a.html --pdf" stops at
  // --pdf, which has nothing after it.
  for (size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return why = "option '" + args[i] + "' needs a value", std::nullopt;
    const std::string& value = args[i + 1];
    if (args[i] == "--html") r.html = value;
    else if (args[i] == "--pdf") r.pdf = value;
    else if (args[i] == "--from") r.from = value;
    else if (args[i] == "--paper") r.paper = value;
    else return why = "unknown option '" + args[i] + "'", std::nullopt;
  }
  if (r.html.empty() && r.pdf.empty()) return why = "'report' needs --html FILE, --pdf FILE or both", std::nullopt;
  if (r.paper != "a4" && r.paper != "letter") return why = "--paper is a4 or letter, not '" + r.paper + "'", std::nullopt;
  return r;
}

// The output that would replace an input or the other output, if any.
std::string clash(const ReportRequest& r) {
  // The cone file checked is the one filesBeside finds, empty when none exists; from is empty when
  // --from was not given.
  return findOutputClash({{"the HTML report", r.html}, {"the PDF report", r.pdf}},
                         {{"the project data file", r.project},
                          {"the cone data file", filesBeside(r.project).cone},
                          {"the results", r.from}});
}

// Reads the file as raw bytes; returns nullopt only when it cannot be opened.
std::optional<std::string> readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string localTime(std::time_t t) {
  std::tm local{};
  // localtime_r fills local rather than a shared static; the 19-character stamp and its terminator
  // fit in the 32 bytes.
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::string modifiedTime(const fs::path& path) {
  struct stat s {};
  // When stat fails, the report shows "unknown" instead of stopping.
  return stat(path.c_str(), &s) == 0 ? localTime(s.st_mtime) : "unknown";
}

// The figures as SVG (for the HTML) and the PDF, drawn by the helper from
// the document; a message when they could not be drawn.
std::string draw(const doc::Document& document, const ReportRequest& r, doc::Drawings& drawings) {
  // The helper is asked only for what was requested: --svg for the HTML figures, and --pdf with
  // the paper size. It gets the document as JSON on standard input.
  Args args;
  if (!r.html.empty()) args.push_back("--svg");
  if (!r.pdf.empty()) args.insert(args.end(), {"--pdf", "--paper", r.paper});
  const HelperRun run = runHelper("korva-report", args, doc::DocumentJson(document));
  if (run.status != 0) return "the figures and the PDF could not be drawn";
  try {
    drawings = doc::ReadDrawings(run.output);
  } catch (const std::runtime_error& e) {
    return std::string("the drawing helper's answer does not read: ") + e.what();
  }
  // The HTML needs one SVG for each figure of the document, so a short count counts as failure.
  if (!r.html.empty() && drawings.svgs.size() != doc::Figures(document).size())
    return "the drawing helper drew " + std::to_string(drawings.svgs.size()) + " of the " +
           std::to_string(doc::Figures(document).size()) + " figures";
  if (!r.pdf.empty() && drawings.pdf.empty()) return "the drawing helper left out the PDF";
  return "";
}

int fail(const std::string& why) {
  std::cerr << "korva report: " << why << '\n';
  return kRunStopped;
}

} // namespace

// Problems with the request, the project type or an output clash are usage errors, checked before
// anything is read; later failures are run stops. Results come from --from or from a fresh
// analysis in memory, and nothing is written until the drawings succeed.
int reportCommand(const Args& args) {
  std::string why;
  const std::optional<ReportRequest> request = parseRequest(args, why);
  if (!request) return usageError(why);
  const ReportRequest& r = *request;
  if (const std::string problem = projectTypeProblem(r.project); !problem.empty()) return usageError(problem);
  if (const std::string c = clash(r); !c.empty()) return usageError(c);

  // The raw bytes give the SHA-256 shown in the report; the project is then loaded separately for
  // its tables.
  const std::optional<std::string> bytes = readWhole(r.project);
  if (!bytes) return fail("cannot open the project data file '" + r.project + "'");
  ProjectTables tables;
  TProgramData project(tables);
  project.Load(r.project, true);

  doc::ReportSource source{fs::path(r.project).filename().string(), doc::Sha256Hex(*bytes), versionText(), ""};
  RunResult result;
  if (!r.from.empty()) {
    const std::optional<std::string> text = readWhole(r.from);
    if (!text) return fail("cannot open the result file '" + r.from + "'");
    try {
      ResultDocument read = resultFromJson(*text);
      result = std::move(read.result);
      source.run = modifiedTime(r.from) + ", results read from " + fs::path(r.from).filename().string() +
                   " (KORVA " + read.version + ")";
    } catch (const std::exception& e) {
      return fail(r.from + " does not read as results: " + e.what());
    }
    // Results read back must use the project's unit system, or the report stops.
    if (result.unitSystem != project.UnitSystem)
      return fail(r.from + " holds results in other units than the project " + r.project);
  } else {
    source.run = localTime(std::time(nullptr));
    ProjectInput input;
    ConeData cone;
    const std::string problem = readProjectBeside(r.project, input, cone);
    // A project the analysis cannot read still gets a report: the result carries the project's
    // units and labels, with the read problem as its only message.
    if (problem.empty()) {
      result = analyseInMemory(input, cone, RunOptions{});
    } else {
      result.unitSystem = project.UnitSystem;
      result.labels = SetUnitLabels(result.unitSystem);
      result.messages = {problem};
    }
  }

  const doc::Document document = doc::BuildCalculationReport(project, result, source);
  doc::Drawings drawings;
  if (const std::string problem = draw(document, r, drawings); !problem.empty()) return fail(problem);
  std::vector<FileContent> files;
  if (!r.html.empty()) files.push_back({r.html, doc::HtmlDocument(document, drawings.svgs)});
  if (!r.pdf.empty()) files.push_back({r.pdf, std::move(drawings.pdf)});
  if (const WriteFailure failure = writeWholeFiles(files))
    return fail("cannot write '" + failure.path + "': " + failure.reason);
  for (const FileContent& f : files) std::cout << "Report: " << f.path << '\n';
  // The report files are written even when the analysis stopped; the exit status still reports the
  // stop.
  if (result.status != kRunCompleted) {
    std::cerr << "korva report: the analysis of " << r.project << " stopped; the report says why.\n";
    return kRunStopped;
  }
  return 0;
}

} // namespace korva::cli
