// The beginning of the report: the program banner, the names of the run's
// files and the date and time of the run.
#pragma once

#include <ostream>
#include <string_view>

#include "model/date_time.h"

namespace korva {

// The banner; written to the console and then to the report file.
// The version text prints in 12 characters, cut or padded.
void writeBanner(std::ostream& out, std::string_view versionText);

// The folder of the project data file and the names of the project data
// file, the report file and the plot data file, followed by an empty line.
void writeFileNames(std::ostream& out, std::string_view projectPath, std::string_view reportPath,
                    std::string_view plotPath);

// The "Time and Date of Analysis" block. A month outside 1..12 leaves out
// the date line.
void WriteRunDateTime(std::ostream& out, const DateTime& t);

} // namespace korva
