// A file that cannot be read ends the run with status 1; the message names
// the file, the record and what was expected there.
#pragma once

#include <stdexcept>
#include <string>

namespace korva {

class InputError : public std::runtime_error {
 public:
  explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace korva
