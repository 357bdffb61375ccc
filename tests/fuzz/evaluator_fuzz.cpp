// Any bytes as an entry: a finite value or the evaluator's message, soon.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "components/entry/evaluator.h"
#include "components/entry/general_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  try {
    long double value = korva::EvaluateExpression(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!std::isfinite(value)) std::abort();
    korva::FormatGeneral(value);
  } catch (const korva::EAssignError&) {
  }
  return 0;
}
