#include "common/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <locale>
#include <memory>
#include <system_error>

#include "common/file_identity.h"

namespace korva {

namespace fs = std::filesystem;

namespace {

// A temporary is named ".NAME.korva-PID-N" beside NAME. NAME is cut so that
// the temporary's name stays within the 255 bytes a name may have.
constexpr size_t kNameKept = 200;
constexpr std::string_view kMark = ".korva-";

std::string temporaryPrefix(const fs::path& file) {
  return "." + file.filename().string().substr(0, kNameKept) + std::string(kMark);
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

bool writeAll(int descriptor, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(descriptor, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The process that made a temporary, from its name; 0 when the name is not one.
pid_t ownerOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (ec != std::errc() || end == name.data() + name.size() || *end != '-') return 0;
  unsigned attempt = 0;
  const auto [last, ec2] = std::from_chars(end + 1, name.data() + name.size(), attempt);
  return ec2 == std::errc() && last == name.data() + name.size() ? pid : 0;
}

// Removes the temporaries of `file` whose process is gone: it was killed
// before it renamed them. The owner holds a lock on its
// temporary while it lives, so one whose number the system does not know
// (a process of another namespace) is kept while it is locked.
void removeStaleTemporaries(const fs::path& file) {
  const std::string prefix = temporaryPrefix(file);
  std::error_code error; // other writers add and remove names meanwhile
  for (fs::directory_iterator entry(folderOf(file), error), end; !error && entry != end; entry.increment(error)) {
    const fs::path& path = entry->path();
    const pid_t owner = ownerOf(path.filename().string(), prefix);
    if (owner <= 0 || kill(owner, 0) == 0 || errno != ESRCH) continue;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) continue;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
    close(descriptor);
  }
}

// Gives the new file the old one's owner and group, as far as the process
// may give them (it may always keep its own), then the old mode, which a
// change of owner may clear.
bool takeOwnerAndMode(int descriptor, const struct stat& old) {
  if (fchown(descriptor, old.st_uid, old.st_gid) != 0) {
    [[maybe_unused]] const int groupOnly = fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
  }
  return fchmod(descriptor, old.st_mode & 07777) == 0;
}

void syncFolder(const fs::path& file) {
  const int descriptor = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

std::atomic<unsigned> temporaryCount{0};

} // namespace

DescriptorBuffer::DescriptorBuffer() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

bool DescriptorBuffer::drain() {
  const size_t size = static_cast<size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (error_ != 0) return false;
  if (!writeAll(descriptor_, buffer_.data(), size)) error_ = errno;
  return error_ == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorBuffer::sync() { return drain() ? 0 : -1; }

WholeFile::WholeFile(std::string target) : target_(std::move(target)), stream_(&buffer_) {
  stream_.imbue(std::locale::classic());
}

WholeFile::~WholeFile() {
  closeDescriptor();
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void WholeFile::closeDescriptor() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
}

bool WholeFile::fail(int error) {
  failure_ = {target_, std::generic_category().message(error)};
  closeDescriptor();
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  stream_.setstate(std::ios::badbit);
  return false;
}

bool WholeFile::open() {
  if (target_.empty()) return fail(ENOENT);
  const fs::path file = followLinks(target_);
  written_ = file.string();
  struct stat old {};
  const bool exists = lstat(written_.c_str(), &old) == 0;
  if (exists && S_ISLNK(old.st_mode)) return fail(ELOOP);
  // A file the user may not write stays as it is, although its folder would let it be replaced.
  if (exists && access(written_.c_str(), W_OK) != 0) return fail(errno);
  if (exists && !S_ISREG(old.st_mode)) {
    // A device or a pipe cannot be replaced; a folder refuses to open.
    direct_ = true;
    descriptor_ = ::open(written_.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor_ < 0) return fail(errno);
    buffer_.attach(descriptor_);
    return true;
  }
  removeStaleTemporaries(file);
  const fs::path prefix = folderOf(file) / temporaryPrefix(file);
  do {
    temporary_ = prefix.string() + std::to_string(getpid()) + "-" + std::to_string(temporaryCount++);
    descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (descriptor_ < 0 && errno == EEXIST);
  if (descriptor_ < 0) {
    const int error = errno;
    temporary_.clear();
    return fail(error);
  }
  flock(descriptor_, LOCK_EX | LOCK_NB); // held until it is renamed or the process ends
  if (exists && !takeOwnerAndMode(descriptor_, old)) return fail(errno);
  buffer_.attach(descriptor_);
  return true;
}

bool WholeFile::finish() {
  if (failure_) return false;
  if (descriptor_ < 0) return fail(EBADF); // never opened
  stream_.flush();
  if (buffer_.error() != 0) return fail(buffer_.error());
  if (!direct_ && fsync(descriptor_) != 0) return fail(errno);
  finished_ = true;
  return true;
}

bool WholeFile::replace() {
  if (failure_) return false;
  if (!finished_) return fail(EBADF);
  if (!direct_ && rename(temporary_.c_str(), written_.c_str()) != 0) return fail(errno);
  temporary_.clear();
  // Closed only now: the temporary's lock shows it in use until it is renamed.
  closeDescriptor();
  if (!direct_) syncFolder(written_);
  return true;
}

WriteFailure writeWholeFiles(const std::vector<FileContent>& files) {
  std::vector<std::unique_ptr<WholeFile>> finished;
  for (const FileContent& content : files) {
    auto file = std::make_unique<WholeFile>(content.path);
    if (file->open()) file->stream().write(content.bytes.data(), static_cast<std::streamsize>(content.bytes.size()));
    if (!file->finish()) return file->failure();
    finished.push_back(std::move(file));
  }
  for (const auto& file : finished)
    if (!file->replace()) return file->failure();
  return {};
}

WriteFailure writeWholeFile(const std::string& path, std::string_view bytes) {
  WholeFile file(path);
  if (file.open()) file.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.commit() ? WriteFailure{} : file.failure();
}

} // namespace korva
