#include "options.h"

#include <cmath>

#include "common/number_parse.h"

namespace korva::cli {
namespace {

// The most values one list may give; the grid refuses far fewer cases.
constexpr double kMostListValues = 1000000;

std::optional<double> number(std::string_view text) {
  double value = 0;
  if (parseReal(text, value) != ParseResult::ok) return std::nullopt;
  return value;
}

} // namespace

std::optional<int> parseJobs(std::string_view text) {
  int value = 0;
  if (parseInteger(text, value) != ParseResult::ok || value < 1 || value > 1024) return std::nullopt;
  return value;
}

ValueList parseValueList(std::string_view text) {
  ValueList list;
  if (text.find(':') != std::string_view::npos) {
    const size_t a = text.find(':'), b = text.find(':', a + 1);
    if (b == std::string_view::npos || text.find(':', b + 1) != std::string_view::npos)
      return {{}, "a range is from:to:step"};
    const auto from = number(text.substr(0, a)), to = number(text.substr(a + 1, b - a - 1)),
               step = number(text.substr(b + 1));
    if (!from || !to || !step) return {{}, "a range is from:to:step, three numbers"};
    if (!(*step > 0)) return {{}, "the step of a range must be positive"};
    if (*from > *to) return {{}, "a range must not end below its start"};
    const double count = std::floor((*to - *from) / *step + 1e-6) + 1;
    if (count > kMostListValues) return {{}, "the range gives too many values"};
    for (double i = 0; i < count; ++i) list.values.push_back(*from + i * *step);
    return list;
  }
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const auto value = number(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (!value) return {{}, "expected numbers separated by commas"};
    list.values.push_back(*value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return list;
}

} // namespace korva::cli
