// Projects for the tests of the project data layer: the examples and a
// project that uses every member and table.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "../../support/files.h"

namespace korva::test {

// A project and its tables, as the main window holds them.
struct ProjectWithTables {
  ProjectTables tables;
  TProgramData data{tables};
};

inline std::filesystem::path ExamplesFolder() { return std::filesystem::path(KORVA_SOURCE_DIR) / "examples"; }

// Every example project data file.
inline std::vector<std::filesystem::path> ExampleProjects() {
  std::vector<std::filesystem::path> projects;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ExamplesFolder()))
    if (entry.path().extension() == ".kv6d") projects.push_back(entry.path());
  std::sort(projects.begin(), projects.end());
  return projects;
}

inline std::string Bytes(const std::filesystem::path& path) { return readFile(path); }

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) { writeFile(path, bytes); }

// One layer: its soil type, bottom depth, limits and factors, and the
// property table's two rows (columns in table order).
struct LayerValues {
  int type;
  long double bottom, maxSide, maxEnd, sideFactor, endFactor;
  std::vector<long double> top, bottomRow; // 8 values; the sand blow count is a whole number
};

inline void SetLayer(ProjectTables& tables, int layer, const LayerValues& v) {
  TGridTable& d = tables.D();
  if (d.RowCount() <= layer) d.SetRowCount(layer + 1);
  d.Cell(layer_column::kSoilType, layer).SetInteger(v.type);
  d.Cell(layer_column::kBottomDepth, layer).SetFloat(v.bottom);
  d.Cell(layer_column::kMaxSideFriction, layer).SetFloat(v.maxSide);
  d.Cell(layer_column::kMaxEndBearing, layer).SetFloat(v.maxEnd);
  d.Cell(layer_column::kSideFactor, layer).SetFloat(v.sideFactor);
  d.Cell(layer_column::kEndFactor, layer).SetFloat(v.endFactor);
  TGridTable& properties = tables.LayerProperties(layer);
  for (int row = 0; row < 2; ++row) {
    const std::vector<long double>& values = row == 0 ? v.top : v.bottomRow;
    for (int column = 0; column < 8; ++column) {
      const long double value = values[static_cast<size_t>(column)];
      if (v.type == kSoilSand && column == sand_column::kBlowCount)
        properties.Cell(column, row).SetInteger(static_cast<int>(value));
      else
        properties.Cell(column, row).SetFloat(value);
    }
  }
}

inline void SetColumn(TGridTable& table, std::initializer_list<std::vector<long double>> rows) {
  table.SetRowCount(static_cast<int>(rows.size()));
  int row = 0;
  for (const std::vector<long double>& values : rows) {
    for (size_t column = 0; column < values.size(); ++column)
      table.Cell(static_cast<int>(column), row).SetFloat(values[column]);
    ++row;
  }
}

// A noncircular pile in sand over clay that uses every member and table:
// user values, extra t-z depths, the area table, cone points, offshore switch 1.
inline void FillFullProject(TProgramData& p) {
  ProjectTables& t = p.Tables();
  p.Title = "Every member and table";
  p.Designer = "Designer D.";
  p.JobNumber = "JOB-42";
  p.PrintIncrement = 2;
  p.Circular = false;
  p.Perimeter = 48.6L;
  p.TipArea = 147.6L;
  p.OutsideDiameter = 12.13L;
  p.InsideDiameter = 0.5L;
  p.ElasticModulus = 29000000;
  p.PileLength = 75.5L;
  p.StickUp = 2.25L;
  p.EndSectionLength = 3.5L;
  p.EndSectionDiameter = 0.25L;
  p.ZeroFrictionLength = 1.5L;
  p.Increment = 0.5L;
  p.PileType = 6;
  p.TaperAngle = 0.75L;
  p.TzMethod = 7;
  p.OffshoreMethods = 1;
  p.ReducedFactors = 1;
  p.MethodFlags = {0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
  p.UnifiedInterfaceAngle = 31.5L;
  p.UnifiedClayFactor = 0.85L;
  p.SectionArea = 21.8L;
  p.ExtraTzCurves = 1;
  p.LoadingType = 1;
  p.TensionFactor = 0.85L;
  p.ClayDrained = 1;
  p.PlugOption = 2;
  p.AreaOption = 2;
  p.CriticalDepthOption = 2;
  p.CriticalDepth = 33.3L;
  t.D().SetRowCount(0);
  SetLayer(t, 0, {kSoilSand, 20, 1500, 120000, 0.9L, 0.8L, {105, 32, 0, 0.8L, 20, 40.5L, 250, 30000},
                  {110, 34, 12, 1, 25, 80.25L, 350, 45000}});
  SetLayer(t, 1, {kSoilClay, 90, 0, 0, 0.95L, 0.7L, {52.5L, 1200, 600, 25, 1.5L, 65, 400, 9000},
                  {58, 2400, 1100, 30, 1.25L, 120.5L, 800, 18000}});
  SetColumn(t.TblTZDepth(), {{10}, {25.5L}, {40}});
  SetColumn(t.Sectionaldata(), {{0, 21.8L}, {40, 18.5L}, {75.5L, 15.25L}});
  t.ConePoints() = {{0, 40}, {10.5L, 85.2L}, {20, 120}};
}

} // namespace korva::test
