// File > "Export Report...": the calculation report of the project's run,
// written as HTML or as PDF on A4 or Letter by the filter chosen.
#pragma once

namespace korva {

class TMainForm;

inline constexpr char kReportFilter[] =
    "HTML document (*.html);;PDF document, A4 (*.pdf);;PDF document, Letter (*.pdf)";

void RegisterReportExport(TMainForm& form);

} // namespace korva
