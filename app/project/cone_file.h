// The cone data file (.cpt) beside the project: the project's cone points for
// the analysis. It carries cone resistance Qc, in lb/ft2 for an English
// project (as the analysis reads it) and kPa for an SI one; the project
// holds Qc in ksf or kPa.
#pragma once

#include <string>
#include <vector>

#include "app/project/project_tables.h"
#include "common/limits.h"

namespace korva {

class TWordReader;

struct TConeFile {
  int unitCode = 0; // as written: 1 English, 2 SI
  std::vector<ConePoint> points;
};

// The whole file, lines ended by CR LF; depths and values in exponent
// notation with the fewest significant digits, from 3 up to 6, that give
// them to 6 significant digits (1.25E+01, 1.234E+01).
std::string ConeFileText(int unitSystem, const std::vector<ConePoint>& points);

// Reads a cone data file whose values follow the project's unit system;
// raises the word reader's input/output error when it does not read or has
// more points than the analysis holds.
TConeFile ReadConeFile(TWordReader& reader, int unitSystem);

} // namespace korva
