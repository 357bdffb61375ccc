// The project commands of the command-line program: exit status and output.
#include "door.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "../app/project/project_fixture.h"
#include "program.h"
#include "support/run_project.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

using Result = test::DoorRun;
using test::runDoor;

// A copy of an example in a fresh folder, with its cone data file.
fs::path CopyExample(const std::string& name, const fs::path& folder) {
  // Copies the example project and, when one exists, its .cpt file into the folder, then returns
  // the copied project's path.
  const fs::path source = test::ExamplesFolder() / name / (name + ".kv6d");
  fs::copy_file(source, folder / source.filename());
  const fs::path cone = fs::path(source).replace_extension(".cpt");
  if (fs::exists(cone)) fs::copy_file(cone, folder / cone.filename());
  return folder / source.filename();
}

// Every example project must pass check with status 0 and print nothing on standard output.
TEST(Door, CheckFindsNothingInTheExamples) {
  for (const fs::path& example : test::ExampleProjects()) {
    const Result r = runDoor({"check", example.string()});
    EXPECT_EQ(r.status, 0) << example << r.out << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(Door, CheckListsEveryProblemOnItsOwnLine) {
  const fs::path folder = test::freshFolder();
  const fs::path in = CopyExample("clay-pipe-english", folder);
  std::string text = Bytes(in);
  // std::string::replace throws std::out_of_range if find returns npos, so each edit also asserts
  // that its target text is present. Each length equals the found text's length, for example 7 for
  // "1 1 4\r\n".
  text.replace(text.find("1 1 4\r\n"), 7, "1 600 4\r\n");            // beyond the dialog's range
  text.replace(text.find("0  0 24"), 7, "0  99 24");                  // a circular pile saves its tip area as 0
  text.replace(text.find("0 1 1 0 4 0 0"), 13, "0 1 9 0 4 0 0");     // no pile type 9
  // The layer's bottom row moves; the next layer's top row follows it on saving.
  text.replace(text.find("\r\n40 2 0.0 50"), 13, "\r\n40.123456789 2 0.0 50");
  test::WriteBytes(in, text);
  // An SI cone file (unit code 2) beside the English project, which adds a third refusal.
  test::WriteBytes(fs::path(in).replace_extension(".cpt"), " 2 1\r\n  1.00E+00  5.00E+03\r\n");
  const std::string n = in.string();
  const Result r = runDoor({"check", n});
  EXPECT_EQ(r.status, 1);
  // What a run refuses first, then what a save would change as notes.
  EXPECT_EQ(r.out,
            n + ": record 4 (control integers), print increment 600: Entry must be between 1 and 500.\n" +
            n + ": record 7 (options), pile type 9: Entry must be between 1 and 7.\n" +
            (folder / "clay-pipe-english.cpt").string() +
            ": record 1 (cone data header), unit system code 2: Entry must be the project's unit system code 1.\n" +
            n + ": note: record 5 (pile section), tip area: 99 is saved as 0\n" +
            n + ": note: record 10 (soil row 3), depth: 40 is saved as 40.123457\n");
  // Only the three refusals are counted in this total; the two notes are not.
  EXPECT_EQ(r.err, "korva: " + n + ": 3 problems found\n");
  // Converting gives the same problems as warnings, and writes nothing: the
  // print increment and the pile type lie outside what their fields take.
  const Result refused = runDoor({"convert", "--units", "si", n, (folder / "si.kv6d").string()});
  EXPECT_EQ(refused.status, 1);
  std::string warnings;
  std::istringstream lines(r.out);
  // The expected standard error is check's output with each line prefixed by "warning: ", followed
  // by the refusal that names the output file.
  for (std::string line; std::getline(lines, line);) warnings += "warning: " + line + "\n";
  EXPECT_EQ(refused.err, warnings + "korva: The project is not saved: si.kv6d, record 4 (control integers), print "
                                    "increment 600: Entry must be between 1 and 500.\n");
  EXPECT_FALSE(fs::exists(folder / "si.kv6d"));
  EXPECT_FALSE(fs::exists(folder / "si.cpt"));
  // Within the ranges, the problems stay warnings and the files are written.
  text.replace(text.find("1 600 4\r\n"), 9, "1 1 4\r\n");
  text.replace(text.find("0 1 9 0 4 0 0"), 13, "0 1 1 0 4 0 0");
  test::WriteBytes(in, text);
  const Result saved = runDoor({"convert", "--units", "si", n, (folder / "si.kv6d").string()});
  EXPECT_EQ(saved.status, 0) << saved.err;
  EXPECT_NE(saved.err.find("warning: " + n + ": note: record 5 (pile section), tip area: 99 is saved as 0\n"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(folder / "si.kv6d"));
  fs::remove_all(folder);
}

// check refuses exactly what a run refuses: what a save would change is a
// note, and a cone data file of the other unit system stops both, in the
// same words (its resistances would be read 1000 times too large).
TEST(Door, CheckRefusesWhatARunRefusesAndNotesTheRest) {
  const fs::path folder = test::freshFolder();
  const fs::path in = CopyExample("clay-pipe-english", folder);
  std::string text = Bytes(in);
  text.replace(text.find("0  0 24"), 7, "0  99 24"); // a circular pile saves its tip area as 0
  test::WriteBytes(in, text);
  const std::string n = in.string();
  const Result noted = runDoor({"check", n});
  // A note alone leaves check at status 0, and the project still runs to completion.
  EXPECT_EQ(noted.status, 0) << noted.err;
  EXPECT_EQ(noted.out, n + ": note: record 5 (pile section), tip area: 99 is saved as 0\n");
  EXPECT_EQ(test::runProjectText(text).status, kRunCompleted);

  const std::string siCone = " 2 2\r\n  1.00E+00  5.00E+03\r\n  2.00E+00  6.00E+03\r\n";
  const fs::path cone = fs::path(in).replace_extension(".cpt");
  test::WriteBytes(cone, siCone);
  const std::string problem =
      "record 1 (cone data header), unit system code 2: Entry must be the project's unit system code 1.";
  const Result refused = runDoor({"check", n});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.out.find(cone.string() + ": " + problem), std::string::npos) << refused.out;
  const test::RunOutput run = test::runProjectText(text, siCone);
  // The same SI cone file both fails check and stops a run, and the run's console carries the same
  // problem text.
  EXPECT_EQ(run.status, kRunStopped);
  EXPECT_NE(run.console.find(problem), std::string::npos) << run.console;
  fs::remove_all(folder);
}

TEST(Door, CheckValidatesTheUnifiedRecord) {
  const fs::path folder = test::freshFolder();
  const fs::path in = CopyExample("unified-offshore-si", folder);
  std::string text = Bytes(in);
  // rfind edits the last "1 29 1\r\n" in the file, which these expectations tie to record 19. The
  // replacement puts all three of its values out of range.
  text.replace(text.rfind("1 29 1\r\n"), 8, "2 45 0.1\r\n");
  test::WriteBytes(in, text);
  const std::string n = in.string();
  const Result r = runDoor({"check", n});
  EXPECT_EQ(r.status, 1);
  const std::string r19 = ": record 19 (Unified CPT-based method), ";
  EXPECT_EQ(r.out, n + r19 + "Unified method flag 2: Entry must be between 0 and 1.\n" +
                       n + r19 + "interface friction angle of sand 45: Entry must be between 15 and 40.\n" +
                       n + r19 + "clay factor Fst 0.1: Entry must be between 0.2 and 1.5.\n");
  // Off, while it drives the load transfer: the run would carry no load.
  text.replace(text.rfind("2 45 0.1\r\n"), 10, "0 29 1\r\n");
  test::WriteBytes(in, text);
  EXPECT_EQ(runDoor({"check", n}).out,
            n + r19 + "Unified method flag 0: Entry must be 1 with the Unified method as the load-transfer method.\n");
  fs::remove_all(folder);
}

TEST(Door, CheckReportsAReadingErrorAlone) {
  const fs::path folder = test::freshFolder();
  const fs::path in = CopyExample("clay-pipe-english", folder);
  std::string text = Bytes(in);
  // A non-number in record 5 is reported as path:5:2 on standard output alone, with no validation
  // lines.
  text.replace(text.find("0  0 24"), 7, "0  x 24");
  test::WriteBytes(in, text);
  const Result r = runDoor({"check", in.string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, in.string() + ":5:2: A floating point number was expected but not found.\n");
  EXPECT_NE(r.err, "");
  // A file cut to its first 60 bytes gets the general message for an invalid or incomplete file.
  test::WriteBytes(in, text.substr(0, 60));
  EXPECT_EQ(runDoor({"check", in.string()}).out, in.string() + ": This file either invalid or incomplete.\n");
  fs::remove_all(folder);
}

TEST(Door, SaveWritesTheThreeFilesAndAnExampleComesBackAsItWas) {
  const fs::path folder = test::freshFolder();
  const fs::path in = CopyExample("offshore-pipe-si", folder);
  const fs::path out = folder / "copy.kv6d";
  const Result r = runDoor({"save", in.string(), out.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  // The paths are printed in the order .kv6d, .gwi, .cpt. The project and the cone data file must
  // come back byte for byte.
  EXPECT_EQ(r.out, out.string() + "\n" + (folder / "copy.gwi").string() + "\n" + (folder / "copy.cpt").string() + "\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Bytes(out), Bytes(in));
  EXPECT_EQ(Bytes(folder / "copy.cpt"), Bytes(fs::path(in).replace_extension(".cpt")));
  EXPECT_TRUE(fs::exists(folder / "copy.gwi"));
  fs::remove_all(folder);
}

TEST(Door, ConvertChangesTheUnitsOrNothing) {
  const fs::path folder = test::freshFolder();
  const fs::path in = CopyExample("sand-pipe-si", folder);
  // Converting into the units the project already uses must reproduce its bytes exactly.
  const Result same = runDoor({"convert", "--units", "si", in.string(), (folder / "same.kv6d").string()});
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(Bytes(folder / "same.kv6d"), Bytes(in));
  const Result english = runDoor({"convert", "--units", "english", in.string(), (folder / "english.kv6d").string()});
  EXPECT_EQ(english.status, 0) << english.err;
  EXPECT_EQ(english.out, (folder / "english.kv6d").string() + "\n" + (folder / "english.gwi").string() + "\n" +
                             (folder / "english.cpt").string() + "\n");
  const std::string text = Bytes(folder / "english.kv6d");
  // 610 mm is 24.01574803 in, 20 m is 65.6167979 ft.
  EXPECT_NE(text.find("\r\n1 2 4\r\n0  0 24.01574803 0 "), std::string::npos) << text;
  EXPECT_NE(text.find(" 65.6167979 "), std::string::npos) << text;
  // The English cone data file carries unit code 1 and zero points.
  EXPECT_EQ(Bytes(folder / "english.cpt"), " 1 0\r\n");
  fs::remove_all(folder);
}

TEST(Door, GwiAloneWithANoteWithoutProfile) {
  const fs::path folder = test::freshFolder();
  const fs::path in = CopyExample("fhwa-hpile-english", folder);
  const fs::path gwi = folder / "pile.gwi";
  // Without a .kv6p file beside the project, gwi still succeeds, writes only the driveability file
  // and warns on standard error that there is no resistance profile.
  Result r = runDoor({"gwi", in.string(), gwi.string()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, gwi.string() + "\n");
  EXPECT_NE(r.err.find("no resistance profile"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "pile.kv6d")) << "the driveability file alone";
  // With the plot data file of an analysis beside the project: the profile.
  test::WriteBytes(fs::path(in).replace_extension(".kv6p"), test::runProjectText(Bytes(in)).plot);
  r = runDoor({"gwi", in.string(), gwi.string()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(Bytes(gwi).find("  7.50E+01  2.18E+01  2.90E+04  4.92E+02  4.05E+00"), std::string::npos);
  fs::remove_all(folder);
}

TEST(Door, NothingIsWrittenWhenTheProjectDoesNotRead) {
  const fs::path folder = test::freshFolder();
  const fs::path in = folder / "bad.kvd";
  // Three soil rows is an odd count, so reading stops at record 4, item 3, before any command can
  // write.
  test::WriteBytes(in, "title\r\n\r\n\r\n1 1 3\r\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"save", in.string(), (folder / "out.kv6d").string()},
        std::vector<std::string>{"convert", "--units", "si", in.string(), (folder / "out.kv6d").string()},
        std::vector<std::string>{"gwi", in.string(), (folder / "out.gwi").string()}}) {
    const Result r = runDoor(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "korva: " + in.string() + ":4:3: The number of soil rows must be even and lie between 0 and 80.\n");
  }
  // Only the bad input file may remain in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}

TEST(Door, UsageErrors) {
  const std::string in = (test::ExamplesFolder() / "sand-pipe-si" / "sand-pipe-si.kv6d").string();
  // Wrong argument counts, a wrong output extension, an unknown unit system, a missing --units
  // flag and a missing gwi output path all exit 2 and print the usage text.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"check"}, {"check", in, in}, {"save", in}, {"save", in, "/tmp/out.txt"},
        {"convert", "--units", "metric", in, "/tmp/out.kv6d"}, {"convert", in, "/tmp/out.kv6d"}, {"gwi", in}}) {
    const Result r = runDoor(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_NE(r.err.find("Usage: korva check IN"), std::string::npos);
  }
}

TEST(Door, CommandLineProgramExitStatus) {
  const std::string cli = KORVA_CLI_PATH;
  const std::string example = (test::ExamplesFolder() / "clay-pipe-english" / "clay-pipe-english.kv6d").string();
  // std::system returns a wait status, so success is compared with 0 directly, while WEXITSTATUS
  // extracts the exit codes 1 and 2.
  EXPECT_EQ(std::system((cli + " check " + example + " >/dev/null").c_str()), 0);
  EXPECT_EQ(WEXITSTATUS(std::system((cli + " check /nonexistent.kv6d 2>/dev/null >/dev/null").c_str())), 1);
  EXPECT_EQ(WEXITSTATUS(std::system((cli + " convert --units x a b 2>/dev/null").c_str())), 2);
}

} // namespace
} // namespace korva
