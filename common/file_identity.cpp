/*
 * Turns a name into the file it stands for: followLinks resolves links of the last part, and
 * fileIdentity keys an existing file by device and inode, or a missing one by its resolved
 * absolute path.
 */
#include "common/file_identity.h"

#include <sys/stat.h>

#include <system_error>

namespace korva {

namespace fs = std::filesystem;

namespace {

constexpr int kMostLinks = 40; // the chain the system itself follows before it gives up (ELOOP)

} // namespace

fs::path followLinks(const fs::path& path) {
  fs::path file = path;
  std::error_code error;
  for (int i = 0; i < kMostLinks && fs::is_symlink(fs::symlink_status(file, error)); ++i) {
    const fs::path target = fs::read_symlink(file, error);
    if (error) break;
    // A relative target resolves from the link's folder: link a/l pointing to ../b gives a/../b.
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

std::string fileIdentity(const std::string& path) {
  const fs::path file = followLinks(path);
  struct stat s {};
  if (stat(file.c_str(), &s) == 0)
    return "inode " + std::to_string(s.st_dev) + ":" + std::to_string(s.st_ino);
  std::error_code error;
  fs::path absolute = fs::absolute(file, error);
  if (error) absolute = file;
  const fs::path resolved = fs::weakly_canonical(absolute, error);
  return "path " + (error ? absolute.lexically_normal() : resolved).string();
}

} // namespace korva
