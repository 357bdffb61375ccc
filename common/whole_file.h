// Every file the programs write is written whole: the bytes go to a
// temporary file in the target's folder, are flushed and synced, and only
// then is the temporary renamed over the target. A failure, a full disk or a
// kill leaves the previous file as it was. Writing through a symbolic link
// writes the file it points to (the link stays a link); the new file keeps
// the old one's mode, and its owner and group where the process may set
// them. A temporary left behind by a process that is gone is removed at the
// next write of its target. A device or a pipe is written straight into.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

// Why a file could not be written: its path as given and the system's reason.
struct WriteFailure {
  std::string path;
  std::string reason;
  explicit operator bool() const { return !reason.empty(); }
};

// Buffered writing to a file descriptor that keeps the first error.
class DescriptorBuffer : public std::streambuf {
 public:
  DescriptorBuffer();
  void attach(int descriptor) { descriptor_ = descriptor; }
  int error() const { return error_; } // errno of the first failed write, 0 when none

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool drain();

  int descriptor_ = -1;
  int error_ = 0;
  std::array<char, 65536> buffer_;
};

// One file written whole: open(), write to stream(), then commit() (or
// finish() and replace() for a set of files that must all be finished before
// the first replaces its target). Destroyed before it replaced its target, it
// removes its temporary and the target stays as it was.
class WholeFile {
 public:
  explicit WholeFile(std::string target);
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // Makes the temporary beside the target, with the target's mode and owner.
  bool open();
  // The file's text; numbers in the C notation whatever the global locale.
  std::ostream& stream() { return stream_; }
  // Flushes and syncs what was written; false when any of it failed.
  bool finish();
  // Renames the finished temporary over the target and syncs the folder.
  bool replace();
  bool commit() { return finish() && replace(); }

  // Set when a step returned false.
  const WriteFailure& failure() const { return failure_; }

 private:
  bool fail(int error);
  void closeDescriptor();

  std::string target_;    // as given, for messages
  std::string written_;   // the file the target names, its links followed
  std::string temporary_; // while it exists
  int descriptor_ = -1;
  bool direct_ = false;   // a device or a pipe: written straight into
  bool finished_ = false; // flushed and synced, ready to replace the target
  DescriptorBuffer buffer_;
  std::ostream stream_;
  WriteFailure failure_;
};

struct FileContent {
  std::string path;
  std::string bytes;
};

// Writes every file or none: each is finished before the first replaces its
// target, so a failure before then leaves every old file as it was.
WriteFailure writeWholeFiles(const std::vector<FileContent>& files);
WriteFailure writeWholeFile(const std::string& path, std::string_view bytes);

} // namespace korva
