// Reading the options of the commands: counts and lists of values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva::cli {

// A whole number of threads, 1 to 1024; nothing when the text is not one.
std::optional<int> parseJobs(std::string_view text);

// "a,b,c" or "from:to:step" (step positive, from <= to; the values from,
// from + step, ... up to `to` within a millionth of a step). Returns the
// values, or a message saying what is wrong.
struct ValueList {
  std::vector<double> values;
  std::string error;
};
ValueList parseValueList(std::string_view text);

} // namespace korva::cli
