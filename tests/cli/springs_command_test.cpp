// korva springs: the springs of every element and the tip carry each tip
// movement case's head load, as the load-settlement solution found it.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "cli/program.h"
#include "driver/run.h"
#include "project_files.h"
#include "settlement/settlement_solver.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Force at a movement: linear between the points, the last force beyond them.
double forceAt(const Spring& s, double z) {
  // Needs at least one point. A movement below the first point takes the first segment's line
  // carried on. For points (0,0), (1,10), (2,15) and z = 1.5, the loop passes i = 1 and stops at i
  // = 2: 10 + 0.5 × 5 / 1 = 12.5.
  if (z >= s.points.back().first) return s.points.back().second;
  for (size_t i = 1; i < s.points.size(); ++i) {
    const auto [z1, f1] = s.points[i - 1];
    const auto [z2, f2] = s.points[i];
    if (z <= z2) return f1 + (z - z1) * (f2 - f1) / (z2 - z1);
  }
  // This line is reached only for a one-point spring and a movement below that point, because with
  // two or more points the last segment always takes any z below the last point.
  return s.points.back().second;
}

// Gives the largest absolute force-per-movement slope over all segments. It starts at 0, so a
// spring with one point gives 0.
double steepestSlope(const Spring& s) {
  double slope = 0;
  for (size_t i = 1; i < s.points.size(); ++i)
    slope = std::max(slope, std::fabs((s.points[i].second - s.points[i - 1].second) /
                                      (s.points[i].first - s.points[i - 1].first)));
  return slope;
}

// Reads each example project with its cone data and analyses it in memory with springs on. The tip
// spring must equal the Q-w curve. For each tip movement case, the tip spring's force plus every
// element spring's force at that element's movement must add up to the head load.
TEST(Springs, CarryTheHeadLoadOfEveryTipMovementCase) {
  int examples = 0;
  for (const auto& entry : fs::recursive_directory_iterator(KORVA_SOURCE_DIR "/examples")) {
    if (entry.path().extension() != ".kv6d") continue;
    ++examples;
    ProjectInput input;
    ConeData cone;
    ASSERT_EQ(cli::readProjectBeside(entry.path().string(), input, cone), "");
    RunOptions options;
    options.springs = true;
    const RunResult r = analyseInMemory(input, cone, options);
    ASSERT_EQ(r.status, kRunCompleted) << entry.path();
    const LoadTransferResult& lt = r.loadTransfer;
    // In unit system 1 the spring forces are 1000 times the numbers of the Q-w curve and the head
    // loads; in any other system they are equal.
    const double perForce = r.unitSystem == 1 ? 1000.0 : 1.0;

    // The tip spring is the report's Q-w curve.
    ASSERT_EQ(lt.tipSpring.points.size(), lt.qw.points.size());
    // Movements must match exactly. Forces must match exactly once divided by perForce.
    for (size_t i = 0; i < lt.qw.points.size(); ++i) {
      EXPECT_EQ(lt.tipSpring.points[i].first, lt.qw.points[i].first);
      EXPECT_EQ(lt.tipSpring.points[i].second / perForce, lt.qw.points[i].second);
    }
    for (const TipMovementCase& c : lt.cases) {
      ASSERT_EQ(c.elements.size(), lt.springs.size()) << entry.path();
      double load = forceAt(lt.tipSpring, c.tipMovement);
      // The allowance starts at a relative 1e-9 of the head load. Each element then adds its
      // steepest slope times kMovementTolerance, the most force a movement off by that tolerance
      // can change. A slope of 500 with a tolerance of 0.001 adds 0.5.
      double allowance = 1e-9 * std::fabs(c.headLoad * perForce);
      for (size_t e = 0; e < lt.springs.size(); ++e) {
        load += forceAt(lt.springs[e], c.elements[e].movement);
        allowance += steepestSlope(lt.springs[e]) * kMovementTolerance;
      }
      EXPECT_NEAR(load, c.headLoad * perForce, allowance) << entry.path() << " tip movement " << c.tipMovement;
    }
    // The springs follow one another from the tip up and cover the elements.
    for (size_t e = 1; e < lt.springs.size(); ++e)
      EXPECT_NEAR(lt.springs[e].bottom, lt.springs[e - 1].top, 1e-9 * lt.springs[0].bottom);
  }
  // The count guards against a moved or empty examples folder, which would otherwise pass with no
  // checks run.
  EXPECT_GE(examples, 4);
}

// The CSV output must start with the header naming the columns and contain the exact tip row. The
// OpenSees output must give its units in a comment, number MultiLinear materials from 1, and
// contain the exact comment line and material line of the tip.
TEST(SpringsCommand, CsvAndOpenSeesFiles) {
  const fs::path dir = test::copyOfExamples();
  const auto csv = test::runProgram(dir, "springs clay-pipe-english.kv6d --out springs.csv");
  EXPECT_EQ(csv.exitCode, 0) << csv.err;
  const std::string table = test::readFile(dir / "springs.csv");
  EXPECT_EQ(table.substr(0, table.find('\n')), "element,top_in,bottom_in,z_in,force_lb");
  EXPECT_NE(table.find("\ntip,720,720,0,0\n"), std::string::npos);

  const auto tcl = test::runProgram(dir, "springs sand-pipe-si.kv6d --format opensees --out springs.tcl");
  EXPECT_EQ(tcl.exitCode, 0) << tcl.err;
  const std::string text = test::readFile(dir / "springs.tcl");
  EXPECT_NE(text.find("movement in m, force in kN"), std::string::npos);
  EXPECT_NE(text.find("\nuniaxialMaterial MultiLinear 1 "), std::string::npos);
  EXPECT_NE(text.find("# tip (Q-w) at 20 m\nuniaxialMaterial MultiLinear 22 0.000305 "), std::string::npos);

  // Each option error must exit with 2, name its cause on standard error and make no output file
  // "s". A missing project file exits with 1 instead.
  for (const auto& [arguments, message] :
       {std::pair{"springs clay-pipe-english.kv6d --format xml --out s", "option '--format' takes csv or opensees"},
        std::pair{"springs clay-pipe-english.kv6d", "'springs' needs --out FILE"},
        std::pair{"springs clay-pipe-english.kv6d --depth 3 --out s", "unknown option '--depth'"}}) {
    const auto run = test::runProgram(dir, arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_NE(run.err.find(message), std::string::npos) << arguments << "\n" << run.err;
    EXPECT_FALSE(fs::exists(dir / "s"));
  }
  const auto missing = test::runProgram(dir, "springs none.kv6d --out s");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("Cannot open the project data file 'none.kv6d'"), std::string::npos);
  fs::remove_all(dir);
}

} // namespace
} // namespace korva
