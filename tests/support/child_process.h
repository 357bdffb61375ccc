// Runs a piece of a test in a child process, for what must not happen to
// the test itself: a kill in the middle of a write, a file-size limit.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>

namespace korva::test {

struct ChildOutcome {
  int signal = 0;   // the signal that ended the child, 0 when it returned
  std::string text; // what it wrote to its stream
};

// `body` runs in a forked child; what it writes to the stream comes back
// when it returns (a child killed on the way sends nothing).
inline ChildOutcome inChild(const std::function<void(std::ostream&)>& body) {
  int channel[2];
  if (pipe(channel) != 0) return {-1, "cannot make a pipe"};
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return {-1, "cannot start a child process"};
  }
  if (child == 0) {
    close(channel[0]);
    std::ostringstream out;
    body(out);
    const std::string text = out.str();
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = write(channel[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(channel[1]);
  ChildOutcome outcome;
  char buffer[4096];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) outcome.text.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

} // namespace korva::test
