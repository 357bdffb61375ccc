// Where a run's results first hold a value that is not a finite number: a
// run never reports a number it did not compute, so such a value stops it
// before its table is written.
#pragma once

#include <optional>
#include <vector>

#include "model/run_result.h"

namespace korva {

struct NonFiniteValue {
  const char* table;     // "capacity table", "t-z curves", ...
  std::optional<real> depth; // of its row, ft / m; none for a value of the whole table
};

std::optional<NonFiniteValue> firstNonFinite(const MethodResult& method);
// The capacity profile handed to the load-transfer curves.
std::optional<NonFiniteValue> firstNonFinite(const std::vector<HandedRow>& profile);
// The curves, the load-settlement solution and the springs.
std::optional<NonFiniteValue> firstNonFinite(const LoadTransferResult& transfer);

} // namespace korva
