// The plot data files the analysis writes for the examples and for projects
// made from them, read whole: every record and count, and each capacity
// point equal to its report row digit for digit.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/project/plot_data_file.h"
#include "app/project/program_data.h"
#include "app/project/project_file_writer.h"
#include "app/project/project_tables.h"
#include "app/project/word_reader.h"
#include "project_fixture.h"
#include "support/run_project.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

struct Project {
  ProjectTables tables;
  TProgramData data{tables};
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A capacity table of the report: the curve name of its method and its rows'
// four printed values (penetration, skin friction, end bearing or self
// weight, capacity), the plug mark left out.
struct ReportTable {
  std::string name;
  std::vector<std::vector<std::string>> rows;
};

std::string NameOfTitle(const std::string& title) {
  static const std::pair<const char*, const char*> kTitles[] = {
      {"GENERAL METHOD", "User Spec."}, {"FED. HWY.", "FHWA"}, {"ARMY CORPS", "USACE"},
      {"LAMBDA 2", "Lambda"},           {"API RP-2A", "API"},  {"(NGI)", "NGI"},
      {"(MTD)", "MTD"},                 {"(FUGRO)", "FUGRO"},  {"(UWA)", "UWA"},
      {"UNIFIED CPT-BASED", "Unified"}};
  for (const auto& [key, name] : kTitles)
    if (title.find(key) != std::string::npos) return name;
  return "?" + title;
}

std::vector<ReportTable> CapacityTables(const std::string& report) {
  const std::vector<std::string> lines = Lines(report);
  std::vector<ReportTable> tables;
  for (size_t i = 4; i < lines.size(); ++i) {
    if (lines[i].find("PENETRATION   FRICTION") == std::string::npos) continue;
    ReportTable table{NameOfTitle(lines[i - 4]), {}};
    for (size_t r = i + 2; r < lines.size(); ++r) {
      std::vector<std::string> words = Words(lines[r]);
      std::erase(words, "*");
      for (std::string& w : words) // the plug mark beside the end bearing
        if (w.size() > 1 && w.back() == '*') w.pop_back();
      if (words.size() != 4) break;
      table.rows.push_back(words);
    }
    tables.push_back(table);
  }
  return tables;
}

long double Number(const std::string& word) {
  TWordReader reader = TWordReader::fromText(word);
  return reader.ReadReal();
}

struct Variant {
  const char* what;
  const char* example;
  std::function<void(TProgramData&)> change; // none: the example as it is
};

const Variant kVariants[] = {
    {"clay pipe", "clay-pipe-english", nullptr},
    {"FHWA H-pile", "fhwa-hpile-english", nullptr},
    {"offshore pipe", "offshore-pipe-si", nullptr},
    {"sand pipe", "sand-pipe-si", nullptr},
    {"Unified CPT-based pipe, driving the load transfer", "unified-offshore-si", nullptr},
    {"uplift pile with a stick-up and extra t-z depths", "uplift-pipe-english", nullptr},
    {"general flag without user values", "clay-pipe-english",
     [](TProgramData& p) {
       p.MethodFlags = {0, 1, 0, 0, 1, 1, 0, 0, 0, 0};
       p.TzMethod = 1;
     }},
    {"FHWA and NGI with the offshore switch off", "sand-pipe-si",
     [](TProgramData& p) {
       p.OffshoreMethods = 0;
       p.MethodFlags = {0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
       p.TzMethod = 1;
     }},
};

TEST(PlotDataResults, EveryRecordOfTheFilesTheAnalysisWrites) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.what);
    const fs::path folder = test::ExamplesFolder() / v.example;
    const fs::path projectFile = folder / (std::string(v.example) + ".kv6d");
    const fs::path coneFile = folder / (std::string(v.example) + ".cpt");
    auto project = std::make_unique<Project>();
    TProgramData& p = project->data;
    ASSERT_TRUE(p.Load(projectFile.string(), true).messages.empty());
    if (v.change) v.change(p);
    const test::RunOutput run =
        test::runProjectText(ProjectFileText(p), fs::exists(coneFile) ? test::Bytes(coneFile) : "");
    ASSERT_EQ(run.status, 0) << run.console;

    TWordReader reader = TWordReader::fromText(run.plot);
    TPlotData plot = ReadPlotData(reader);
    ReadPlotResults(reader, plot, p.ExtraTzCurves == 1);
    const int nc = plot.header.curveCount, np = plot.header.pointCount;

    // Header and capacity curves against the report's tables.
    const std::vector<ReportTable> tables = CapacityTables(run.report);
    ASSERT_EQ(static_cast<size_t>(nc), tables.size());
    EXPECT_EQ(plot.header.unitSystem, p.UnitSystem);
    EXPECT_EQ(plot.header.loadTransferMethod, p.TzMethod);
    const std::vector<int> methods = CurveMethods(plot, p.MethodFlags, p.OffshoreMethods);
    ASSERT_EQ(methods.size(), tables.size());
    const std::vector<std::string> plotLines = Lines(run.plot);
    for (int c = 0; c < nc; ++c) {
      const ReportTable& table = tables[static_cast<size_t>(c)];
      EXPECT_EQ(MethodCurveName(methods[static_cast<size_t>(c)]), table.name);
      ASSERT_EQ(table.rows.size(), static_cast<size_t>(np)) << table.name;
      for (int j = 0; j < np; ++j) {
        const std::vector<std::string>& row = table.rows[static_cast<size_t>(j)];
        const std::vector<std::string> written = Words(plotLines[static_cast<size_t>(1 + c * np + j)]);
        ASSERT_EQ(written.size(), 5u);
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(written[k], row[k]) << table.name << " row " << j;
        const TCapacityPoint& point = plot.capacityCurves[static_cast<size_t>(c)][static_cast<size_t>(j)];
        EXPECT_EQ(point.depth, Number(row[0]));
        EXPECT_EQ(point.skinFriction, Number(row[1]));
        EXPECT_EQ(point.tipResistance, Number(row[2]));
        EXPECT_EQ(point.totalCapacity, Number(row[3]));
        EXPECT_EQ(point.unitSkinFriction, Number(written[4]));
      }
    }

    // The load-transfer part: t-z curves, nine load distributions of np
    // points from the tip upward, nine load-settlement points, extra curves.
    EXPECT_GT(plot.tzCurves.size(), 0u);
    for (const TTzCurve& curve : plot.tzCurves) EXPECT_EQ(curve.pointCount, kTzCurvePoints);
    for (const TLoadCurve& curve : plot.loadCurves) {
      ASSERT_EQ(curve.size(), static_cast<size_t>(np));
      EXPECT_GT(curve.front().depth, curve.back().depth);
    }
    for (size_t k = 1; k < plot.loadSettlement.size(); ++k)
      EXPECT_GT(plot.loadSettlement[k].topMovement, plot.loadSettlement[k - 1].topMovement);
    EXPECT_EQ(plot.extraTzCurves.size(), static_cast<size_t>(p.ExtraTzCurves == 1 ? 2 : 0));
    if (p.ExtraTzCurves == 1) {
      // Listed below the ground, written below the pile top: the stick-up of 4 ft added.
      EXPECT_EQ(static_cast<double>(plot.extraTzCurves[0].depth), 16);
      EXPECT_EQ(static_cast<double>(plot.extraTzCurves[1].depth), 34.5);
    }
    // Nothing is left after the last record.
    EXPECT_THROW(reader.NextWord(), EInOutError);
  }
}

} // namespace
} // namespace korva
