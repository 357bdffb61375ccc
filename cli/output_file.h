// The command-line program's outputs, written whole (common/whole_file.h)
// or to standard output.
#pragma once

#include <string>

namespace korva::cli {

// Writes `text` to `path`; "-" writes to standard output. Returns an empty
// string, or a message naming the file and the reason when it cannot be written.
std::string writeWhole(const std::string& path, const std::string& text);

} // namespace korva::cli
