// The driveability file as a save writes it: the area a noncircular pile's
// stiffness takes, and a whole file from an example and its plot data file.
#include <gtest/gtest.h>

#include <memory>

#include "app/project/driveability_file.h"
#include "app/project/exponent_format.h"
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

// tables is declared first, so it is built before data, which is constructed from it.
struct Project {
  ProjectTables tables;
  TProgramData data{tables};
};

// Judging by the cases: a circular pile always takes 0.7854 (OD² - ID²) = 0.7854 * 31 = 24.35 in²
// for 16 and 15 in. A noncircular one with option 2 takes the area table's value; otherwise it
// takes the section area if nonzero, else the tip area, else the diameters. SI areas given in m²
// come out in cm², so 0.0014 gives 14.
TEST(DriveabilityExport, AreaOfANoncircularPileIsTheOneItsStiffnessTakes) {
  struct Case {
    const char* what;
    int system, option;
    long double sectionArea, tipArea, firstTableArea;
    bool circular;
    double area;
  } cases[] = {
      {"first row of the area table", 1, 2, 21.8L, 147.6L, 30, false, 30},
      {"first row, SI in cm2", 2, 2, 0.002L, 0.01L, 0.003L, false, 30},
      {"constant area, any option", 1, 0, 21.8L, 147.6L, 30, false, 21.8},
      {"constant area, option 1", 1, 1, 21.8L, 147.6L, 30, false, 21.8},
      {"constant area in SI", 2, 1, 0.0014L, 0, 0, false, 14},
      {"tip area", 1, 0, 0, 147.6L, 30, false, 147.6},
      {"tip area in SI", 2, 0, 0, 0.0095L, 0, false, 95},
      {"none given: the diameters", 1, 0, 0, 0, 0, false, 0.7854 * (16 * 16 - 15 * 15)},
      {"circular: the diameters", 1, 2, 21.8L, 0, 30, true, 0.7854 * (16 * 16 - 15 * 15)},
  };
  for (const Case& c : cases) {
    // A fresh project for each case, so no area or table cell from one case carries into the next.
    auto project = std::make_unique<Project>();
    TProgramData& p = project->data;
    p.SetUnitSystem(c.system);
    p.Circular = c.circular;
    p.OutsideDiameter = 16;
    p.InsideDiameter = 15;
    p.AreaOption = c.option;
    p.SectionArea = c.sectionArea;
    p.TipArea = c.tipArea;
    project->tables.Sectionaldata().Cell(1, 0).SetFloat(c.firstTableArea);
    // The tolerance scales with the expected area, so it is equally tight for 14 cm² and for 147.6
    // in².
    EXPECT_NEAR(static_cast<double>(p.DriveabilityArea()), c.area, 1e-9 * c.area) << c.what;
  }
}

// The lines of a text ended by CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Drops the last character of every line, the CR; a line without one would lose a real
  // character.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
  return lines;
}

TEST(DriveabilityExport, HPileExampleWithItsPlotDataFile) {
  const fs::path example = test::ExamplesFolder() / "fhwa-hpile-english" / "fhwa-hpile-english.kv6d";
  // Runs the engine on the example's bytes to get the plot data file it writes, which the saved
  // driveability profile is built from.
  const test::RunOutput run = test::runProjectText(test::Bytes(example));
  ASSERT_EQ(run.status, 0);
  auto project = std::make_unique<Project>();
  TProgramData& p = project->data;
  ASSERT_TRUE(p.Load(example.string(), true).messages.empty());
  TWordReader reader = TWordReader::fromText(run.plot);
  const TPlotData plot = ReadPlotData(reader);
  // Taking the plot data fills ResistanceProfile, one point per plot point, ending at the pile's
  // 75 ft.
  p.TakePlotData(plot);
  // FHWA drives the load transfer: the first of the four curves.
  ASSERT_EQ(plot.header.loadTransferMethod, 1);
  ASSERT_EQ(p.ProfilePointCount(), plot.header.pointCount);
  EXPECT_EQ(static_cast<double>(p.ResistanceProfile.back().depth), 75);
  const std::vector<std::string> lines = Lines(DriveabilityFileText(p.PrepareDriveabilityPile(), p.ResistanceProfile));
  // 17 fixed lines plus one line for each profile point.
  ASSERT_EQ(lines.size(), 17u + static_cast<size_t>(plot.header.pointCount));
  EXPECT_EQ(lines[0], "HP 12x74 H-pile in layered sand below a footingGRLWeap Driviability file VER. 2  VER. 1994 1 1");
  // 75 ft long, the constant 21.8 in2, 29,000 ksi, steel, 48.6 in = 4.05 ft around.
  EXPECT_EQ(lines[5], "  7.50E+01  2.18E+01  2.90E+04  4.92E+02  4.05E+00     4.000     1.000     0.010");
  // The head and tip points carry the FHWA curve's depth, unit skin friction and tip resistance.
  const TCapacityCurve& fhwa = plot.capacityCurves[0];
  for (size_t j : {size_t(0), fhwa.size() - 1}) {
    const std::string& line = lines[10 + j];
    EXPECT_EQ(line.substr(0, 8), " " + FormatExponent(fhwa[j].depth, 3, 1)) << line;
    EXPECT_EQ(line.substr(8, 8), " " + FormatExponent(fhwa[j].unitSkinFriction, 3, 1)) << line;
    EXPECT_EQ(line.substr(16, 8), " " + FormatExponent(fhwa[j].tipResistance, 3, 1)) << line;
  }
  // After the points come two fixed lines, then four lines at quarter lengths: 75 / 4 = 18.75
  // prints as 1.88E+01 and the fourth is the full 75.
  EXPECT_EQ(lines[10 + fhwa.size() + 2], "  1.88E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");
  EXPECT_EQ(lines[10 + fhwa.size() + 5], "  7.50E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");
}

} // namespace
} // namespace korva
