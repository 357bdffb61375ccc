/*
 * Builds the report document from one run. Each of six section builders reads the same
 * ReportParts, and they are called in a fixed order. Sections that come back with no blocks are
 * dropped. The sections left are numbered "1. ", "2. ", ..., and one Numbering visitor then walks
 * every block to number figures and captioned tables in the order they appear.
 */
#include "calculation_report.h"

#include "app/project/program_data.h"
#include "report_text.h"
#include "result_figures.h"
#include "report_sections.h"

namespace korva::doc {
namespace {

// "Figure 1. ...", "Table 1. ..." in the order the document shows them.
class Numbering {
 public:
  void operator()(Figure& f) { f.caption = "Figure " + std::to_string(++figures_) + ". " + f.caption; }
  void operator()(Table& t) {
    // A table with no caption gets no number and does not advance the count, so the table numbers
    // stay consecutive.
    if (!t.caption.empty()) t.caption = "Table " + std::to_string(++tables_) + ". " + t.caption;
  }
  // Inside a Beside, the figure is numbered before the table, the order in which they are shown.
  void operator()(Beside& b) {
    (*this)(b.figure);
    (*this)(b.table);
  }
  void operator()(Paragraph&) {}
  void operator()(List&) {}

 private:
  // The counts run across the whole document, not per section: a second section's first figure can
  // be Figure 3.
  int figures_ = 0, tables_ = 0;
};

} // namespace

std::string WithUnit(std::string_view heading, std::string_view unit) {
  return std::string(heading) + " (" + std::string(unit) + ")";
}

Document BuildCalculationReport(TProgramData& project, const RunResult& result, const ReportSource& source) {
  const ReportParts parts{project, result, source, ResultGraphsOf(result, project)};
  Document document;
  document.heading = "KORVA calculation report";
  document.titleBlock = TitleBlock(parts);
  // An untitled project falls back to the project file's name.
  document.title = project.Title.empty() ? source.projectFile : Utf8Text(project.Title);
  for (Section (*section)(const ReportParts&) : {SummarySection, ProfileSection, CapacityFigureSection,
                                                 LoadTransferSection, CapacityTableSection, InputSection}) {
    Section s = section(parts);
    // Empty sections are left out before numbering, so the section numbers have no gaps.
    if (!s.blocks.empty()) document.sections.push_back(std::move(s));
  }
  Numbering numbering;
  for (size_t i = 0; i < document.sections.size(); ++i) {
    Section& s = document.sections[i];
    s.title = std::to_string(i + 1) + ". " + s.title;
    for (Block& block : s.blocks) std::visit(numbering, block);
  }
  return document;
}

} // namespace korva::doc
