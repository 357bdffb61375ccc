// A file that cannot be read ends the run with status 1; the message names
// the file, the record and what was expected there.
#pragma once

#include <stdexcept>
#include <string>

namespace korva {

class InputError : public std::runtime_error {
 public:
  // record: the record that could not be read; 0 for a value read and then refused.
  explicit InputError(const std::string& message, int record = 0) : std::runtime_error(message), record_(record) {}
  int record() const { return record_; }

 private:
  int record_;
};

} // namespace korva
