/*
 * Picks the reader for a cone file by its format and turns its readings into the project's cone
 * points, plus a one-line summary of them. ConeFormatOf and ConeFormatNamed map an extension or an
 * option name to a ConeFileFormat. ImportConeFile opens GEF and AGS4 files through OpenCptFile,
 * reads one sounding and converts it with ConePointsOfSounding for the project's unit system. A
 * columns file goes through ReadCptReadings with the request's layout instead. AgsTestsOf lists an
 * AGS4 file's tests, so a caller can fill the request's test before importing.
 */
#include "app/project/cone_import.h"

#include <algorithm>

#include "app/project/gef_file.h"
#include "app/project/word_reader.h"
#include "components/entry/general_format.h"

namespace korva {
namespace {

// Both ends are written in general format with six significant digits, for the depth and qc ranges
// of the summary.
std::string range(long double from, long double to) { return FormatGeneral(from, 6) + " to " + FormatGeneral(to, 6); }

} // namespace

ConeFileFormat ConeFormatOf(const std::filesystem::path& file) {
  std::string type = file.extension().string();
  // Only ASCII letters are lowered, so ".GEF" and ".Gef" both match; a file without an extension
  // gives an empty string and falls to columns.
  for (char& c : type) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (type == ".gef") return ConeFileFormat::Gef;
  if (type == ".ags") return ConeFileFormat::Ags;
  return ConeFileFormat::Columns;
}

bool ConeFormatNamed(std::string_view name, ConeFileFormat& format) {
  constexpr std::pair<std::string_view, ConeFileFormat> kNames[] = {
      {"columns", ConeFileFormat::Columns}, {"gef", ConeFileFormat::Gef}, {"ags", ConeFileFormat::Ags}};
  for (const auto& [text, value] : kNames)
    if (name == text) {
      format = value;
      return true;
    }
  return false;
}

TConeImport ImportConeFile(const std::filesystem::path& file, const TConeImportRequest& request) {
  switch (request.format) {
    case ConeFileFormat::Gef: {
      TWordReader reader = OpenCptFile(file);
      return ConePointsOfSounding(ReadGefSounding(reader), request.unitSystem);
    }
    case ConeFileFormat::Ags: {
      TWordReader reader = OpenCptFile(file);
      return ConePointsOfSounding(ReadAgsSounding(reader, request.test), request.unitSystem);
    }
    case ConeFileFormat::Columns:
      break;
  }
  // A columns file gives no lines of its own, so the second member of the result is left empty.
  return {ReadCptReadings(file, request.layout), {}};
}

std::vector<TAgsTest> AgsTestsOf(const std::filesystem::path& file) {
  TWordReader reader = OpenCptFile(file);
  return ListAgsTests(reader);
}

std::string ConePointsSummary(const std::vector<ConePoint>& points, int unitSystem) {
  const bool english = unitSystem == 1;
  std::string text = GroupedCount(points.size()) + (points.size() == 1 ? " point" : " points");
  if (points.empty()) return text;
  const auto byQc = [](const ConePoint& a, const ConePoint& b) { return a.qc < b.qc; };
  // The Qc extremes come from a scan of every point, while the depth range is taken from the first
  // and last points rather than searched for.
  const auto [least, most] = std::minmax_element(points.begin(), points.end(), byQc);
  return text + ", depth " + range(points.front().depth, points.back().depth) + (english ? " ft" : " m") + ", qc " +
         range(least->qc, most->qc) + (english ? " ksf" : " kPa");
}

} // namespace korva
