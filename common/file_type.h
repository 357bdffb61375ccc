// File types compared as the window program compares them: in any case.
#pragma once

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

namespace korva {

// Whether the extension of `path` is `type` (".kv6d") in any case.
inline bool hasFileType(const std::string& path, std::string_view type) {
  const std::string extension = std::filesystem::path(path).extension().string();
  if (extension.size() != type.size()) return false;
  for (size_t i = 0; i < type.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(extension[i])) != std::tolower(static_cast<unsigned char>(type[i])))
      return false;
  return true;
}

} // namespace korva
