// The sections of the calculation report, each built by one function from
// what the whole report is made of.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "calculation_report.h"
#include "document.h"

namespace korva {
struct TResultGraphs;
}

namespace korva::doc {

struct ReportParts {
  TProgramData& project;
  const RunResult& result;
  const ReportSource& source;
  std::shared_ptr<const TResultGraphs> graphs; // the result graphs, filled from the result
};

// The project, its file, the program and the units.
Table TitleBlock(const ReportParts& parts);
// Whether the run completed, the capacity at the tip by every method, the
// load-transfer method and the messages of the run.
Section SummarySection(const ReportParts& parts);
// The elevation view beside the layers and their properties.
Section ProfileSection(const ReportParts& parts);
// Total capacity, skin friction and end bearing against depth, every method overlaid.
Section CapacityFigureSection(const ReportParts& parts);
// The t-z and Q-w curves, the load-settlement curve and the load distribution.
Section LoadTransferSection(const ReportParts& parts);
// Each method's capacity table at the print increment.
Section CapacityTableSection(const ReportParts& parts);
// The input as the dialogs and tables of the window program hold it.
Section InputSection(const ReportParts& parts);

// A figure of result graph `number` (1 to 10) with its layer strip when it
// shows depth.
Figure GraphFigure(const ReportParts& parts, int number, std::string id, std::string caption);

// "Skin friction (kip)".
std::string WithUnit(std::string_view heading, std::string_view unit);

} // namespace korva::doc
