// Files written whole: a failure, a full folder or a kill leaves the old
// file; links, modes, owners and devices are kept.
#include "common/whole_file.h"

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <system_error>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

std::string reason(int error) { return std::generic_category().message(error); }

class WholeFileTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder); }
  // The names in the folder, so a left temporary shows.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : test::folderSnapshot(folder)) out.push_back(name);
    return out;
  }
  // A process number that no process has now: a child that has ended.
  static pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
  }
  const fs::path folder = test::freshFolder();
};

using Names = std::vector<std::string>;

TEST_F(WholeFileTest, NewFileTakesTheDefaultModeAndAReplacedOneItsModeAndOwner) {
  const fs::path fresh = folder / "fresh.txt", kept = folder / "kept.txt";
  writeFile(kept, "old");
  ASSERT_EQ(chmod(kept.c_str(), 0640), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(kept.c_str(), 1234, 5678), 0);
  }
  EXPECT_FALSE(writeWholeFiles({{fresh.string(), "a"}, {kept.string(), "b"}}));
  EXPECT_EQ(readFile(fresh), "a");
  EXPECT_EQ(readFile(kept), "b");
  struct stat s {};
  ASSERT_EQ(stat(kept.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(s.st_uid, 1234u);
    EXPECT_EQ(s.st_gid, 5678u);
  }
  const mode_t mask = umask(0);
  umask(mask);
  ASSERT_EQ(stat(fresh.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 07777, 0666u & ~mask);
  EXPECT_EQ(names(), (Names{"fresh.txt", "kept.txt"}));
}

TEST_F(WholeFileTest, WritingThroughALinkWritesItsFileAndTheLinkStays) {
  fs::create_directory(folder / "data");
  writeFile(folder / "data" / "report.txt", "old");
  fs::create_symlink("data/report.txt", folder / "near");   // relative to the link's folder
  fs::create_symlink(folder / "near", folder / "far");      // a chain of two
  fs::create_symlink("data/new.txt", folder / "dangling");  // names a file still to be made
  for (const char* link : {"near", "far", "dangling"}) {
    EXPECT_FALSE(writeWholeFile((folder / link).string(), link)) << link;
    EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
  }
  EXPECT_EQ(fs::read_symlink(folder / "near"), "data/report.txt");
  EXPECT_EQ(readFile(folder / "data" / "report.txt"), "far");
  EXPECT_EQ(readFile(folder / "data" / "new.txt"), "dangling");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "data"), fs::directory_iterator()), 2);
}

TEST_F(WholeFileTest, FailuresNameTheFileAndTheReason) {
  fs::create_directory(folder / "sub");
  fs::create_symlink("loop", folder / "loop");
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {
      {(folder / "no" / "such.txt").string(), ENOENT},
      {(folder / "sub").string(), EISDIR},
      {(folder / "loop").string(), ELOOP},
      {"", ENOENT},
  };
  for (const Case& c : cases) {
    const WriteFailure failure = writeWholeFile(c.path, "x");
    EXPECT_EQ(failure.path, c.path);
    EXPECT_EQ(failure.reason, reason(c.error)) << c.path;
  }
  EXPECT_TRUE(fs::is_directory(folder / "sub"));
  EXPECT_TRUE(fs::is_symlink(folder / "loop"));
  EXPECT_EQ(names(), (Names{"loop", "sub"}));
}

TEST_F(WholeFileTest, ADeviceIsWrittenIntoNotReplaced) {
  EXPECT_FALSE(writeWholeFile("/dev/null", "nothing"));
  struct stat s {};
  ASSERT_EQ(stat("/dev/null", &s), 0);
  EXPECT_TRUE(S_ISCHR(s.st_mode));
}

// The writer stopped between its write and its rename: the old file stays
// whole, and the next write of the target clears the temporary left behind.
TEST_F(WholeFileTest, KillBeforeTheRenameKeepsTheOldFileAndTheNextWriteClearsUp) {
  const fs::path target = folder / "report.txt";
  writeFile(target, "old report");
  const test::ChildOutcome child = test::inChild([&](std::ostream&) {
    WholeFile file(target.string());
    file.open();
    file.stream() << "new report";
    file.finish();
    kill(getpid(), SIGKILL);
  });
  EXPECT_EQ(child.signal, SIGKILL);
  EXPECT_EQ(readFile(target), "old report");
  const Names left = names();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].rfind(".report.txt.korva-", 0), 0u) << left[0];
  EXPECT_EQ(readFile(folder / left[0]), "new report");
  EXPECT_FALSE(writeWholeFile(target.string(), "next report"));
  EXPECT_EQ(readFile(target), "next report");
  EXPECT_EQ(names(), (Names{"report.txt"}));
}

// Only a temporary of the same target whose process is gone and that no one
// holds is removed.
TEST_F(WholeFileTest, TemporariesInUseStay) {
  const std::string gone = std::to_string(endedProcess()), mine = std::to_string(getpid());
  const Names others = {".report.txt.korva-" + mine + "-7",  // this process's, still being written
                        ".report.txt.korva-" + gone + "-1",  // held: its owner lives in another namespace
                        ".other.txt.korva-" + gone + "-0",   // another target's
                        ".report.txt.korva-x-0"};            // not a temporary's name
  for (const std::string& name : others) writeFile(folder / name, "");
  writeFile(folder / (".report.txt.korva-" + gone + "-0"), "");
  const int held = open((folder / others[1]).c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  EXPECT_FALSE(writeWholeFile((folder / "report.txt").string(), "new"));
  close(held);
  Names expected = others;
  expected.push_back("report.txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names(), expected);
}

// A full folder, as a file-size limit of 64 bytes gives it: whichever file of
// a set does not fit, every old file stays and no temporary is left.
TEST_F(WholeFileTest, AFullFolderLeavesEveryOldFile) {
  const Names files = {"a.kv6d", "a.gwi", "a.cpt"};
  for (size_t tooLarge = 0; tooLarge < files.size(); ++tooLarge) {
    std::vector<FileContent> contents;
    for (size_t i = 0; i < files.size(); ++i) {
      writeFile(folder / files[i], "old " + files[i]);
      contents.push_back({(folder / files[i]).string(), std::string(i == tooLarge ? 100 : 10, 'n')});
    }
    const test::ChildOutcome child = test::inChild([&](std::ostream& out) {
      const rlimit limit{64, 64};
      setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, SIG_IGN);
      const WriteFailure failure = writeWholeFiles(contents);
      out << failure.path << ": " << failure.reason;
    });
    EXPECT_EQ(child.text, contents[tooLarge].path + ": " + reason(EFBIG));
    for (const std::string& name : files) EXPECT_EQ(readFile(folder / name), "old " + name) << tooLarge;
    EXPECT_EQ(names().size(), files.size()) << "no temporary is left";
  }
}

} // namespace
} // namespace korva
