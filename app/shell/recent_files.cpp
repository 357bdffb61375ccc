/*
 * Keeps a fixed array of paths, with count_ of them in use at the front, newest first. Update
 * inserts a path at the top, or moves it there, by shifting the entries above its old place down
 * one.
 */
#include "app/shell/recent_files.h"

#include <algorithm>

namespace korva {

void TRecentFiles::Assign(const std::vector<std::string>& stored) {
  files_ = {};
  count_ = 0;
  for (const std::string& path : stored) {
    if (path.empty() || count_ == kCount) continue;
    files_[count_++] = path;
  }
}

bool TRecentFiles::Update(const std::string& path) {
  if (files_[0] == path) return false;
  // With [A,B,C], Update(C) finds C at slot 2, shifts A and B into slots 1 and 2, and puts C at 0.
  // A new path on a full list overwrites the last slot, which drops the oldest.
  auto end = std::find(files_.begin(), files_.begin() + count_, path);
  if (end == files_.begin() + count_) {
    if (count_ < kCount) ++count_;
    end = files_.begin() + count_ - 1;
  }
  std::move_backward(files_.begin(), end, end + 1);
  files_[0] = path;
  return true;
}

std::string TRecentFiles::MenuCaption(int k, const std::string& currentFolder) const {
  std::string path = files_[k];
  const std::string prefix = currentFolder + "/";
  // Only a whole leading folder with its slash is cut: folder "/p" turns "/p/a.kv6d" into "1
  // a.kv6d" but leaves "/pq/a.kv6d" whole.
  if (!currentFolder.empty() && path.compare(0, prefix.size(), prefix) == 0) path.erase(0, prefix.size());
  return std::to_string(k + 1) + " " + path;
}

} // namespace korva
