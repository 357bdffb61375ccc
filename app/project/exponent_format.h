// Exponent notation of the driveability and cone data files: a mantissa with
// a given number of significant digits, "E", a sign and at least a given
// number of exponent digits (1.23E+02, 1.23E+2).
#pragma once

#include <string>

namespace korva {

std::string FormatExponent(long double value, int significantDigits, int minExponentDigits);

} // namespace korva
