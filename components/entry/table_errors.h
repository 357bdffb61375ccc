// Exceptions of the grid table and its columns. Each carries the message the
// user sees; cell entry errors are EAssignError (evaluator.h).
#pragma once

#include <stdexcept>
#include <string>

namespace korva {

// A typed accessor used on a column that holds another type.
class EInvalidCast : public std::runtime_error {
 public:
  EInvalidCast() : std::runtime_error("Data of wrong type") {}
};

// An index outside a list.
class EListError : public std::runtime_error {
 public:
  explicit EListError(const std::string& message) : std::runtime_error(message) {}
};

// A table stream that does not read.
class EReadError : public std::runtime_error {
 public:
  explicit EReadError(const std::string& message) : std::runtime_error(message) {}
};

// A table property or operation refused.
class ETableError : public std::runtime_error {
 public:
  explicit ETableError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace korva
