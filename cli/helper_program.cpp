#include "helper_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <system_error>

extern char** environ;

namespace korva::cli {
namespace {

std::filesystem::path besideProgram(const std::string& name) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : self.parent_path()) / name;
}

} // namespace

int runHelper(const std::string& name, const Args& args) {
  const std::string helper = besideProgram(name).string();
  std::vector<char*> argv{const_cast<char*>(helper.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (const int error = posix_spawn(&child, helper.c_str(), nullptr, nullptr, argv.data(), environ)) {
    std::cerr << "korva: cannot start " << helper << ": " << std::generic_category().message(error)
              << " (it is built with the program's Qt parts)\n";
    return 1;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace korva::cli
