/*
 * Writes each file to a new temporary beside its target, gives it the old file's permission bits
 * when there is an old file, and syncs and closes it. Only after every temporary is written does
 * it rename them over their targets in order, and then it syncs each target's folder. A failure
 * before the renames unlinks every temporary. A failed rename unlinks that temporary and the later
 * ones, while files renamed before it keep their new bytes.
 */
#include "app/project/file_set_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace korva {
namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

std::string Failure(const std::string& path, int error) {
  return "The file " + path + " could not be saved: " + Reason(error) + ".";
}

struct TTemporary {
  std::string path;
  int descriptor = -1;
};

// A new file beside `target` that no one else holds.
TTemporary CreateTemporary(const std::string& target) {
  // The name adds the process id and the attempt number. O_EXCL makes open fail with EEXIST when
  // the name is taken, so the loop tries the next number. Any other error, or more than 100
  // attempts, returns a descriptor below 0 with errno left for the caller.
  for (unsigned attempt = 0;; ++attempt) {
    TTemporary t;
    t.path = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    t.descriptor = open(t.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (t.descriptor >= 0 || errno != EEXIST || attempt > 100) return t;
  }
}

// Syncing the folder makes the renamed entries durable. A folder that cannot be opened is passed
// over without a message.
void SyncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

} // namespace

// write may take fewer bytes than asked, so the loop advances by n until all are written. EINTR
// only retries.
bool TFileSetWriter::WriteBytes(int descriptor, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(descriptor, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string TFileSetWriter::Write(const std::vector<TFileContent>& files) {
  std::vector<std::string> temporaries;
  auto fail = [&](const std::string& path, int error) {
    for (const std::string& t : temporaries) unlink(t.c_str());
    return Failure(path, error);
  };
  for (const TFileContent& file : files) {
    TTemporary t = CreateTemporary(file.path);
    if (t.descriptor < 0) return fail(file.path, errno);
    temporaries.push_back(t.path);
    struct stat old {};
    bool ok = WriteBytes(t.descriptor, file.bytes.data(), file.bytes.size());
    if (ok && stat(file.path.c_str(), &old) == 0) ok = fchmod(t.descriptor, old.st_mode & 07777) == 0;
    if (ok) ok = fsync(t.descriptor) == 0;
    // errno is kept before close, which may set it anew.
    const int error = errno;
    if (close(t.descriptor) != 0 && ok) return fail(file.path, errno);
    if (!ok) return fail(file.path, error);
  }
  for (size_t i = 0; i < files.size(); ++i) {
    if (rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) {
      const int error = errno;
      // Targets before i already hold their new bytes. Only the temporaries not yet renamed are
      // removed.
      for (size_t j = i; j < files.size(); ++j) unlink(temporaries[j].c_str());
      return Failure(files[i].path, error);
    }
  }
  for (const TFileContent& file : files) SyncFolderOf(file.path);
  return "";
}

} // namespace korva
