// Writes a set of files all or nothing: each goes to a synced temporary in
// its target folder, and only when every one is written are they renamed
// over the old files (whose permissions they take). A failure before the
// renames leaves every old file as it was and removes the temporaries.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace korva {

struct TFileContent {
  std::string path;
  std::string bytes;
};

class TFileSetWriter {
 public:
  virtual ~TFileSetWriter() = default;

  // Writes the files; returns an empty text when done, else a message that
  // names the file and the reason.
  std::string Write(const std::vector<TFileContent>& files);

 protected:
  // Writes bytes to an open file; false with errno set on failure. The one
  // place where the file system is written, so tests can make it fail.
  virtual bool WriteBytes(int descriptor, const char* data, size_t size);
};

} // namespace korva
