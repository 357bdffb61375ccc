// korva plot: the result graphs are drawn with Qt, which `korva` does not
// load; the helper korva-plot beside the program draws them. Its arguments
// go to it as a list (no shell) and its exit status comes back unchanged.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "commands.h"

extern char** environ;

namespace korva::cli {
namespace {

std::filesystem::path helperPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : self.parent_path()) / "korva-plot";
}

} // namespace

int plotCommand(const Args& args) {
  const std::string helper = helperPath().string();
  std::vector<char*> argv{const_cast<char*>(helper.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, helper.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    std::cerr << "korva plot: cannot start " << helper << " (the graphs need the program built with Qt)\n";
    return 1;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace korva::cli
