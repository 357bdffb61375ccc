// The general number format of the data-entry fields and the project files:
// the shorter of fixed and exponent notation at a number of significant
// digits, trailing zeros removed, "." as decimal point whatever the locale,
// a sign only when negative: 64, 0.5, 0.00001, 1E-6, 1.5E20.
#pragma once

#include <string>

namespace korva {

// Fixed notation while the integer part fits in the digits and the value is
// at least 0.00001, else exponent notation. A value that is not finite
// throws std::domain_error: nothing non-finite is written.
std::string FormatGeneral(long double value, int significantDigits = 18);

// A numeric field shows a real, and the project file writes it, with at
// most this many significant digits; the value in memory keeps all of its own.
inline constexpr int kFieldDigits = 10;

} // namespace korva
