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
#include "document/html_document.h"
#include "document/sha256.h"
#include "driver/run.h"
#include "helper_program.h"
#include "project_files.h"
#include "result_json.h"

namespace korva::cli {
namespace {

namespace fs = std::filesystem;

struct ReportRequest {
  std::string project, html, pdf, from;
  std::string paper = "a4";
};

std::optional<ReportRequest> parseRequest(const Args& args, std::string& why) {
  ReportRequest r;
  if (args.empty() || args[0].rfind("--", 0) == 0) return why = "'report' needs a project data file", std::nullopt;
  r.project = args[0];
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
  return findOutputClash({{"the HTML report", r.html}, {"the PDF report", r.pdf}},
                         {{"the project data file", r.project},
                          {"the cone data file", filesBeside(r.project).cone},
                          {"the results", r.from}});
}

std::optional<std::string> readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string localTime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::string modifiedTime(const fs::path& path) {
  struct stat s {};
  return stat(path.c_str(), &s) == 0 ? localTime(s.st_mtime) : "unknown";
}

// A private folder for the exchange with the helper, removed with this.
class WorkFolder {
 public:
  WorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "korva-report-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~WorkFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct Drawn {
  std::vector<std::string> svgs;
  std::string pdf;
  std::string problem;
};

// The figures as SVG (for the HTML) and the PDF, from the helper.
Drawn draw(const doc::Document& document, const ReportRequest& r) {
  Drawn drawn;
  WorkFolder work;
  if (work.path().empty()) return {{}, {}, "cannot make a working folder in " + fs::temp_directory_path().string()};
  const fs::path json = work.path() / "document.json", pdf = work.path() / "report.pdf";
  if (const WriteFailure failure = writeWholeFile(json.string(), doc::DocumentJson(document)))
    return {{}, {}, "cannot write the document for the drawing helper: " + failure.reason};
  Args args{"--document", json.string()};
  if (!r.html.empty()) args.insert(args.end(), {"--svg", work.path().string()});
  if (!r.pdf.empty()) args.insert(args.end(), {"--pdf", pdf.string(), "--paper", r.paper});
  if (runHelper("korva-report", args) != 0) return {{}, {}, "the figures and the PDF could not be drawn"};
  if (!r.html.empty())
    for (size_t i = 1; i <= doc::Figures(document).size(); ++i) {
      std::optional<std::string> svg = readWhole(work.path() / ("figure-" + std::to_string(i) + ".svg"));
      if (!svg) return {{}, {}, "the drawing helper left out figure " + std::to_string(i)};
      drawn.svgs.push_back(std::move(*svg));
    }
  if (!r.pdf.empty()) {
    std::optional<std::string> bytes = readWhole(pdf);
    if (!bytes) return {{}, {}, "the drawing helper left out the PDF"};
    drawn.pdf = std::move(*bytes);
  }
  return drawn;
}

int fail(const std::string& why) {
  std::cerr << "korva report: " << why << '\n';
  return kRunStopped;
}

} // namespace

int reportCommand(const Args& args) {
  std::string why;
  const std::optional<ReportRequest> request = parseRequest(args, why);
  if (!request) return usageError(why);
  const ReportRequest& r = *request;
  if (const std::string problem = projectTypeProblem(r.project); !problem.empty()) return usageError(problem);
  if (const std::string c = clash(r); !c.empty()) return usageError(c);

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
    if (result.unitSystem != project.UnitSystem)
      return fail(r.from + " holds results in other units than the project " + r.project);
  } else {
    source.run = localTime(std::time(nullptr));
    ProjectInput input;
    ConeData cone;
    const std::string problem = readProjectBeside(r.project, input, cone);
    if (problem.empty()) {
      result = analyseInMemory(input, cone, RunOptions{});
    } else {
      result.unitSystem = project.UnitSystem;
      result.labels = SetUnitLabels(result.unitSystem);
      result.messages = {problem};
    }
  }

  const doc::Document document = doc::BuildCalculationReport(project, result, source);
  Drawn drawn = draw(document, r);
  if (!drawn.problem.empty()) return fail(drawn.problem);
  std::vector<FileContent> files;
  if (!r.html.empty()) files.push_back({r.html, doc::HtmlDocument(document, drawn.svgs)});
  if (!r.pdf.empty()) files.push_back({r.pdf, std::move(drawn.pdf)});
  if (const WriteFailure failure = writeWholeFiles(files))
    return fail("cannot write '" + failure.path + "': " + failure.reason);
  for (const FileContent& f : files) std::cout << "Report: " << f.path << '\n';
  if (result.status != kRunCompleted) {
    std::cerr << "korva report: the analysis of " << r.project << " stopped; the report says why.\n";
    return kRunStopped;
  }
  return 0;
}

} // namespace korva::cli
