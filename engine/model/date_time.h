// The date and time that a run prints; the caller supplies the clock, so a
// run can be repeated with a fixed time.
#pragma once

#include <functional>

namespace korva {

struct DateTime {
  int year = 0, month = 0, day = 0; // month 1..12
  int hour = 0, minute = 0, second = 0;
};

using Clock = std::function<DateTime()>;

} // namespace korva
