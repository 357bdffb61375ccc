// Saving what was loaded gives the same bytes; the analysis reads the saved
// copy as it reads the original; a save does not follow the C library's locale.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <locale>
#include <memory>
#include <sstream>

#include "app/project/cone_file.h"
#include "app/project/program_data.h"
#include "app/project/project_file_writer.h"
#include "app/project/project_tables.h"
#include "project_fixture.h"
#include "support/run_project.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// A project and its tables, as the main window holds them.
struct Project {
  ProjectTables tables;
  // tables is declared first, so it is built before data (which takes it in its constructor) and
  // destroyed after it.
  TProgramData data{tables};
};

// Extensions of the three files a save writes; SavedFiles and the failure messages use this order.
const char* const kTypes[] = {".kv6d", ".gwi", ".cpt"};

// The three files of a save, by type.
std::vector<std::string> SavedFiles(const fs::path& projectFile) {
  std::vector<std::string> files;
  // replace_extension works on a copy, so projectFile is unchanged. Each entry holds a whole
  // file's bytes.
  for (const char* type : kTypes) files.push_back(Bytes(fs::path(projectFile).replace_extension(type)));
  return files;
}

void SaveTo(TProgramData& p, const fs::path& file) {
  // Save writes to FileName, so it is set first. A failed ASSERT ends only this helper, and the
  // caller's test carries on.
  p.FileName = file.string();
  const TSaveReport report = p.Save();
  ASSERT_TRUE(report.saved) << report.message;
}

TEST(RoundTrip, EveryExampleIsAFixedPoint) {
  for (const fs::path& example : test::ExampleProjects()) {
    auto project = std::make_unique<Project>();
    // Loading must report nothing. The text is then rebuilt in memory and compared with the file
    // byte for byte.
    const TLoadReport report = project->data.Load(example.string(), true);
    ASSERT_TRUE(report.messages.empty()) << example;
    EXPECT_EQ(ProjectFileText(project->data), Bytes(example)) << example;
    const fs::path cone = fs::path(example).replace_extension(".cpt");
    // Only examples with a cone file beside them check the cone text.
    if (fs::exists(cone)) {
      EXPECT_EQ(ConeFileText(project->data.UnitSystem, project->tables.ConePoints()), Bytes(cone)) << cone;
    }
  }
}

TEST(RoundTrip, EveryExampleConvertedToTheOtherUnitsAndBackSavesTheSameBytes) {
  for (const fs::path& example : test::ExampleProjects()) {
    auto project = std::make_unique<Project>();
    ASSERT_TRUE(project->data.Load(example.string(), true).messages.empty()) << example;
    const int system = project->data.UnitSystem;
    // 3 - system swaps 1 and 2. After going there and back, every value must print with the same
    // digits as in the example.
    project->data.SetUnitSystem(3 - system);
    project->data.SetUnitSystem(system);
    EXPECT_EQ(ProjectFileText(project->data), Bytes(example)) << example;
    const fs::path cone = fs::path(example).replace_extension(".cpt");
    if (fs::exists(cone)) {
      EXPECT_EQ(ConeFileText(project->data.UnitSystem, project->tables.ConePoints()), Bytes(cone)) << cone;
    }
  }
}

TEST(RoundTrip, EveryMemberAndTableSavedLoadedAndSavedAgainInBothSystems) {
  for (int system : {1, 2}) {
    // A fresh folder for each system, removed at the end of its pass.
    const fs::path folder = test::freshFolder();
    auto first = std::make_unique<Project>();
    first->data.SetUnitSystem(system);
    test::FillFullProject(first->data);
    SaveTo(first->data, folder / "first.kv6d");
    auto second = std::make_unique<Project>();
    const TLoadReport report = second->data.Load((folder / "first.kv6d").string(), true);
    // The streamed messages.front() is evaluated only when the assertion fails, that is, when
    // messages is not empty.
    ASSERT_TRUE(report.messages.empty()) << report.messages.front();
    EXPECT_EQ(second->data.UnitSystem, system);
    EXPECT_FALSE(second->data.Circular);
    EXPECT_EQ(second->tables.ConePoints().size(), 3u);
    SaveTo(second->data, folder / "second.kv6d");
    const std::vector<std::string> a = SavedFiles(folder / "first.kv6d"), b = SavedFiles(folder / "second.kv6d");
    // All three files, including the .gwi one, must match between the first and the second save.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << kTypes[i] << " in system " << system;
    fs::remove_all(folder);
  }
}

// Record 19 is written when the Unified method is selected or one of its
// parameters is not the default, and reads back to the same project; without
// it the file ends with record 18, as files before the method did.
TEST(RoundTrip, UnifiedRecordOnlyWhenItCarriesSomething) {
  struct Case {
    int flag;
    long double interfaceAngle, clayFactor;
    const char* record; // after record 18 ("0 0"), which ends the file without it
  };
  // The first case keeps every default and writes no record 19. Each other case changes one field,
  // and any one such change brings the record.
  const Case cases[] = {{0, 29, 1, ""},
                        {1, 29, 1, "1 29 1\r\n"},
                        {0, 31.5L, 1, "0 31.5 1\r\n"},
                        {0, 29, 0.85L, "0 29 0.85\r\n"}};
  const fs::path example = test::ExamplesFolder() / "offshore-pipe-si" / "offshore-pipe-si.kv6d";
  for (const Case& c : cases) {
    auto project = std::make_unique<Project>();
    ASSERT_TRUE(project->data.Load(example.string(), true).messages.empty());
    project->data.MethodFlags[kUnifiedMethodCode] = c.flag;
    project->data.UnifiedInterfaceAngle = c.interfaceAngle;
    project->data.UnifiedClayFactor = c.clayFactor;
    const std::string text = ProjectFileText(project->data);
    // The text before record 19 is the example unchanged, so the example itself ends with record
    // 18.
    EXPECT_TRUE(text.ends_with(std::string("\r\n0 0\r\n") + c.record)) << c.record;
    EXPECT_EQ(text.substr(0, Bytes(example).size()), Bytes(example)) << "records 1 to 18 as before";
    auto again = std::make_unique<Project>();
    // LoadText reads from memory; saving what it read must give the same text again.
    ASSERT_TRUE(again->data.LoadText(text, true).messages.empty());
    EXPECT_EQ(again->data.MethodFlags[kUnifiedMethodCode], c.flag);
    EXPECT_EQ(again->data.UnifiedInterfaceAngle, c.interfaceAngle);
    EXPECT_EQ(again->data.UnifiedClayFactor, c.clayFactor);
    EXPECT_EQ(ProjectFileText(again->data), text);
  }
}

// The numbers of a file in order, with the words that are not numbers skipped.
std::vector<double> Numbers(const std::string& text) {
  // For "0 31.5 1\r\n" this gives 0, 31.5 and 1. A word is kept only when from_chars consumes all
  // of it, and from_chars follows no locale.
  std::vector<double> numbers;
  std::istringstream words(text);
  words.imbue(std::locale::classic());
  for (std::string word; words >> word;) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec == std::errc() && end == word.data() + word.size()) numbers.push_back(value);
  }
  return numbers;
}

TEST(RoundTrip, EnglishToSiToEnglishThroughFiles) {
  // The English project goes to SI and back through saved files, so each step is a real save and
  // load.
  const fs::path folder = test::freshFolder();
  auto english = std::make_unique<Project>();
  test::FillFullProject(english->data);
  SaveTo(english->data, folder / "english.kv6d");
  auto si = std::make_unique<Project>();
  si->data.Load((folder / "english.kv6d").string(), true);
  si->data.SetUnitSystem(2);
  SaveTo(si->data, folder / "si.kv6d");
  auto back = std::make_unique<Project>();
  back->data.Load((folder / "si.kv6d").string(), true);
  back->data.SetUnitSystem(1);
  SaveTo(back->data, folder / "back.kv6d");
  for (const char* type : {".kv6d", ".cpt"}) {
    const std::vector<double> a = Numbers(Bytes(fs::path(folder / "english").replace_extension(type)));
    const std::vector<double> b = Numbers(Bytes(fs::path(folder / "back").replace_extension(type)));
    ASSERT_EQ(a.size(), b.size()) << type;
    for (size_t i = 0; i < a.size(); ++i) {
      // A zero must come back exactly, and it has no logarithm for the tolerance below.
      if (a[i] == 0) {
        EXPECT_EQ(b[i], 0) << type << " number " << i;
        continue;
      }
      // One unit of the last of eight significant digits (the difference of two
      // such numbers read back carries the doubles' own error); cone points 1 %.
      const double unit = std::string(type) == ".cpt" ? 0.01 * std::fabs(a[i])
                                                      : std::pow(10.0, std::floor(std::log10(std::fabs(a[i]))) - 7);
      EXPECT_LE(std::fabs(a[i] - b[i]), unit * (1 + 1e-9)) << type << " number " << i << ": " << a[i] << " and "
                                                           << b[i];
    }
  }
  // The SI save must differ from the English one, which shows the conversion took place.
  EXPECT_NE(Bytes(folder / "si.kv6d"), Bytes(folder / "english.kv6d"));
  fs::remove_all(folder);
}

std::string FromInputEcho(const std::string& report) {
  // The comparison starts at the input echo, so text before it is left out. Without the marker, a
  // failure is recorded and the whole report is used.
  const size_t at = report.find("* INPUT INFORMATION *");
  EXPECT_NE(at, std::string::npos);
  return at == std::string::npos ? report : report.substr(at);
}

TEST(RoundTrip, TheAnalysisReadsEachExampleAndItsSavedCopyAlike) {
  for (const fs::path& example : test::ExampleProjects()) {
    auto project = std::make_unique<Project>();
    project->data.Load(example.string(), true);
    const fs::path cone = fs::path(example).replace_extension(".cpt");
    const std::string savedCone = ConeFileText(project->data.UnitSystem, project->tables.ConePoints());
    // The original runs with its cone file, or with empty text if there is none; the copy runs
    // with the rebuilt cone text.
    const test::RunOutput original = test::runProjectText(Bytes(example), fs::exists(cone) ? Bytes(cone) : "");
    const test::RunOutput copy = test::runProjectText(ProjectFileText(project->data), savedCone);
    ASSERT_EQ(original.status, 0) << example << original.console;
    EXPECT_EQ(copy.status, 0) << example;
    EXPECT_EQ(FromInputEcho(copy.report), FromInputEcho(original.report)) << example;
    EXPECT_EQ(copy.plot, original.plot) << example;
  }
}

TEST(RoundTrip, SaveUnderADecimalCommaLocaleIsByteIdentical) {
  const fs::path folder = test::freshFolder();
  auto plain = std::make_unique<Project>();
  test::FillFullProject(plain->data);
  // Fractional values make sure decimal separators appear in the saved files.
  plain->data.ResistanceProfile = {{0, 0.125L, 10.5L}, {75.5L, 1.75L, 250.25L}};
  SaveTo(plain->data, folder / "c.kv6d");
  // Copied into a string, since the pointer setlocale returns may be overwritten by the next call.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  auto german = std::make_unique<Project>();
  test::FillFullProject(german->data);
  german->data.ResistanceProfile = plain->data.ResistanceProfile;
  german->data.FileName = (folder / "de.kv6d").string();
  // The result is stored rather than asserted, so the locale is restored before any assertion can
  // end the test.
  const bool saved = german->data.Save().saved;
  auto reloaded = std::make_unique<Project>();
  const TLoadReport report = reloaded->data.Load((folder / "de.kv6d").string(), true);
  std::setlocale(LC_ALL, previous.c_str());
  ASSERT_TRUE(saved);
  EXPECT_TRUE(report.messages.empty());
  const std::vector<std::string> a = SavedFiles(folder / "c.kv6d"), b = SavedFiles(folder / "de.kv6d");
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << kTypes[i];
  // The reloaded project must rebuild the same text as the plain save.
  EXPECT_EQ(ProjectFileText(reloaded->data), a[0]);
  fs::remove_all(folder);
}

} // namespace
} // namespace korva
