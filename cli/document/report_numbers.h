// Numbers of the calculation report, to the digits the text report prints
// them: fixed decimals as its F fields, four significant digits as its
// exponent fields (E16.4). Those are written out positionally from 0.001 to
// below 10,000,000 (0.1234E+03 is 123.4), else as 1.234E-04. Rounding is the
// text report's own, so the digits agree with it.
#pragma once

#include <string>

#include "model/limits.h"

namespace korva::doc {

std::string Fixed(real value, int decimals);
std::string FourDigits(real value);

} // namespace korva::doc
