// The window program's logic without a display: names, recent files, the
// command rules and the engine call's files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <fstream>
#include <thread>

#include "app/shell/command_table.h"
#include "app/shell/engine_call.h"
#include "app/shell/project_names.h"
#include "app/shell/recent_files.h"

namespace korva {
namespace {

TEST(ProjectNames, TitleNamesTheProjectFile) {
  const struct {
    const char* file;
    const char* title;
  } cases[] = {
      {"NewKORVA.kv6d", "KORVA 2014.6.2 - NewKORVA.kv6d"},
      {"/home/a/pile1.kv6d", "KORVA 2014.6.2 - Pile1.kv6d"},
      {"/home/a/pile1.KV6", "KORVA 2014.6.2 - Pile1"},       // the dialogs' default extension is cut
      {"/home/a/old.pile.kv6", "KORVA 2014.6.2 - Old"},      // from the first "."
      {"/home/a/p", "KORVA 2014.6.2 - p"},                   // one character stays as it is
      {"/home/a.b/x.kvd", "KORVA 2014.6.2 - X.kvd"},
  };
  // The cases show what each part of the title comes from. The name starts after the last "/", so
  // the "." in "a.b" does not count. Its first letter is raised when the name is longer than one
  // character. A .kv6 extension, in any case, is cut from the first "." of the name
  // ("old.pile.kv6" gives "Old"), while .kv6d and .kvd stay.
  for (const auto& c : cases) EXPECT_EQ(WindowTitle(c.file), c.title) << c.file;
}

// An extension is only looked for in the file name itself. The "." in the folder "v1.2" and in
// "./" does not count, so both of those paths still get ".kv6d".
TEST(ProjectNames, CommandLineAddsTheExtensionOnlyToABareFileName) {
  EXPECT_EQ(CommandLineProjectPath("pile1"), "pile1.kv6d");
  EXPECT_EQ(CommandLineProjectPath("pile1.txt"), "pile1.txt");
  EXPECT_EQ(CommandLineProjectPath("/data/v1.2/pile1"), "/data/v1.2/pile1.kv6d");
  EXPECT_EQ(CommandLineProjectPath("./pile1"), "./pile1.kv6d");
}

// A save asks for a name in these cases: the starter NewKORVA.kv6d, an old .KVD, the files the
// engine writes (.kv6o, .kv6p, .cpt, .GWI), or a load that met a problem. A plain .kv6d, or an
// unrelated .txt, saves in place. SaveAsProposal turns .kvd into .kv6d. SaveAsChosenName adds
// .kv6d only to a name with no extension of its own.
TEST(ProjectNames, SaveAsksForANameWhenTheFileIsNotTheProjects) {
  EXPECT_TRUE(SaveNeedsName("NewKORVA.kv6d", false));
  EXPECT_TRUE(SaveNeedsName("/p/old.KVD", false));
  for (const char* written : {"/p/a.kv6o", "/p/a.kv6p", "/p/a.cpt", "/p/a.GWI"}) EXPECT_TRUE(SaveNeedsName(written, false));
  EXPECT_TRUE(SaveNeedsName("/p/a.kv6d", true)); // the load met a problem
  EXPECT_FALSE(SaveNeedsName("/p/a.kv6d", false));
  EXPECT_FALSE(SaveNeedsName("/p/a.txt", false));
  EXPECT_EQ(SaveAsProposal("/p/old.kvd"), "/p/old.kv6d");
  EXPECT_EQ(SaveAsProposal("/p/a.kv6d"), "/p/a.kv6d");
  EXPECT_EQ(SaveAsChosenName("/p/new"), "/p/new.kv6d");
  EXPECT_EQ(SaveAsChosenName("/p.d/new"), "/p.d/new.kv6d");
  EXPECT_EQ(SaveAsChosenName("/p/new.dat"), "/p/new.dat");
}

// A dot in a folder ("/a.b") is not taken as an extension. WithExtension appends to a bare name
// and replaces an existing extension. LowerExtension gives the lower-cased extension, or an empty
// string when there is none.
TEST(ProjectNames, SiblingFiles) {
  EXPECT_EQ(WithExtension("/a.b/pile", ".kv6o"), "/a.b/pile.kv6o");
  EXPECT_EQ(WithExtension("/a/pile.kv6d", ".kv6p"), "/a/pile.kv6p");
  EXPECT_EQ(LowerExtension("/a/P.KV6D"), ".kv6d");
  EXPECT_EQ(LowerExtension("/a.b/p"), "");
}

// Paths /p/f0.kv6d to /p/f{count-1}.kv6d in order, so index i of the list holds file fi.
std::vector<std::string> Files(int count) {
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i) files.push_back("/p/f" + std::to_string(i) + ".kv6d");
  return files;
}

// Update returns whether the list changed. Moving f4 to the top shifts f0 to f3 down by one, while
// f5 stays sixth.
TEST(RecentFiles, OpeningMovesTheFileToTheTop) {
  TRecentFiles recent;
  recent.Assign(Files(6));
  EXPECT_FALSE(recent.Update("/p/f0.kv6d")); // already first: nothing changes
  EXPECT_TRUE(recent.Update("/p/f4.kv6d"));
  const std::vector<std::string> moved{"/p/f4.kv6d", "/p/f0.kv6d", "/p/f1.kv6d", "/p/f2.kv6d", "/p/f3.kv6d", "/p/f5.kv6d"};
  ASSERT_EQ(recent.Count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(recent[i], moved[static_cast<std::size_t>(i)]);
}

// Ten entries is the limit shown here. The new file enters at index 0, f0 to f8 shift to indexes 1
// to 9, and f9 falls off.
TEST(RecentFiles, AnEleventhFileDropsTheOldest) {
  TRecentFiles recent;
  recent.Assign(Files(10));
  recent.Update("/p/new.kv6d");
  EXPECT_EQ(recent.Count(), 10);
  EXPECT_EQ(recent[0], "/p/new.kv6d");
  EXPECT_EQ(recent[1], "/p/f0.kv6d");
  EXPECT_EQ(recent[9], "/p/f8.kv6d");
}

// The two empty strings are dropped, leaving a and b; c then goes on top, so a is at index 1.
TEST(RecentFiles, EmptyStoredEntriesAreDropped) {
  TRecentFiles recent;
  recent.Assign({"", "/p/a.kv6d", "", "/p/b.kv6d"});
  EXPECT_EQ(recent.Count(), 2);
  EXPECT_EQ(recent[1], "/p/b.kv6d");
  recent.Update("/p/c.kv6d");
  EXPECT_EQ(recent.Count(), 3);
  // MenuCaption numbers entries from 1. It shows the bare file name only when the file's folder
  // equals the given one. Another folder, even the root "/", gives the full path.
  EXPECT_EQ(recent.MenuCaption(1, "/p"), "2 a.kv6d");
  EXPECT_EQ(recent.MenuCaption(1, "/q"), "2 /p/a.kv6d");
  EXPECT_EQ(recent.MenuCaption(1, "/"), "2 /p/a.kv6d");
}

// Names are checked for uniqueness by inserting each into a set. The menu path's part before the
// first "/" must be one of the top-level captions, and each tool button must name an existing
// command.
TEST(CommandTable, EveryCommandHasAUniqueNameAndAKnownMenu) {
  std::set<std::string_view> names;
  for (const TCommandSpec& command : Commands()) {
    EXPECT_TRUE(names.insert(command.name).second) << command.name;
    const std::string_view top = command.menu.substr(0, command.menu.find('/'));
    EXPECT_NE(std::find(MenuCaptions().begin(), MenuCaptions().end(), top), MenuCaptions().end()) << command.name;
  }
  for (const TToolButtonSpec& button : ToolButtons()) EXPECT_NE(FindCommand(button.command), nullptr) << button.name;
}

// mTip needs a loaded plot whose data file exists. mTip and mQw also need compression, while
// mTotal does not. Extratzcurves also needs extraTzCurves. Once the project has no plot data file,
// the graphics turn off but CompRun stays on.
TEST(CommandTable, GraphicsFollowTheResultsAndTheLoading) {
  TCommandState state;
  state.plotLoaded = true;
  state.plotFileExists = true;
  const auto enabled = [&](std::string_view name) { return IsEnabled(FindCommand(name)->enabled, state); };
  EXPECT_TRUE(enabled("mTip"));
  EXPECT_FALSE(enabled("Extratzcurves"));
  state.extraTzCurves = true;
  EXPECT_TRUE(enabled("Extratzcurves"));
  state.compression = false; // tension
  EXPECT_FALSE(enabled("mTip"));
  EXPECT_FALSE(enabled("mQw"));
  EXPECT_TRUE(enabled("mTotal"));
  state.plotFileExists = false; // loaded earlier, but this project has no plot data file
  EXPECT_FALSE(enabled("mTotal"));
  EXPECT_TRUE(enabled("CompRun"));
}

// Unit system 2 checks SIUnits, not EnglishUnits. A pile that is not circular disables
// PileProperties1 but not SoilParameters1.
TEST(CommandTable, UnitItemsAndPileShape) {
  TCommandState state;
  state.unitSystem = 2;
  EXPECT_FALSE(IsChecked(FindCommand("EnglishUnits")->checked, state));
  EXPECT_TRUE(IsChecked(FindCommand("SIUnits")->checked, state));
  state.circular = false;
  EXPECT_FALSE(IsEnabled(FindCommand("PileProperties1")->enabled, state));
  EXPECT_TRUE(IsEnabled(FindCommand("SoilParameters1")->enabled, state));
}

// The file holds a version line, then the project, report (.kv6o), plot (.kv6p) and cone (.cpt)
// paths. Each ends in "\n" and the space in "/p q" is kept as written.
TEST(EngineCall, NamesFileListsTheFiveLines) {
  const TRunPaths paths = RunPathsOf("/p q/pile.kv6d");
  EXPECT_EQ(NamesFileText(paths), "2014.6.2\n/p q/pile.kv6d\n/p q/pile.kv6o\n/p q/pile.kv6p\n/p q/pile.cpt\n");
}

TEST(EngineCall, PathsTheEngineCannotReadStopTheRun) {
  // "/p/" (3 bytes) + 247 + ".kv6d" (5 bytes) makes 255 bytes and passes; the next case is one
  // byte longer, 256, and gets a message.
  EXPECT_FALSE(UnreadablePathMessage(RunPathsOf("/p/" + std::string(247, 'a') + ".kv6d")));      // 255 bytes
  EXPECT_TRUE(UnreadablePathMessage(RunPathsOf("/p/" + std::string(248, 'a') + ".kv6d")));       // 256 bytes
  // A newline inside the path also stops the run, with a message that mentions the line break.
  const auto broken = UnreadablePathMessage(RunPathsOf("/p/a\nb.kv6d"));
  ASSERT_TRUE(broken);
  EXPECT_NE(broken->find("line break"), std::string::npos);
}

TEST(EngineCall, ConsoleNotesLeaveOutBannerAndProgress) {
  const std::string console =
      "     =====\n\n   KORVA for Windows\n     =====\n\n"
      "No cone data file '/p/a.cpt': the analysis goes on without cone data.\n\n\n"
      "         COMPUTATION IS PROCEEDING........\n\n"
      " YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN\n";
  // The "=" banner, the title, blank lines and the progress line are dropped. The other lines lose
  // their leading spaces and are joined by "\n", with no newline after the last.
  EXPECT_EQ(ConsoleNotes(console),
            "No cone data file '/p/a.cpt': the analysis goes on without cone data.\n"
            "YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN");
  EXPECT_EQ(ConsoleNotes(""), "");
}

TEST(EngineCall, OnlyAPlotFileWrittenSinceTheCallBelongsToTheRun) {
  const auto folder = std::filesystem::temp_directory_path() / "korva_shell_written_since";
  std::filesystem::create_directories(folder);
  const auto file = folder / "a.kv6p";
  std::ofstream(file) << "x";
  const auto now = std::filesystem::last_write_time(file);
  EXPECT_TRUE(WrittenSince(file, now));
  // The offsets cancel, so this is the same instant as now; a file stamped exactly at the call's
  // start still counts.
  EXPECT_TRUE(WrittenSince(file, now + std::chrono::milliseconds(300) - std::chrono::milliseconds(300)));
  // Written by the call, stamped by the file clock a tick behind a call that
  // started 3 ms into a second.
  const auto second = std::chrono::floor<std::chrono::seconds>(now);
  // The stamp is 2 ms before a whole second and the call starts 3 ms after it. They are 5 ms apart
  // across a second boundary, and the file still counts.
  std::filesystem::last_write_time(file, second - std::chrono::milliseconds(2));
  EXPECT_TRUE(WrittenSince(file, second + std::chrono::milliseconds(3)));
  // Stale: written in the second before a call that started half a second
  // into its own, or a minute before the call.
  std::filesystem::last_write_time(file, second - std::chrono::seconds(1));
  // Here the stamp is a full second before the boundary and the call starts 500 ms after it, 1.5 s
  // apart, so the file is stale.
  EXPECT_FALSE(WrittenSince(file, second + std::chrono::milliseconds(500)));
  std::filesystem::last_write_time(file, now - std::chrono::minutes(1));
  EXPECT_FALSE(WrittenSince(file, now));
  // A file that does not exist was never written by the call.
  EXPECT_FALSE(WrittenSince(folder / "missing.kv6p", now));
  // The folder name is fixed, so it is removed so that a later run does not find this run's file.
  std::filesystem::remove_all(folder);
}

std::int32_t ThrowingEntry(std::int32_t) { throw std::runtime_error("engine fault"); }
std::int32_t PromptingEntry(std::int32_t) {
  std::cout << "ENTER >";
  std::string answer;
  std::getline(std::cin, answer); // no input: returns at once
  // Prints whether the read succeeded and the folder the entry runs in, which the test compares
  // against the folder passed to CallEngine.
  std::cout << (std::cin ? "read" : "no input") << "\n" << std::filesystem::current_path().string();
  return 1;
}

TEST(EngineCall, TheCallRestoresFolderAndConsole) {
  const auto before = std::filesystem::current_path();
  std::streambuf* out = std::cout.rdbuf();
  const auto folder = std::filesystem::temp_directory_path();
  const TEngineOutcome prompted = CallEngine(PromptingEntry, folder);
  EXPECT_TRUE(prompted.returned);
  EXPECT_EQ(prompted.status, 1);
  // "no input" shows that the call gives the entry no standard input. The canonical folder shows
  // that the entry ran inside `folder`.
  EXPECT_EQ(prompted.console, "ENTER >no input\n" + std::filesystem::canonical(folder).string());
  // A throwing entry gives returned false and the exception's text in failure.
  const TEngineOutcome thrown = CallEngine(ThrowingEntry, folder);
  EXPECT_FALSE(thrown.returned);
  EXPECT_EQ(thrown.failure, "engine fault");
  // After both calls, the working folder, the cout buffer and cin's state must be what they were
  // before.
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_EQ(std::cout.rdbuf(), out);
  EXPECT_TRUE(std::cin.good());
}

} // namespace
} // namespace korva
