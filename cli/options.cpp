#include "options.h"

#include <algorithm>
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

// Digits after the decimal point of a number's text; none with an exponent.
std::optional<int> decimals(std::string_view text) {
  if (text.find_first_of("eE") != std::string_view::npos) return std::nullopt;
  const size_t point = text.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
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
    // from + i step, rounded to the decimals of from and step, so that
    // 1:2:0.1 gives the doubles of 1.1, 1.2, ... as the text would.
    const auto places = std::max(decimals(text.substr(0, a)), decimals(text.substr(b + 1)));
    const double scale = places && *places <= 15 ? std::pow(10.0, *places) : 0;
    for (double i = 0; i < count; ++i) {
      const double v = *from + i * *step;
      list.values.push_back(scale > 0 ? std::round(v * scale) / scale : v);
    }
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
