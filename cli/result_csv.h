// A run's result as CSV tables, one file per table.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/run_result.h"

namespace korva::cli {

struct CsvFile {
  std::string name; // "capacity_api.csv", "tz_curves.csv", ...
  std::string text;
};

// capacity_<method>.csv for each method of the result; then, when the
// load-transfer section ran, tz_curves.csv, qw_curve.csv,
// load_distribution.csv, load_settlement.csv and, with extra depths,
// tz_curves_extra.csv.
std::vector<CsvFile> resultCsv(const RunResult& result);

// Every name resultCsv may give a file, whatever the result.
std::vector<std::string> resultCsvNames();

} // namespace korva::cli
