/*
 * Exercises TFileSetWriter, which writes a set of files as one. On success every file holds its
 * new bytes and a file that already existed keeps its permission bits. On failure every old file
 * is left untouched, no temporary stays in the folder, and Write returns a message naming the file
 * and the system error. TFullDisk overrides the protected WriteBytes hook to make a chosen call
 * fail as a full disk would.
 */
#include "app/project/file_set_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "project_fixture.h"
#include "support/run_project.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Fails with a full disk once `failAt` calls have been made, after writing
// half of what that call was given.
class TFullDisk : public TFileSetWriter {
 public:
  explicit TFullDisk(int failAt) : failAt_(failAt) {}

 protected:
  bool WriteBytes(int descriptor, const char* data, size_t size) override {
    // calls_ counts calls across all files in the set, and every call before failAt_ writes
    // normally.
    if (++calls_ < failAt_) return TFileSetWriter::WriteBytes(descriptor, data, size);
    // Writes half of the data, sets errno to ENOSPC and returns false, so the writer sees a short
    // write with a system error.
    TFileSetWriter::WriteBytes(descriptor, data, size / 2);
    errno = ENOSPC;
    return false;
  }

 private:
  int failAt_;
  int calls_ = 0;
};

std::vector<TFileContent> NewFiles(const fs::path& folder) {
  return {{(folder / "pile.kv6d").string(), "new project\r\n"},
          {(folder / "pile.gwi").string(), "new driveability\r\n"},
          {(folder / "pile.cpt").string(), " 1 0\r\n"}};
}

TEST(FileSetWriter, FailingHalfWayLeavesEveryOldFile) {
  for (int failAt : {1, 2, 3}) {
    const fs::path folder = test::freshFolder();
    const std::vector<TFileContent> files = NewFiles(folder);
    for (const TFileContent& f : files) test::WriteBytes(f.path, "old " + f.path);
    TFullDisk disk(failAt);
    const std::string message = disk.Write(files);
    // Failing at call k blames file k, so each file here is expected to take a single WriteBytes
    // call.
    const std::string failed = files[static_cast<size_t>(failAt - 1)].path;
    EXPECT_EQ(message, "The file " + failed + " could not be saved: " + std::generic_category().message(ENOSPC) + ".");
    // Even with earlier files already written (failAt 2 or 3), every original keeps its old bytes.
    for (const TFileContent& f : files) EXPECT_EQ(test::Bytes(f.path), "old " + f.path) << failAt;
    // Exactly three entries are the three original files, so no partly written temporary remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3) << "no temporaries left";
    fs::remove_all(folder);
  }
}

TEST(FileSetWriter, WritesEveryFileAndKeepsPermissions) {
  const fs::path folder = test::freshFolder();
  const std::vector<TFileContent> files = NewFiles(folder);
  test::WriteBytes(files[0].path, "old");
  // The old file gets 0640, which must survive being replaced.
  ASSERT_EQ(chmod(files[0].path.c_str(), 0640), 0);
  TFileSetWriter writer;
  EXPECT_EQ(writer.Write(files), "");
  for (const TFileContent& f : files) EXPECT_EQ(test::Bytes(f.path), f.bytes);
  struct stat kept {}, fresh {};
  ASSERT_EQ(stat(files[0].path.c_str(), &kept), 0);
  ASSERT_EQ(stat(files[1].path.c_str(), &fresh), 0);
  EXPECT_EQ(kept.st_mode & 07777, 0640u);
  // umask can only be read by setting it, so the old mask is restored at once.
  const mode_t mask = umask(0);
  umask(mask);
  // A file that did not exist before is created with 0666 less the process mask.
  EXPECT_EQ(fresh.st_mode & 07777, 0666u & ~mask);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
  fs::remove_all(folder);
}

TEST(FileSetWriter, FolderThatDoesNotExistNamesTheFile) {
  TFileSetWriter writer;
  // With the folder missing, the error is ENOENT and the message still names the full path.
  const std::string message = writer.Write({{"/nonexistent/folder/pile.kv6d", "x"}});
  EXPECT_EQ(message, "The file /nonexistent/folder/pile.kv6d could not be saved: " +
                         std::generic_category().message(ENOENT) + ".");
}

} // namespace
} // namespace korva
