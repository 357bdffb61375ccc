// Output files written whole or not at all: the text goes to a temporary
// name beside the final one, which it replaces only once it is complete.
#pragma once

#include <string>

namespace korva::cli {

// Writes `text` to `path`; "-" writes to standard output. Returns an empty
// string, or a message naming the file when it cannot be written.
std::string writeWhole(const std::string& path, const std::string& text);

} // namespace korva::cli
