// Cone penetration readings from a file in any of the formats the cone data
// takes: GEF (*.gef), AGS4 (*.ags) or plain columns of text after header
// lines. Each gives the project's cone points (depth, Qc in ksf or kPa) and
// lines that tell the user what was read; `korva cpt` and the Cone Data
// dialog both read through here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/project/ags_file.h"
#include "app/project/cpt_readings.h"
#include "app/project/field_sounding.h"

namespace korva {

enum class ConeFileFormat { Columns, Gef, Ags };

// The format of a file by its extension, whatever its case: .gef, .ags,
// anything else columns.
ConeFileFormat ConeFormatOf(const std::filesystem::path& file);
// The format named "gef", "ags" or "columns"; false for any other name.
bool ConeFormatNamed(std::string_view name, ConeFileFormat& format);

struct TConeImportRequest {
  ConeFileFormat format = ConeFileFormat::Columns;
  int unitSystem = 1;  // of the project: 1 English, 2 SI
  TCptLayout layout;   // of a columns file
  std::string test;    // of an AGS4 file: LOCA_ID or LOCA_ID:SCPG_TESN, empty for its only test
};

// The file's readings as the project's cone points, all or nothing: throws
// ECptReadError naming the place (ECptTestChoice when the AGS4 test is not
// settled).
TConeImport ImportConeFile(const std::filesystem::path& file, const TConeImportRequest& request);

// The tests of an AGS4 file to choose from; throws ECptReadError.
std::vector<TAgsTest> AgsTestsOf(const std::filesystem::path& file);

// The points' count and ranges in the project's units:
// "835 points, depth 0.02 to 25.04 m, qc 120 to 35200 kPa".
std::string ConePointsSummary(const std::vector<ConePoint>& points, int unitSystem);

} // namespace korva
