/*
 * End-to-end tests of running an analysis. A run of the sample clay project writes the report, the
 * plot data and console text. Unreadable or unsound input stops the run with a message that names
 * where it stopped, and the cases differ in how much of the report is then written. File errors, a
 * missing cone file, profile depth and the segment limit are covered, as are line ends, concurrent
 * threads and a decimal-comma locale, none of which may change the output. The library's exported
 * entry, loaded with dlopen, is called with each mode against a names.dat file.
 */
#include "driver/run.h"

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdint>
#include <filesystem>
#include <locale>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/project_text.h"
#include "support/run_project.h"

namespace korva {
namespace {

using test::englishClayProject;
using test::joinLines;
using test::runProjectText;

bool endsWith(const std::string& s, const std::string& tail) {
  // The size check comes first, because s.size() - tail.size() on size_t would wrap when the tail
  // is longer.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Replaces one record of the sample project. index is not checked and must lie within its lines.
std::string withLine(int index, const std::string& record) {
  auto lines = englishClayProject();
  lines[static_cast<size_t>(index)] = record;
  return joinLines(lines);
}

// The date line of the report, after which a run that stopped while reading
// writes its message.
const char* kDateLine = "               Date:  March 05, 2014     Time:  09:03:07\n";

TEST(Run, CompletesAndWritesReportAndPlotData) {
  auto out = runProjectText(joinLines(englishClayProject()));
  EXPECT_EQ(out.status, kRunCompleted) << out.console;
  EXPECT_NE(out.report.find("* INPUT INFORMATION *"), std::string::npos);
  EXPECT_NE(out.report.find("*  API RP-2A (1994)  *"), std::string::npos);
  EXPECT_NE(out.report.find("LOAD VERSUS SETTLEMENT CURVE"), std::string::npos);
  // The plot header gives one curve of 61 points.
  EXPECT_EQ(out.plot.substr(0, 10), " 1 61 1 4\n");
  EXPECT_NE(out.console.find("COMPUTATION IS PROCEEDING........"), std::string::npos);
}

TEST(Run, BadProjectFilesStopWithAMessageNamingThePlace) {
  // The fixed seed 7 makes the 10 MiB of noise the same on every run.
  std::mt19937 random(7);
  std::string noise(10 * 1024 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random() & 0xff);
  auto truncated = englishClayProject();
  truncated.resize(14);
  // A file whose text lines and control integers do not read is not a project: the run writes nothing.
  struct Case { std::string text, message; bool aProject = true; };
  const Case cases[] = {
      {"", "pile.kv6d, record 1: the file ends before the title line", false},
      {joinLines(truncated), "pile.kv6d, record 10 (soil row 3, line B): the file ends before the maximum unit side friction"},
      {withLine(test::kFirstSoilLine + 2, "40 2 0.0 abc 0.0 0.0"),
       "pile.kv6d, record 10 (soil row 2, line A): expected a number for the unit weight, found 'abc'"},
      {withLine(test::kControlLine, "1 1 0"), "the number of soil rows must lie between 2 and 80, found 0", false},
      {withLine(test::kControlLine, "1 1 4000000000"), "the number of soil rows 4000000000 is out of range", false},
      {noise, "pile.kv6d, record 4 (control integers): expected a whole number for the unit system code", false},
  };
  for (const auto& c : cases) {
    auto start = std::chrono::steady_clock::now();
    auto out = runProjectText(c.text);
    // Every bad file, including 10 MiB of noise and a count of 4000000000 rows, must stop within a
    // second.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(out.status, kRunStopped);
    const size_t at = out.console.find(c.message);
    ASSERT_NE(at, std::string::npos) << out.console;
    if (c.aProject) {
      // The report keeps its header and ends with the console's message line.
      const size_t lineStart = out.console.rfind('\n', at) + 1;
      const std::string line = out.console.substr(lineStart, out.console.find('\n', at) + 1 - lineStart);
      // The report ends with the date line, two empty lines, and then the same message line as the
      // console.
      EXPECT_TRUE(endsWith(out.report, std::string(kDateLine) + "\n\n" + line)) << out.report;
    } else {
      EXPECT_EQ(out.report, "") << "no report";
    }
    EXPECT_EQ(out.plot, "");
  }
}

TEST(Run, MissingFilesAndUnwritableReport) {
  std::ostringstream console;
  RunFiles missing{"2014.6.2", "/no/such/pile.kv6d", "", "", ""};
  const auto dir = test::freshFolder();
  missing.report = (dir / "pile.kv6o").string();
  missing.plot = (dir / "pile.kv6p").string();
  EXPECT_EQ(runAnalysis(missing, test::fixedClock, console), kRunStopped);
  EXPECT_NE(console.str().find("Cannot open the project data file '/no/such/pile.kv6d'"), std::string::npos);

  // The console stream is shared with the first run, so this check shows only that the report
  // message appears somewhere in its text.
  RunFiles unwritable = missing;
  unwritable.report = "/no/such/folder/pile.kv6o";
  EXPECT_EQ(runAnalysis(unwritable, test::fixedClock, console), kRunStopped);
  EXPECT_NE(console.str().find("Cannot write the report file '/no/such/folder/pile.kv6o'"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(Run, ConeFileNamedButMissingRunsWithoutConeData) {
  const auto dir = test::freshFolder();
  RunFiles files{"2014.6.2", (dir / "p.kv6d").string(), (dir / "p.kv6o").string(), (dir / "p.kv6p").string(),
                 (dir / "p.cpt").string()};
  test::writeFile(files.project, joinLines(englishClayProject()));
  std::ostringstream console;
  EXPECT_EQ(runAnalysis(files, test::fixedClock, console), kRunCompleted);
  EXPECT_NE(console.str().find("No cone data file '" + files.cone + "': the analysis goes on without cone data."),
            std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(Run, SoilProfileMustReachTwoDiametersBelowTheTip) {
  // TL 60 ft and OD 24 in: the profile must reach 64 ft.
  auto exact = runProjectText(withLine(test::kBottomLine, "64 0"));
  EXPECT_EQ(exact.status, kRunCompleted);
  auto shallow = runProjectText(withLine(test::kBottomLine, "63.9 0"));
  EXPECT_EQ(shallow.status, kRunStopped);
  EXPECT_TRUE(endsWith(shallow.console,
                       "\n\n\n          COMPUTATION DOES NOT PROCEED BECAUSE NO SOILINFORMATION\n"
                       "          WAS PROVIDED AT THE DEPTH      63.90 FT.\n"));
  EXPECT_TRUE(endsWith(shallow.report, kDateLine));
  EXPECT_EQ(shallow.plot, "");
}

TEST(Run, AtMost500Segments) {
  // The profile bottom of 80 ft in increments of 0.16 ft gives 500 segments.
  auto fits = runProjectText(withLine(test::kOptionsLine, "0 0.16 1 0 4 0 0"));
  EXPECT_EQ(fits.status, kRunCompleted) << fits.console;
  // 80 / 0.16 gives exactly 500 segments. A step of 80/501 gives 501, and the message prints that
  // number.
  auto tooMany = runProjectText(withLine(test::kOptionsLine, "0 0.1596806387225549 1 0 4 0 0"));  // 80/501
  EXPECT_EQ(tooMany.status, kRunStopped);
  EXPECT_TRUE(endsWith(tooMany.console,
                       "\n\n YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN\n"
                       " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \n"
                       " SEGMENT OR CONSULT DOVREX, INC. FOR CHANGING THE DEFAULT VALUE\n"));
  // A run stopped by the segment limit ends its report at the computation result heading.
  EXPECT_TRUE(endsWith(tooMany.report, "          * COMPUTATION RESULT *\n          **********************\n"));
  EXPECT_EQ(tooMany.plot, "");
}

TEST(Run, LineEndsDoNotMatter) {
  auto crlf = runProjectText(joinLines(englishClayProject(), "\r\n"));
  auto lf = runProjectText(joinLines(englishClayProject(), "\n"));
  EXPECT_EQ(test::withoutFolderLine(crlf.report), test::withoutFolderLine(lf.report));
  EXPECT_EQ(crlf.plot, lf.plot);
}

TEST(Run, ConcurrentRunsMatchRunsOneAfterAnother) {
  auto sand = englishClayProject();
  sand[test::kFirstSoilLine] = "0.0 1 0.8 60 32 20";
  sand[test::kFirstSoilLine + 1] = "0 0 0.0 25 0.0 0.0 0 0 0 1 1";
  const std::string projects[2] = {joinLines(englishClayProject()), joinLines(sand)};
  test::RunOutput sequential[2] = {runProjectText(projects[0]), runProjectText(projects[1])};
  test::RunOutput parallel[2];
  // Both runs proceed at the same time. Each must match its one-at-a-time result, so concurrent
  // runs must not affect each other's output.
  std::thread a([&] { parallel[0] = runProjectText(projects[0]); });
  std::thread b([&] { parallel[1] = runProjectText(projects[1]); });
  a.join();
  b.join();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(test::withoutFolderLine(parallel[i].report), test::withoutFolderLine(sequential[i].report));
    EXPECT_EQ(parallel[i].plot, sequential[i].plot);
  }
  EXPECT_NE(sequential[0].report, sequential[1].report);
}

TEST(Run, DecimalCommaLocaleChangesNothing) {
  const std::string project = joinLines(englishClayProject());
  auto before = runProjectText(project);
  // The string is copied at once, because the pointer setlocale returns may be overwritten by the
  // next call.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
  std::locale::global(std::locale("de_DE.UTF-8"));
  auto under = runProjectText(project);
  // Both the C++ global locale and the C locale are restored before the checks, so later tests do
  // not run under the comma locale.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(test::withoutFolderLine(under.report), test::withoutFolderLine(before.report));
  EXPECT_EQ(under.plot, before.plot);
}

// The exported entry, called as the window program calls it.
class Entry : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here instead of at the
    // first call.
    library_ = dlopen(KORVA_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
    dir_ = test::freshFolder();
    previous_ = std::filesystem::current_path();
    // The entry reads names.dat from the current directory. TearDown restores the previous
    // directory before removing the folder.
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
    if (library_) dlclose(library_);
  }
  using EntryFn = std::int32_t (*)(std::int32_t);
  // dlsym returns null for a name that is not exported; OtherModesDoNothing asserts on that before
  // each call.
  EntryFn entry(const char* name) { return reinterpret_cast<EntryFn>(dlsym(library_, name)); }

  void* library_ = nullptr;
  std::filesystem::path dir_, previous_;
};

TEST_F(Entry, OtherModesDoNothing) {
  test::writeFile("names.dat", "2014.6.2\nin.kv6d\nout.kv6o\nout.kv6p\nin.cpt\n");
  for (const char* name : {"IKORVA", "_IKORVA"}) {
    ASSERT_NE(entry(name), nullptr) << name;
    // Modes 0, 1 and 3 return 1 and write neither output, even though names.dat names both outputs
    // and the project does not exist.
    for (std::int32_t mode : {0, 1, 3}) EXPECT_EQ(entry(name)(mode), 1);
  }
  EXPECT_FALSE(std::filesystem::exists("out.kv6o"));
  EXPECT_FALSE(std::filesystem::exists("out.kv6p"));
}

TEST_F(Entry, ModeTwoRunsTheProjectOfTheNameList) {
  test::writeFile("in.kv6d", joinLines(englishClayProject()));
  test::writeFile("names.dat", "2014.6.2\n" + (dir_ / "in.kv6d").string() + "\n" + (dir_ / "out.kv6o").string() +
                                   "\n" + (dir_ / "out.kv6p").string() + "\n" + (dir_ / "in.cpt").string() + "\n");
  // Mode 2 returns 0 when the run completes. The report carries the version text from the first
  // line of the list.
  EXPECT_EQ(entry("_IKORVA")(2), 0);
  EXPECT_NE(test::readFile("out.kv6o").find("KORVA for Windows, Version 2014.6.2"), std::string::npos);
  EXPECT_FALSE(test::readFile("out.kv6p").empty());
}

} // namespace
} // namespace korva
