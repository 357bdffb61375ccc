// korva-report: draws the figures of a calculation report as SVG files and
// lays out its PDF, on Qt's offscreen platform. `korva report` runs it with
// the document it has built on standard input:
//   korva-report [--svg] [--pdf --paper a4|letter]
// and takes the drawings from standard output (document/drawings.h).
#include <QBuffer>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <iterator>

#include "document/document_json.h"
#include "document/drawings.h"
#include "figure_painter.h"
#include "report_pdf.h"

namespace {

// Usage errors exit with 2; other failures exit with 1 through Fail.
constexpr int kUsageError = 2;
const char* const kUsage = "Usage: korva-report [--svg] [--pdf --paper a4|letter] <DOCUMENT.json\n";

struct Request {
  bool svg = false, pdf = false;
  korva::doc::Paper paper = korva::doc::Paper::A4;
};

// Sets the flags from the options; --paper consumes the next argument, which must be a4 or letter.
// Returns false for any other option, for --paper given last, or when neither --svg nor --pdf is
// asked for.
bool Parse(int argc, char** argv, Request& r) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--svg") {
      r.svg = true;
    } else if (option == "--pdf") {
      r.pdf = true;
    } else if (option == "--paper" && i + 1 < argc) {
      const std::string paper = argv[++i];
      if (paper != "a4" && paper != "letter") return false;
      r.paper = paper == "letter" ? korva::doc::Paper::Letter : korva::doc::Paper::A4;
    } else {
      return false;
    }
  }
  return r.svg || r.pdf;
}

int Fail(const std::string& why) {
  std::cerr << "korva report: " << why << '\n';
  return 1;
}

// A view of the array's bytes, valid only while that array lives; each AppendDrawing call below
// uses it within that time.
std::string_view Bytes(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

int Run(const Request& r) {
  korva::doc::Document document;
  try {
    // All of standard input is read before any drawing; a document that does not parse ends the
    // run with 1.
    document = korva::doc::DocumentFromJson(std::string(std::istreambuf_iterator<char>(std::cin), {}));
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  // SVGs go in Figures order, one for each figure, then the PDF, all into one buffer written once.
  std::string drawings;
  if (r.svg)
    for (const korva::doc::Figure* figure : korva::doc::Figures(document))
      korva::doc::AppendDrawing(drawings, "svg", Bytes(korva::doc::FigureSvg(*figure)));
  if (r.pdf) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (const std::string problem = korva::doc::WriteReportPdf(document, r.paper, buffer); !problem.empty())
      return Fail(problem);
    korva::doc::AppendDrawing(drawings, "pdf", Bytes(pdf));
  }
  // A short write or a failed flush exits with 1, so a partial answer is never reported as
  // success.
  if (std::fwrite(drawings.data(), 1, drawings.size(), stdout) != drawings.size() || std::fflush(stdout) != 0)
    return Fail("cannot hand the drawings back");
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  Request request;
  if (!Parse(argc, argv, request)) {
    std::cerr << kUsage;
    return kUsageError;
  }
  // Uses Qt's offscreen platform unless the environment names another, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees only the program name, so the helper's own options stay out of Qt's argument parsing.
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  return Run(request);
}
