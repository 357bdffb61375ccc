// korva-report: draws the figures of a calculation report as SVG files and
// lays out its PDF, on Qt's offscreen platform. `korva report` runs it with
// the document it has built.
//   korva-report --document DOC.json [--svg FOLDER] [--pdf FILE --paper a4|letter]
// writes FOLDER/figure-1.svg, ... in the document's order of figures.
#include <QBuffer>
#include <QGuiApplication>

#include <fstream>
#include <iostream>
#include <sstream>

#include "common/whole_file.h"
#include "document/document_json.h"
#include "figure_painter.h"
#include "report_pdf.h"

namespace {

constexpr int kUsageError = 2;
const char* const kUsage = "Usage: korva-report --document DOC.json [--svg FOLDER] [--pdf FILE --paper a4|letter]\n";

struct Request {
  std::string document, svgFolder, pdf;
  korva::doc::Paper paper = korva::doc::Paper::A4;
};

bool Parse(int argc, char** argv, Request& r) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--document") r.document = value;
    else if (option == "--svg") r.svgFolder = value;
    else if (option == "--pdf") r.pdf = value;
    else if (option == "--paper" && (value == "a4" || value == "letter"))
      r.paper = value == "letter" ? korva::doc::Paper::Letter : korva::doc::Paper::A4;
    else return false;
  }
  return argc % 2 == 1 && !r.document.empty();
}

int Fail(const std::string& why) {
  std::cerr << "korva report: " << why << '\n';
  return 1;
}

// Written whole, as every file the programs write.
std::string Save(const std::string& path, const QByteArray& bytes) {
  const korva::WriteFailure failure = korva::writeWholeFile(path, std::string_view(bytes.constData(), bytes.size()));
  return failure ? "cannot write " + path + ": " + failure.reason : "";
}

int Run(const Request& r) {
  std::ifstream in(r.document, std::ios::binary);
  if (!in) return Fail("cannot open the document " + r.document);
  std::stringstream text;
  text << in.rdbuf();
  korva::doc::Document document;
  try {
    document = korva::doc::DocumentFromJson(text.str());
  } catch (const std::exception& e) {
    return Fail(r.document + ": " + e.what());
  }
  if (!r.svgFolder.empty()) {
    int n = 0;
    for (const korva::doc::Figure* figure : korva::doc::Figures(document)) {
      const std::string path = r.svgFolder + "/figure-" + std::to_string(++n) + ".svg";
      if (const std::string problem = Save(path, korva::doc::FigureSvg(*figure)); !problem.empty()) return Fail(problem);
    }
  }
  if (!r.pdf.empty()) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (const std::string problem = korva::doc::WriteReportPdf(document, r.paper, buffer); !problem.empty())
      return Fail(problem);
    if (const std::string problem = Save(r.pdf, bytes); !problem.empty()) return Fail(problem);
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  Request request;
  if (!Parse(argc, argv, request)) {
    std::cerr << kUsage;
    return kUsageError;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  return Run(request);
}
