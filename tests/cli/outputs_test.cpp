// Every command keeps the user's files: an output that would overwrite an
// input or another output is a usage error with nothing written, and a full
// folder leaves the previous results whole.
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

#include "cli/program.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// The examples, an older-layout project, and the results of an earlier run.
fs::path examplesWithResults() {
  const fs::path dir = test::copyOfExamples();
  // old.kvd holds a current project's content under the older extension, so only its name marks it
  // as the older layout.
  fs::copy_file(dir / "clay-pipe-english.kv6d", dir / "old.kvd");
  // Results from an earlier run give the outputs something to overwrite; the snapshot comparison
  // later shows that every refusal leaves them untouched.
  test::writeFile(dir / "clay-pipe-english.kv6o", "previous report\n");
  test::writeFile(dir / "clay-pipe-english.kv6p", "previous plot data\n");
  // drawn.png is a text file named like a picture, so in the plot case the same name is both the
  // input and the picture output.
  test::writeFile(dir / "drawn.png", "a plot data file named like a picture\n");
  return dir;
}

TEST(Outputs, AClashWithAnInputOrAnotherOutputWritesNothing) {
  const fs::path dir = examplesWithResults();
  struct Case {
    std::string arguments, message;
  };
  // c and o are short names for the two example projects used in the table.
  const std::string c = "clay-pipe-english", o = "offshore-pipe-si";
  // Each message names the role of the file that would be overwritten. The batch case that lists c
  // twice clashes the second report with the first. The convert case's output c.KV6D leads to a
  // new cone data file that clashes with the existing o.cpt. The --json and --csv case writes
  // qw_curve.csv into the tables folder, where the JSON file already stands.
  const Case cases[] = {
      {"run " + c + ".kv6d --report " + c + ".kv6d", "the report would overwrite the project data file " + c + ".kv6d"},
      {"run " + c + ".kv6d --plot " + c + ".kv6d", "the plot data file would overwrite the project data file " + c + ".kv6d"},
      {"run " + c + ".kv6d --json " + c + ".kv6d", "the JSON file would overwrite the project data file " + c + ".kv6d"},
      {"run " + o + ".kv6d --report " + o + ".cpt", "the report would overwrite the cone data file " + o + ".cpt"},
      {"run " + c + ".kv6d --cone " + o + ".cpt --plot " + o + ".cpt",
       "the plot data file would overwrite the cone data file " + o + ".cpt"},
      {"run " + c + ".kv6d --report r.txt --plot r.txt", "the plot data file would overwrite the report r.txt"},
      {"run " + c + ".kv6d --report r.txt --json r.txt", "the JSON file would overwrite the report r.txt"},
      {"run " + c + ".kv6d --json tables/qw_curve.csv --csv tables",
       "the CSV file qw_curve.csv would overwrite the JSON file tables/qw_curve.csv"},
      {"run " + c + ".kv6o", "'" + c + ".kv6o' is not a project data file (.kv6d)"},
      {"run old.kvd", "'old.kvd' has the older layout (.kvd), which the analysis does not read"},
      {"batch --summary " + c + ".kv6d " + c + ".kv6d",
       "the summary would overwrite the project data file " + c + ".kv6d"},
      {"batch " + c + ".kv6d " + o + ".kv6d " + c + ".kv6d", "the report would overwrite the report " + c + ".kv6o"},
      {"batch " + o + ".kv6d " + c + ".kv6o", "'" + c + ".kv6o' is not a project data file (.kv6d)"},
      {"sweep " + o + ".kv6d --out " + o + ".cpt", "the sweep table would overwrite the cone data file " + o + ".cpt"},
      {"springs " + c + ".kv6d --out " + c + ".kv6d",
       "the springs file would overwrite the project data file " + c + ".kv6d"},
      {"gwi " + c + ".kv6d " + c + ".kv6d", "the driveability file would overwrite the project data file " + c + ".kv6d"},
      {"gwi " + o + ".kv6d " + o + ".cpt", "the driveability file would overwrite the cone data file " + o + ".cpt"},
      {"gwi " + c + ".kv6d " + c + ".kv6p", "the driveability file would overwrite the plot data file " + c + ".kv6p"},
      {"save " + c + ".kv6d " + c + ".kv6d",
       "the new project data file would overwrite the project data file " + c + ".kv6d"},
      {"convert --units si " + o + ".kv6d " + o + ".KV6D",
       "the new cone data file would overwrite the cone data file " + o + ".cpt"},
      {"cpt " + o + ".cpt " + o + ".kv6d --header 1 --lines 2 --columns 2",
       "the cone data file would overwrite the cone readings file " + o + ".cpt"},
#ifdef KORVA_PLOT_HELPER
      {"plot drawn.png --graph 1 --out drawn.png", "korva plot: the picture would overwrite the plot data file drawn.png"},
#endif
  };
  // The snapshot is taken once, before any case, so any file written, changed or left behind by
  // any refusal makes a later comparison fail.
  const auto before = test::folderSnapshot(dir);
  for (const Case& c : cases) {
    // Every clash is a usage error: exit status 2 and the message somewhere on standard error.
    test::expectRefusal(dir, {c.arguments, 2, c.message});
    EXPECT_EQ(test::folderSnapshot(dir), before) << c.arguments;
  }
  // Removed only at the end, so a failing assertion above leaves the folder in place.
  fs::remove_all(dir);
}

TEST(Outputs, HelpPrintsTheUsageAndWritesNothing) {
  const fs::path dir = examplesWithResults();
  const auto before = test::folderSnapshot(dir);
  for (const char* arguments : {"run --help", "run -h", "batch --help", "sweep -h", "springs --help"}) {
    const test::ProgramRun run = test::runProgram(dir, arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments;
    // rfind with position 0 only matches at the start, so this checks a prefix. Every help tested,
    // including batch, sweep and springs, is expected to begin with "Usage: korva run".
    EXPECT_EQ(run.out.rfind("Usage: korva run", 0), 0u) << arguments;
    EXPECT_EQ(test::folderSnapshot(dir), before) << arguments;
  }
  fs::remove_all(dir);
}

// A full folder, as a file-size limit of eight blocks gives it: the report
// (27 KB) does not fit, and the previous one stays, with no temporary left.
TEST(Outputs, AFullFolderLeavesThePreviousResults) {
  const fs::path dir = test::copyOfExamples();
  // The first run writes the full results that the limited run must not damage.
  ASSERT_EQ(test::runProgram(dir, "run clay-pipe-english.kv6d").exitCode, 0);
  const auto before = test::folderSnapshot(dir);
  // The prefix goes before the program in the same shell command, so the file-size limit applies
  // only to this run.
  const test::ProgramRun full = test::runProgram(dir, "run clay-pipe-english.kv6d", "ulimit -f 8 && ");
  // A failed write exits with 1, unlike the clashes above, which exit with 2.
  EXPECT_EQ(full.exitCode, 1);
  // The expected text uses the platform's own message for EFBIG, so it matches whatever wording
  // the system library gives.
  EXPECT_NE(full.err.find("Cannot write the report file 'clay-pipe-english.kv6o': " +
                          std::generic_category().message(EFBIG)),
            std::string::npos)
      << full.err;
  // An equal snapshot shows both that the previous report is whole and that no temporary file was
  // left behind.
  EXPECT_EQ(test::folderSnapshot(dir), before);
  fs::remove_all(dir);
}

} // namespace
} // namespace korva
