// SHA-256 of a file's bytes (FIPS 180-4), for naming exactly which project
// file a report was made from.
#pragma once

#include <string>
#include <string_view>

namespace korva::doc {

// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

} // namespace korva::doc
