// The report and the plot data file of a run are whole or as they were: a
// project that does not read, an output over an input, a kill or a full
// folder leaves the previous ones.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <streambuf>
#include <system_error>

#include <gtest/gtest.h>

#include "driver/run.h"
#include "support/child_process.h"
#include "support/project_text.h"
#include "support/run_project.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// A project beside the report and plot data file of an earlier run.
class RunFilesTest : public ::testing::Test {
 protected:
  // Each test starts from a readable project and two marker texts in the report and plot data
  // files. expectPreviousFiles compares against these same strings, so a change to one must be
  // made to the other.
  void SetUp() override {
    test::writeFile(files.project, project);
    test::writeFile(files.report, "previous report\n");
    test::writeFile(files.plot, "previous plot data\n");
  }
  // remove_all also clears any temporaries that a killed run left in the folder.
  void TearDown() override { fs::remove_all(folder); }

  int run(std::ostream& console) const { return runAnalysis(files, test::fixedClock, console); }
  // Both outputs must hold the exact bytes that SetUp wrote, which shows that a run that stopped
  // or failed replaced neither of them.
  void expectPreviousFiles() const {
    EXPECT_EQ(test::readFile(files.report), "previous report\n");
    EXPECT_EQ(test::readFile(files.plot), "previous plot data\n");
  }
  // The tests compare this listing with names in alphabetical order, so those comparisons depend
  // on test::folderSnapshot giving its names in that order.
  Names names() const {
    Names out;
    for (const auto& [name, bytes] : test::folderSnapshot(folder)) out.push_back(name);
    return out;
  }

  // Members are initialised in declaration order, and files builds its paths from folder, so
  // folder must stay declared above files.
  const fs::path folder = test::freshFolder();
  const std::string project = test::joinLines(test::englishClayProject());
  // The fields in order are the version text, project, report, plot data and cone file names.
  RunFiles files{"2014.6.2", (folder / "pile.kv6d").string(), (folder / "pile.kv6o").string(),
                 (folder / "pile.kv6p").string(), ""};
};

TEST_F(RunFilesTest, AProjectThatDoesNotReadAtAllWritesNothing) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    std::string message;
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, "Cannot open the project data file '" + files.project + "'."},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); },
       "Cannot open the project data file '" + files.project + "'."},
      {"empty", [](const fs::path& p) { test::writeFile(p, ""); },
       "pile.kv6d, record 1: the file ends before the title line"},
      {"a picture", [](const fs::path& p) { test::writeFile(p, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); },
       "pile.kv6d, record 4 (control integers): the file ends before the unit system code"},
  };
  for (const Case& c : cases) {
    // remove_all rather than writing over the path, because the folder case leaves a directory
    // that a plain file write could not replace.
    fs::remove_all(files.project);
    c.make(files.project);
    std::ostringstream console;
    EXPECT_EQ(run(console), kRunStopped) << c.what;
    EXPECT_NE(console.str().find(c.message), std::string::npos) << c.what << "\n" << console.str();
    expectPreviousFiles();
    Names expected{"pile.kv6o", "pile.kv6p"};
    // Only the missing case leaves nothing at the project path. In every other case a file or
    // folder is there, and its name sorts first.
    if (fs::exists(files.project)) expected.insert(expected.begin(), "pile.kv6d");
    // Exactly two outputs and the project show that no temporary file was left beside them.
    EXPECT_EQ(names(), expected) << c.what;
  }
}

TEST_F(RunFilesTest, AnOutputOverAnInputWritesNothing) {
  test::writeFile(folder / "pile.cpt", " 1 0\r\n");
  // The link is relative, so it resolves inside folder to the project. The fourth case checks that
  // the clash is found through the link and not by the name alone.
  fs::create_symlink("pile.kv6d", folder / "link.kv6o");
  struct Case {
    std::string report, plot, cone, clash;
  };
  const std::string p = files.project, r = files.report, cone = (folder / "pile.cpt").string();
  // In the last case both outputs name the same file, which does not yet exist. The clash is found
  // all the same, and no file called new is created.
  const Case cases[] = {
      {p, files.plot, "", "the report would overwrite the project data file " + p},
      {r, p, "", "the plot data file would overwrite the project data file " + p},
      {r, cone, cone, "the plot data file would overwrite the cone data file " + cone},
      {(folder / "link.kv6o").string(), files.plot, "", "the report would overwrite the project data file " + p},
      {(folder / "new").string(), (folder / "new").string(), "", "the plot data file would overwrite the report " +
                                                                      (folder / "new").string()},
  };
  for (const Case& c : cases) {
    // Each case starts from the fixture's names and replaces only the report, plot and cone names.
    RunFiles named = files;
    named.report = c.report;
    named.plot = c.plot;
    named.cone = c.cone;
    std::ostringstream console;
    EXPECT_EQ(runAnalysis(named, test::fixedClock, console), kRunStopped);
    EXPECT_NE(console.str().find("Nothing was written: " + c.clash + ".\n"), std::string::npos) << console.str();
    EXPECT_EQ(test::readFile(files.project), project);
    expectPreviousFiles();
    // No case may add a file: the listing is the same five names that were there before the run.
    EXPECT_EQ(names(), (Names{"link.kv6o", "pile.cpt", "pile.kv6d", "pile.kv6o", "pile.kv6p"}));
  }
}

// The run without arguments reads names.dat, an input like the others.
TEST_F(RunFilesTest, TheFileNameListIsAnInputToo) {
  // The list names names.dat itself as the report file and leaves the cone line empty.
  const std::string list = "2014.6.2\npile.kv6d\nnames.dat\npile.kv6p\n\n";
  test::writeFile(folder / "names.dat", list);
  // The command-line program runs in folder with no arguments, so it reads names.dat from there.
  // Both of its output streams go into console.txt.
  const std::string command = "cd '" + folder.string() + "' && '" KORVA_CLI_PATH "' >console.txt 2>&1";
  const int status = std::system(command.c_str());
  // WEXITSTATUS takes the exit code out of the status that system returns; that code must equal
  // the run's stopped status.
  EXPECT_EQ(WEXITSTATUS(status), kRunStopped);
  EXPECT_NE(test::readFile(folder / "console.txt")
                .find("Nothing was written: the report would overwrite the file-name list names.dat."),
            std::string::npos);
  EXPECT_EQ(test::readFile(folder / "names.dat"), list);
  expectPreviousFiles();
}

// A console that ends the process as soon as the run says it is computing,
// when the report has been begun.
class KillingConsole : public std::streambuf {
 protected:
  // No put area is ever set, so every character reaches overflow. The text is kept until the
  // phrase appears.
  int_type overflow(int_type c) override {
    text_ += traits_type::to_char_type(c);
    // SIGKILL cannot be caught, so the run ends with no chance to clean up, as after a hard kill.
    if (text_.find("COMPUTATION IS PROCEEDING") != std::string::npos) kill(getpid(), SIGKILL);
    return c;
  }

 private:
  std::string text_;
};

TEST_F(RunFilesTest, AKilledRunLeavesThePreviousFilesAndTheNextRunClearsUp) {
  const test::ChildOutcome child = test::inChild([&](std::ostream&) {
    KillingConsole killing;
    std::ostream console(&killing);
    run(console);
  });
  ASSERT_EQ(child.signal, SIGKILL);
  expectPreviousFiles();
  // The five names are the project, both previous files and the two temporaries that were being
  // written.
  EXPECT_EQ(names().size(), 5u) << "the report's and the plot data file's temporaries are left";
  std::ostringstream console;
  // The next run completes, replaces both files and removes the earlier temporaries, which leaves
  // three names.
  EXPECT_EQ(run(console), kRunCompleted) << console.str();
  EXPECT_NE(test::readFile(files.report).find("*  API RP-2A (1994)  *"), std::string::npos);
  EXPECT_EQ(names(), (Names{"pile.kv6d", "pile.kv6o", "pile.kv6p"}));
}

// A full folder, as a file-size limit of 4 KiB gives it: the report (27 KB)
// does not fit.
TEST_F(RunFilesTest, AFullFolderLeavesThePreviousFiles) {
  const test::ChildOutcome child = test::inChild([&](std::ostream& out) {
    // A 4096-byte limit is far below the report's size, so writing the report must fail.
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    // With SIGXFSZ ignored, an oversized write fails with EFBIG instead of the signal ending the
    // child.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ostringstream console;
    // The status goes first on its own line, so the parent can read it as the prefix "1\n".
    out << run(console) << '\n' << console.str();
  });
  EXPECT_EQ(child.text.substr(0, 2), "1\n");
  EXPECT_NE(child.text.find("Cannot write the report file '" + files.report + "': " +
                            std::generic_category().message(EFBIG) + "."),
            std::string::npos)
      << child.text;
  expectPreviousFiles();
  // A failed write leaves no temporaries behind.
  EXPECT_EQ(names(), (Names{"pile.kv6d", "pile.kv6o", "pile.kv6p"}));
}

TEST_F(RunFilesTest, AReportThroughALinkWritesItsFile) {
  fs::create_directory(folder / "kept");
  test::writeFile(folder / "kept" / "report.txt", "previous report\n");
  fs::remove(files.report);
  // The report name is now a link to kept/report.txt. The run must write the new report through
  // the link into that file and leave the link in place.
  fs::create_symlink("kept/report.txt", files.report);
  std::ostringstream console;
  EXPECT_EQ(run(console), kRunCompleted) << console.str();
  EXPECT_TRUE(fs::is_symlink(files.report));
  EXPECT_NE(test::readFile(folder / "kept" / "report.txt").find("*  API RP-2A (1994)  *"), std::string::npos);
}

} // namespace
} // namespace korva
