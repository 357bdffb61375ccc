// A command never writes over a file it reads, nor writes two of its
// outputs to one file: before anything is written, every output is compared
// with every input and with the outputs before it.
#pragma once

#include <string>
#include <vector>

namespace korva {

// A file a command reads or writes, with the words that name its role.
struct FileRole {
  std::string role; // "the report", "the project data file"
  std::string path; // as given
};

// The first clash, in the words "the report would overwrite the project data
// file p.kv6d"; empty when there is none. Two names are one file when they
// have the same device and inode, or, for a file that does not exist yet, the
// same absolute path once symbolic links are followed. An input that does
// not exist is not read and cannot be overwritten; an empty path is skipped.
std::string findOutputClash(const std::vector<FileRole>& outputs, const std::vector<FileRole>& inputs);

} // namespace korva
