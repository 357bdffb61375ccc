// The calculation report of the 500-segment project with every method
// (bench/projects/offshore-500): each stage in the process, and the whole
// `korva report` command writing the HTML and the PDF, helper included.
#include <QBuffer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "../gui_benchmarks.h"
#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "document/calculation_report.h"
#include "document/document_json.h"
#include "document/html_document.h"
#include "driver/run.h"
#include "report_helper/figure_painter.h"
#include "project_files.h"
#include "report_helper/report_pdf.h"

namespace {

using namespace korva;

const char* const kProject = KORVA_SOURCE_DIR "/bench/projects/offshore-500/offshore-500.kv6d";

struct Report {
  ProjectTables tables;
  TProgramData project{tables};
  RunResult result;
  doc::Document document;
};

// The analysis in memory and the document built from it.
void build(Report& r) {
  r.project.Load(kProject, true);
  ProjectInput input;
  ConeData cone;
  cli::readProjectBeside(kProject, input, cone);
  r.result = analyseInMemory(input, cone, RunOptions{});
  r.document = doc::BuildCalculationReport(r.project, r.result, {"offshore-500.kv6d", "", "", ""});
}

void AnalysisAndDocument(benchmark::State& state) {
  for (auto _ : state) {
    Report r;
    build(r);
    benchmark::DoNotOptimize(r.document.sections.size());
  }
}
BENCHMARK(AnalysisAndDocument)->Unit(benchmark::kMillisecond);

// The document handed to the helper and read back there.
void DocumentExchange(benchmark::State& state) {
  Report r;
  build(r);
  for (auto _ : state) benchmark::DoNotOptimize(doc::DocumentFromJson(doc::DocumentJson(r.document)).sections.size());
}
BENCHMARK(DocumentExchange)->Unit(benchmark::kMillisecond);

void SvgFiguresAndHtml(benchmark::State& state) {
  Report r;
  build(r);
  for (auto _ : state) {
    std::vector<std::string> svgs;
    for (const doc::Figure* f : doc::Figures(r.document)) svgs.push_back(doc::FigureSvg(*f).toStdString());
    benchmark::DoNotOptimize(doc::HtmlDocument(r.document, svgs).size());
  }
}
BENCHMARK(SvgFiguresAndHtml)->Unit(benchmark::kMillisecond);

void Pdf(benchmark::State& state) {
  Report r;
  build(r);
  for (auto _ : state) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    benchmark::DoNotOptimize(doc::WriteReportPdf(r.document, doc::Paper::A4, buffer));
  }
}
BENCHMARK(Pdf)->Unit(benchmark::kMillisecond);

// The whole command as a user runs it: analysis, document, helper, both files.
void WholeCommand(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "korva-report-bench";
  std::filesystem::create_directories(folder);
  const std::string command = std::string("'") + KORVA_BIN_DIR "/korva' report '" + kProject + "' --html '" +
                              (folder / "r.html").string() + "' --pdf '" + (folder / "r.pdf").string() +
                              "' >/dev/null 2>&1";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("korva report failed");
  std::filesystem::remove_all(folder);
}
BENCHMARK(WholeCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return korva::bench::RunWithGuiApplication(argc, argv); }
