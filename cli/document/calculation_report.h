// The calculation report of one run: the document an engineer hands in,
// built from the run's result model and the project as the window program
// holds it. The report formats; every value comes from the result or the
// project as it is.
#pragma once

#include <string>

#include "document.h"
#include "model/run_result.h"

namespace korva {
class TProgramData;
}

namespace korva::doc {

// Where the results come from, for the title block.
struct ReportSource {
  std::string projectFile;   // the project data file's name
  std::string projectSha256; // of its bytes
  std::string version;       // of the program that writes the report
  std::string run;           // "2026-12-12 22:47:07", and where the results were read from
};

// The project is only read: the input dialogs' models, filled from it,
// give the input echo its captions and values.
Document BuildCalculationReport(TProgramData& project, const RunResult& result, const ReportSource& source);

} // namespace korva::doc
