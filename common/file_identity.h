// Which file a name stands for, so that a write reaches the file a symbolic
// link points to and two names of one file are known as one.
#pragma once

#include <filesystem>
#include <string>

namespace korva {

// The path after following the symbolic links of its last part (relative
// links from the link's folder). A chain longer than the system follows, or
// a loop, is returned as it stands, still a link.
std::filesystem::path followLinks(const std::filesystem::path& path);

// A key equal for two names of the same file: its device and inode when it
// exists, otherwise its absolute path once the links of its folder and of
// itself are followed.
std::string fileIdentity(const std::string& path);

} // namespace korva
