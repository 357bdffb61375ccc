// The title block: what the report is of and where its results come from.
#include "app/project/program_data.h"
#include "report_sections.h"
#include "report_text.h"

namespace korva::doc {

// Builds a two-column table of label and value rows. The project fields and the project file path
// go through Utf8Text, while the hash, version and run text are used as given.
Table TitleBlock(const ReportParts& parts) {
  const TProgramData& p = parts.project;
  const ReportSource& s = parts.source;
  Table t;
  t.id = "title-block";
  // Both column headers are empty, so the table reads as label and value pairs.
  t.columns = {{"", Align::Left}, {"", Align::Left}};
  // A UnitSystem of 1 gives the English units line. Any other value, including the 2 that convert
  // sets for SI, gives the SI line.
  t.rows = {{"Project", Utf8Text(p.Title)},
            {"Designer", Utf8Text(p.Designer)},
            {"Job number", Utf8Text(p.JobNumber)},
            {"Project file", Utf8Text(s.projectFile)},
            {"SHA-256 of the project file", s.projectSha256},
            {"KORVA version", s.version},
            {"Analysis run", s.run},
            {"Units", p.UnitSystem == 1 ? "English (ft, kip, ksf; diameters in inches)" : "SI (m, kN, kPa; diameters in mm)"}};
  return t;
}

} // namespace korva::doc
