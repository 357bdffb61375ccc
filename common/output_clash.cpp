/*
 * Reports the first output that names the same file as an existing input or an earlier output, by
 * comparing file identities in one map.
 */
#include "common/output_clash.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "common/file_identity.h"

namespace korva {

std::string findOutputClash(const std::vector<FileRole>& outputs, const std::vector<FileRole>& inputs) {
  std::map<std::string, const FileRole*> taken; // by file identity
  for (const FileRole& input : inputs) {
    std::error_code error;
    if (!input.path.empty() && std::filesystem::exists(input.path, error))
      taken.emplace(fileIdentity(input.path), &input);
  }
  for (const FileRole& output : outputs) {
    if (output.path.empty()) continue;
    // Outputs enter the map too, so a second output to one file finds the first.
    const auto [at, isNew] = taken.emplace(fileIdentity(output.path), &output);
    if (!isNew) return output.role + " would overwrite " + at->second->role + " " + at->second->path;
  }
  return "";
}

} // namespace korva
