// The LIST and --jobs parsers of the command-line program on any text: no
// crash, and either a message or values that are all finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const korva::cli::ValueList list = korva::cli::parseValueList(text);
  if (list.error.empty() == list.values.empty()) std::abort(); // exactly one of the two
  if (list.values.size() > 1000000) std::abort();
  for (double v : list.values)
    if (!std::isfinite(v)) std::abort();
  if (auto jobs = korva::cli::parseJobs(text); jobs && (*jobs < 1 || *jobs > 1024)) std::abort();
  return 0;
}
