// The result data of every example against its report: each value, printed
// as the report prints it, gives the report's text; the JSON and CSV files
// read back to the result's own doubles.
#include <charconv>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/method_names.h"
#include "report/field_format.h"
#include "result_csv.h"
#include "result_json.h"
#include "cli/program.h"
#include "support/project_text.h"
#include "support/report_tables.h"
#include "support/run_project.h"

namespace korva {
namespace {

// One example project: its file stem and the output of running its project text, with its cone
// text when it has one.
struct Example {
  std::string name;
  test::RunOutput run;
};

// Walks the examples folder and its subfolders. Each .kv6d is run in-process and paired with the
// .cpt of the same stem, or with empty cone text when there is none; any other file is skipped.
std::vector<Example> runExamples() {
  std::vector<Example> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KORVA_SOURCE_DIR "/examples")) {
    if (entry.path().extension() != ".kv6d") continue;
    std::filesystem::path cone = entry.path();
    cone.replace_extension(".cpt");
    out.push_back({entry.path().stem().string(),
                   test::runProjectText(test::readFile(entry.path()),
                                        std::filesystem::exists(cone) ? test::readFile(cone) : "")});
  }
  return out;
}

// Built on the first call only and then shared by every test below. The order follows directory
// iteration, which is unspecified, so tests refer to examples by name and never by position.
const std::vector<Example>& examples() {
  static const std::vector<Example> runs = runExamples();
  return runs;
}

// Splits on any whitespace, which drops the padding of the report's fixed-width fields; blank text
// gives an empty vector.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The words of the report from the line after the first one containing
// `heading`, skipping `skip` further lines.
std::vector<std::string> wordsAfter(const std::string& report, const std::string& heading, int skip) {
  // When the heading is absent, this returns nothing, so the callers' asserts or at() stop the
  // check instead of reading from the wrong place.
  size_t at = report.find(heading);
  if (at == std::string::npos) return {};
  at = report.find('\n', at);
  // With skip 1, the line right after the heading is passed over as well (the units line in the
  // tables below), and the words begin at the first data line.
  for (int i = 0; i < skip && at != std::string::npos; ++i) at = report.find('\n', at + 1);
  return words(report.substr(at + 1));
}

// Formats as the report's E field of width w with four decimals, then drops the leading padding by
// taking the first word.
std::string e4(double v, int w) { return words(fmt::E(v, w, 4)).at(0); }

TEST(ResultData, CapacityRowsPrintAsTheReportTables) {
  for (const Example& ex : examples()) {
    ASSERT_EQ(ex.run.status, kRunCompleted) << ex.name;
    EXPECT_FALSE(ex.run.result.methods.empty()) << ex.name;
    for (const MethodResult& m : ex.run.result.methods) {
      const auto rows = test::tableRows(ex.run.report, test::tableTitle(m.code));
      ASSERT_EQ(rows.size(), m.rows.size()) << ex.name << " method " << m.code;
      for (size_t i = 0; i < rows.size(); ++i) {
        const CapacityRow& r = m.rows[i];
        // Rebuilds a printed row: 11 blanks, depth F7.2, 6 blanks, skin friction F8.1, 6 blanks,
        // end bearing F8.1, a one-character mark ("*" only for unplugged, otherwise a blank), 3
        // blanks and capacity F9.1, 59 columns in all.
        const std::string expected = fmt::Line()
                                         .x(11).f(r.depth, 7, 2)
                                         .x(6).f(r.skinFriction, 8, 1)
                                         .x(6).f(r.endBearing, 8, 1)
                                         .a(r.plugState == PlugState::unplugged ? "*" : " ", 1).x(3).f(r.capacity, 9, 1)
                                         .str();
        EXPECT_EQ(rows[i].text, expected) << ex.name << " method " << m.code << " row " << i;
      }
    }
  }
}

TEST(ResultData, CurvesAndSettlementPrintAsTheReportTables) {
  for (const Example& ex : examples()) {
    const LoadTransferResult& lt = ex.run.result.loadTransfer;
    ASSERT_TRUE(lt.computed) << ex.name;
    const auto tz = wordsAfter(ex.run.report, "T-Z CURVE   NO. OF", 1);
    // w walks the flat word list. Each curve starts with three words: its number, a word left
    // unchecked and its depth. Then each point adds two words, t before z.
    size_t w = 0;
    for (size_t c = 0; c < lt.tz.size(); ++c) {
      // Guards only the three header words of a curve; a short point list fails through the
      // EXPECTs.
      ASSERT_LT(w + 2, tz.size());
      EXPECT_EQ(tz[w], std::to_string(c + 1));
      EXPECT_EQ(tz[w + 2], e4(lt.tz[c].depth, 16)) << ex.name << " curve " << c + 1;
      w += 3;
      for (const auto& [z, t] : lt.tz[c].points) {
        EXPECT_EQ(tz[w], e4(t, 17)) << ex.name << " curve " << c + 1;
        EXPECT_EQ(tz[w + 1], e4(z, 16)) << ex.name << " curve " << c + 1;
        w += 2;
      }
    }
    const auto qw = wordsAfter(ex.run.report, "TIP   LOAD        TIP MOVEMENT", 1);
    // The q-w curve has ten points, printed with tip load (second) before tip movement (first), in
    // widths 18 and 19.
    ASSERT_EQ(lt.qw.points.size(), 10u);
    for (size_t i = 0; i < lt.qw.points.size(); ++i) {
      EXPECT_EQ(qw.at(2 * i), e4(lt.qw.points[i].second, 18)) << ex.name;
      EXPECT_EQ(qw.at(2 * i + 1), e4(lt.qw.points[i].first, 19)) << ex.name;
    }
    const auto ls = wordsAfter(ex.run.report, "TOP  LOAD     TOP MOVEMENT", 1);
    // Nine load cases, four words each: head load, head movement, tip load, tip movement. Case k
    // starts at word 4k.
    ASSERT_EQ(lt.cases.size(), 9u);
    for (size_t k = 0; k < lt.cases.size(); ++k) {
      const TipMovementCase& c = lt.cases[k];
      EXPECT_EQ(ls.at(4 * k), e4(c.headLoad, 17)) << ex.name;
      EXPECT_EQ(ls.at(4 * k + 1), e4(c.headMovement, 16)) << ex.name;
      EXPECT_EQ(ls.at(4 * k + 2), e4(c.tipLoad, 16)) << ex.name;
      EXPECT_EQ(ls.at(4 * k + 3), e4(c.tipMovement, 16)) << ex.name;
      // Each case must carry a nonempty element list of the same length as the first case; the CSV
      // check below relies on this.
      EXPECT_EQ(c.elements.size(), lt.cases[0].elements.size());
      EXPECT_FALSE(c.elements.empty());
    }
  }
}

TEST(ResultData, JsonReadsBackToTheSameDoubles) {
  for (const Example& ex : examples()) {
    const RunResult& r = ex.run.result;
    // The equalities are exact, so the JSON must keep every double to the last bit.
    const auto doc = nlohmann::json::parse(cli::resultJson(r, ex.name + ".kv6d"));
    EXPECT_EQ(doc["status"], "completed");
    EXPECT_EQ(doc["project"], ex.name + ".kv6d");
    // unitSystem 1 reads as kip; any other value reads as kN.
    EXPECT_EQ(doc["units"]["force"], r.unitSystem == 1 ? "kip" : "kN");
    ASSERT_EQ(doc["methods"].size(), r.methods.size());
    for (size_t m = 0; m < r.methods.size(); ++m) {
      const auto& rows = doc["methods"][m]["rows"];
      ASSERT_EQ(rows.size(), r.methods[m].rows.size());
      for (size_t i = 0; i < rows.size(); ++i) {
        const CapacityRow& row = r.methods[m].rows[i];
        EXPECT_EQ(rows[i]["depth"].get<double>(), row.depth);
        EXPECT_EQ(rows[i]["unitSkinFriction"].get<double>(), row.unitSkinFriction);
        EXPECT_EQ(rows[i]["skinFriction"].get<double>(), row.skinFriction);
        EXPECT_EQ(rows[i]["endBearing"].get<double>(), row.endBearing);
        EXPECT_EQ(rows[i]["capacity"].get<double>(), row.capacity);
        // value() gives an empty string when the key is absent, as it is for rows with no plug
        // state.
        EXPECT_EQ(rows[i].value("plugState", ""), plugStateName(row.plugState));
      }
    }
    const auto& lt = doc["loadTransfer"];
    EXPECT_EQ(lt["method"], r.loadTransfer.method);
    ASSERT_EQ(lt["tz"].size(), r.loadTransfer.tz.size());
    for (size_t c = 0; c < r.loadTransfer.tz.size(); ++c) {
      EXPECT_EQ(lt["tz"][c]["depth"].get<double>(), r.loadTransfer.tz[c].depth);
      // Only the tenth point of each t-z curve is checked here; the CSV test counts ten points per
      // curve.
      EXPECT_EQ(lt["tz"][c]["points"][9][1].get<double>(), r.loadTransfer.tz[c].points[9].second);
    }
    EXPECT_EQ(lt["qw"]["points"][5][0].get<double>(), r.loadTransfer.qw.points[5].first);
    const auto& cases = doc["loadSettlement"]["cases"];
    ASSERT_EQ(cases.size(), 9u);
    for (size_t k = 0; k < 9; ++k) {
      EXPECT_EQ(cases[k]["headLoad"].get<double>(), r.loadTransfer.cases[k].headLoad);
      EXPECT_EQ(cases[k]["elements"].size(), r.loadTransfer.cases[k].elements.size());
      EXPECT_EQ(cases[k]["elements"][0]["movement"].get<double>(), r.loadTransfer.cases[k].elements[0].movement);
    }
  }
}

// What --from reads: the document back into the result it was written
// from, written again the same; the plug state by its words.
TEST(ResultData, JsonDocumentReadsBackIntoItsResult) {
  for (const Example& ex : examples()) {
    const std::string json = cli::resultJson(ex.run.result, ex.name + ".kv6d");
    const cli::ResultDocument read = cli::resultFromJson(json);
    EXPECT_EQ(read.project, ex.name + ".kv6d");
    EXPECT_EQ(read.version, versionText());
    EXPECT_TRUE(read.result.loadTransfer.computed);
    EXPECT_EQ(read.result.labels.force, ex.run.result.labels.force);
    // A round trip: the result written, read back and written again must give the same text, byte
    // for byte.
    EXPECT_EQ(cli::resultJson(read.result, read.project), json) << ex.name;
  }
  // The first example's first row is altered step by step. Each step keeps the earlier changes, so
  // after the erase the key is set again before the next read.
  auto doc = nlohmann::json::parse(cli::resultJson(examples().front().run.result, "pile.kv6d"));
  auto& row = doc["methods"][0]["rows"][0];
  row["plugState"] = "unplugged";
  EXPECT_EQ(cli::resultFromJson(doc.dump()).result.methods[0].rows[0].plugState, PlugState::unplugged);
  row.erase("plugState"); // as the general method's rows
  EXPECT_EQ(cli::resultFromJson(doc.dump()).result.methods[0].rows[0].plugState, PlugState::none);
  row["plugState"] = "half";
  // A plug-state word other than those written is refused with runtime_error, not read as none.
  EXPECT_THROW(cli::resultFromJson(doc.dump()), std::runtime_error);
  row["plugState"] = "plugged";
  // The plug state is set to a valid word first, so that only the unknown method code can cause
  // the throw.
  doc["methods"][0]["code"] = "cone";
  EXPECT_THROW(cli::resultFromJson(doc.dump()), std::runtime_error);
}

double parse(const std::string& text) {
  double v = 0;
  // The whole cell must parse. A partial parse or an error is recorded without stopping the test,
  // and the value returned is then 0 or the partial value.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  EXPECT_EQ(error, std::errc()) << text;
  EXPECT_EQ(end, text.data() + text.size()) << text;
  return v;
}

TEST(ResultData, CsvTablesHoldTheResultsDoubles) {
  for (const Example& ex : examples()) {
    const RunResult& r = ex.run.result;
    const auto files = cli::resultCsv(r);
    const bool english = r.unitSystem == 1;
    size_t checked = 0;
    for (const cli::CsvFile& file : files) {
      const auto cells = test::csvRows(file.text);
      ASSERT_FALSE(cells.empty());
      // Every row must be as wide as the header, so that the fixed column indexes below hold.
      for (const auto& row : cells) EXPECT_EQ(row.size(), cells[0].size()) << file.name;
      // rfind with position 0 tests for a prefix only: any file whose name starts with
      // "capacity_".
      if (file.name.rfind("capacity_", 0) == 0) {
        EXPECT_EQ(cells[0][0], english ? "depth_ft" : "depth_m");
        EXPECT_EQ(cells[0][4], english ? "capacity_kip" : "capacity_kN");
        const MethodResult* m = nullptr;
        for (const MethodResult& candidate : r.methods)
          if (file.name == "capacity_" + std::string(methodName(candidate.code).code) + ".csv") m = &candidate;
        ASSERT_NE(m, nullptr) << file.name;
        ASSERT_EQ(cells.size(), m->rows.size() + 1);
        for (size_t i = 0; i < m->rows.size(); ++i) {
          EXPECT_EQ(parse(cells[i + 1][0]), m->rows[i].depth);
          EXPECT_EQ(parse(cells[i + 1][3]), m->rows[i].endBearing);
          EXPECT_EQ(parse(cells[i + 1][4]), m->rows[i].capacity);
        }
        ++checked;
      } else if (file.name == "load_settlement.csv") {
        // A header plus the nine cases; column 1 holds the head load.
        ASSERT_EQ(cells.size(), 10u);
        for (size_t k = 0; k < 9; ++k) EXPECT_EQ(parse(cells[k + 1][1]), r.loadTransfer.cases[k].headLoad);
        ++checked;
      } else if (file.name == "tz_curves.csv") {
        EXPECT_EQ(cells[0], (std::vector<std::string>{"curve", english ? "depth_ft" : "depth_m",
                                                      english ? "z_in" : "z_m", english ? "t_psi" : "t_kPa"}));
        EXPECT_EQ(cells.size(), 10 * r.loadTransfer.tz.size() + 1);
        ++checked;
      } else if (file.name == "load_distribution.csv") {
        // The nine cases times the elements per case, plus the header. Cell [1][3] is the movement
        // of case 0's first element.
        EXPECT_EQ(cells.size(), 9 * r.loadTransfer.cases[0].elements.size() + 1);
        EXPECT_EQ(parse(cells[1][3]), r.loadTransfer.cases[0].elements[0].movement);
        ++checked;
      }
    }
    // One capacity file per method plus the three other tables. Files with any other name are not
    // counted.
    EXPECT_EQ(checked, r.methods.size() + 3) << ex.name;
  }
}

// A closed-ended pipe (inside diameter 0) bears on its full base at every
// row: plugged. The general method, on the user's unit values, has no plug.
TEST(ResultData, PlugStateOfAClosedPipeAndOfTheGeneralMethod) {
  auto lines = test::englishClayProject();
  lines[test::kSectionLine] = "0  0 24 0 29000000 60 0";
  lines[test::kFlagsLine] = "0 0 0 1 1 0 0 0 0 ";
  for (int row = 0; row < 4; ++row) lines[test::kFirstSoilLine + 2 * row + 1] = "0 0 1000 500 1 20 0 100 0 1 1";
  // The edited lines are run without cone text.
  const test::RunOutput out = test::runProjectText(test::joinLines(lines));
  ASSERT_EQ(out.status, kRunCompleted) << out.console;
  ASSERT_EQ(out.result.methods.size(), 2u);
  const auto doc = nlohmann::json::parse(cli::resultJson(out.result, "pile.kv6d"));
  const auto csv = cli::resultCsv(out.result);
  // csv[m] takes the CSV files to come first in method order, as the capacity files do.
  for (size_t m = 0; m < 2; ++m) {
    const bool general = out.result.methods[m].code == kCodeGeneral;
    const auto cells = test::csvRows(csv[m].text);
    EXPECT_EQ(cells[0].back(), "plug_state");
    for (size_t i = 0; i < out.result.methods[m].rows.size(); ++i) {
      const auto& row = doc["methods"][m]["rows"][i];
      EXPECT_EQ(row.contains("plugState"), !general);
      EXPECT_EQ(row.value("plugState", ""), general ? "" : "plugged") << i;
      // The general method's rows may come back one cell short, and that missing cell counts as an
      // empty plug state.
      const std::string cell = cells[i + 1].size() == 6 ? cells[i + 1][5] : ""; // an empty last cell reads as none
      EXPECT_EQ(cell, general ? "" : "plugged") << i;
    }
  }
}

TEST(ResultData, StoppedRunGivesItsStatusAndMessages) {
  // Text that is not a project stops the run. The JSON still reports the status, and its first
  // message names the project name given to resultJson, with empty methods and cases.
  auto out = test::runProjectText("not a project\n");
  EXPECT_EQ(out.status, kRunStopped);
  const auto doc = nlohmann::json::parse(cli::resultJson(out.result, "pile.kv6d"));
  EXPECT_EQ(doc["status"], "stopped");
  ASSERT_FALSE(doc["messages"].empty());
  EXPECT_NE(doc["messages"][0].get<std::string>().find("pile.kv6d"), std::string::npos);
  EXPECT_TRUE(doc["methods"].empty());
  EXPECT_TRUE(doc["loadSettlement"]["cases"].empty());
}

} // namespace
} // namespace korva
