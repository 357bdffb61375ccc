// The ten most recently opened project files, newest first.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace korva {

class TRecentFiles {
 public:
  static constexpr int kCount = 10;

  // The stored entries in order; empty ones are dropped, at most ten kept.
  void Assign(const std::vector<std::string>& stored);
  // Puts path at the top: an entry already there moves up, the others shift
  // down, the oldest drops out. False when path was already entry 0.
  bool Update(const std::string& path);

  int Count() const { return count_; }
  const std::string& operator[](int index) const { return files_[index]; }
  // Every entry, the unused ones empty, as stored.
  const std::array<std::string, kCount>& Entries() const { return files_; }

  // The menu caption of entry k: its number, a blank and the path, less a
  // leading current folder.
  std::string MenuCaption(int k, const std::string& currentFolder) const;

 private:
  std::array<std::string, kCount> files_;
  int count_ = 0;
};

} // namespace korva
