#include "project_files.h"

#include <filesystem>

#include "driver/run.h"

namespace korva::cli {
namespace {

std::string sibling(const std::string& project, const char* type) {
  std::filesystem::path p = project;
  return p.replace_extension(type).string();
}

} // namespace

RunFiles filesBeside(const std::string& project) {
  RunFiles files;
  files.version = versionText();
  files.project = project;
  files.report = sibling(project, ".kv6o");
  files.plot = sibling(project, ".kv6p");
  const std::string cone = sibling(project, ".cpt");
  std::error_code ignored;
  files.cone = std::filesystem::exists(cone, ignored) ? cone : "";
  return files;
}

} // namespace korva::cli
