/*
 * Runs a helper program found in the same folder as this executable, either with the standard
 * streams inherited or with a pipe on each of its standard input and output. start builds the
 * argument list and launches the helper with posix_spawn, placing the child's pipe ends through
 * dup2 file actions, and finish waits for it and turns its status into an exit code. In the piped
 * form the parent first closes the ends it does not use. exchange then writes the input and reads
 * the output in one poll loop, with SIGPIPE ignored for that span.
 */
#include "helper_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

extern char** environ;

namespace korva::cli {
namespace {

std::filesystem::path besideProgram(const std::string& name) {
  std::error_code error;
  // When /proc/self/exe cannot be read, the result is the bare name, taken relative to the current
  // folder.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : self.parent_path()) / name;
}

// Both ends of a pipe, closed with it unless taken.
struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int ends[2];
    // O_CLOEXEC keeps both ends out of the helper except where dup2 places them on its standard
    // input or output. If pipe2 fails, both ends stay -1 and open() is false.
    if (pipe2(ends, O_CLOEXEC) == 0) read = ends[0], write = ends[1];
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  bool open() const { return read >= 0; }
  void closeRead() { closeEnd(read); }
  void closeWrite() { closeEnd(write); }

 private:
  static void closeEnd(int& end) {
    if (end >= 0) close(end);
    end = -1;
  }
};

// Starts the helper, its standard input and output on the pipes when given.
std::optional<pid_t> start(const std::string& name, const Args& args, Pipe* in, Pipe* out) {
  const std::string helper = besideProgram(name).string();
  std::vector<char*> argv{const_cast<char*>(helper.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (in) posix_spawn_file_actions_adddup2(&actions, in->read, STDIN_FILENO);
  if (out) posix_spawn_file_actions_adddup2(&actions, out->write, STDOUT_FILENO);
  pid_t child = 0;
  // posix_spawn is given a path, so no PATH search takes place.
  const int error = posix_spawn(&child, helper.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) {
    std::cerr << "korva: cannot start " << helper << ": " << std::generic_category().message(error)
              << " (it is built with the program's Qt parts)\n";
    return std::nullopt;
  }
  return child;
}

int finish(pid_t child) {
  int status = 0;
  // The wait is retried when a signal interrupts it; any other error gives 1.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return 1;
  // A helper ended by a signal gives 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Feeds the input and gathers the output at once, so that neither side
// waits on a full pipe; a helper that stops reading ends the input.
std::string exchange(Pipe& in, Pipe& out, const std::string& input) {
  std::string output;
  size_t written = 0;
  char buffer[65536];
  // Empty input closes the write end at once, so the helper sees end of file straight away.
  if (input.empty()) in.closeWrite();
  // The loop runs until the helper's output reaches end of file or a read fails.
  while (out.read >= 0) {
    pollfd ends[2] = {{out.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
    // The write end is polled only while it is open, and a timeout of -1 waits without limit.
    if (poll(ends, in.write >= 0 ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (in.write >= 0 && ends[1].revents) {
      const ssize_t n = ::write(in.write, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      // A write error other than EINTR or EAGAIN, such as EPIPE from a helper that closed its
      // input, closes the write end, and reading carries on.
      if ((n < 0 && errno != EINTR && errno != EAGAIN) || written == input.size()) in.closeWrite();
    }
    if (ends[0].revents) {
      const ssize_t n = ::read(out.read, buffer, sizeof buffer);
      if (n > 0) output.append(buffer, static_cast<size_t>(n));
      else if (n == 0 || errno != EINTR) out.closeRead();
    }
  }
  return output;
}

} // namespace

int runHelper(const std::string& name, const Args& args) {
  const std::optional<pid_t> child = start(name, args, nullptr, nullptr);
  return child ? finish(*child) : 1;
}

HelperRun runHelper(const std::string& name, const Args& args, const std::string& input) {
  Pipe in, out;
  if (!in.open() || !out.open()) {
    std::cerr << "korva: cannot make the pipes to " << name << '\n';
    return {};
  }
  const std::optional<pid_t> child = start(name, args, &in, &out);
  if (!child) return {};
  // The parent closes the child's ends so that the output pipe reaches end of file once the helper
  // exits.
  in.closeRead();
  out.closeWrite();
  // A helper that ends before it has read everything must not end this program.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  HelperRun run;
  run.output = exchange(in, out, input);
  // The earlier SIGPIPE action is restored before waiting for the helper.
  sigaction(SIGPIPE, &previous, nullptr);
  in.closeWrite();
  run.status = finish(*child);
  return run;
}

} // namespace korva::cli
