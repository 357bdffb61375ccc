/*
 * Works out the files of one run from the project path by swapping its extension, checks that the
 * project has the layout the analysis reads, and reads the project and any cone data file beside
 * it into memory. readProjectBeside finds the cone file through filesBeside and turns an
 * InputError from either reader into its returned message.
 */
#include "project_files.h"

#include <filesystem>
#include <fstream>

#include "common/file_type.h"
#include "driver/cone_reader.h"
#include "driver/project_reader.h"
#include "driver/run.h"
#include "model/input_error.h"

namespace korva::cli {
namespace {

std::string sibling(const std::string& project, const char* type) {
  std::filesystem::path p = project;
  // Replaces the last extension, or adds one when there is none: "site/pile.kv6d" with ".kv6o"
  // gives "site/pile.kv6o".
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
  // A failed existence check goes into the error code instead of throwing, and counts as no cone
  // file; an empty cone path means none.
  files.cone = std::filesystem::exists(cone, ignored) ? cone : "";
  return files;
}

std::string projectTypeProblem(const std::string& project) {
  if (hasFileType(project, ".kv6d")) return "";
  if (hasFileType(project, ".kvd"))
    return "'" + project + "' has the older layout (.kvd), which the analysis does not read; save it as a .kv6d "
           "project first (korva save " + project + " NEW.kv6d)";
  return "'" + project + "' is not a project data file (.kv6d)";
}

std::string readProjectBeside(const std::string& project, ProjectInput& input, ConeData& cone) {
  const RunFiles files = filesBeside(project);
  std::ifstream in(project, std::ios::binary);
  if (!in) return "Cannot open the project data file '" + project + "'.";
  try {
    input = readProjectFile(in, std::filesystem::path(project).filename().string());
    // Without a cone file, cone keeps whatever the caller passed in. If the cone read throws,
    // input has already been replaced.
    if (!files.cone.empty()) {
      std::ifstream coneIn(files.cone, std::ios::binary);
      cone = readConeFile(coneIn, std::filesystem::path(files.cone).filename().string());
    }
  } catch (const InputError& e) {
    return e.what();
  }
  return "";
}

} // namespace korva::cli
