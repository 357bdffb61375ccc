// Numeric constants of the engine, each defined once. The analysis keeps the
// short forms of pi that its formulas were calibrated with.
#pragma once

#include "model/limits.h"

namespace korva {

inline constexpr real kPi4 = 3.1416;        // pi of perimeter-to-diameter and curve formulas
inline constexpr real kPi5 = 3.14159;       // pi of perimeters and plug friction
inline constexpr real kQuarterPi = 0.785398; // pi/4 of tip and wall areas
inline constexpr real kRadPerDegree = 0.01745;
inline constexpr real kDegreePerRad = 57.2958;
inline constexpr real kInchesPerMetre = 39.37;
inline constexpr real kInchesPerFoot = 12.0;
inline constexpr real kSquareInchesPerSquareFoot = 144.0;
inline constexpr real kMillimetresPerMetre = 1000.0;
inline constexpr real kSquareMillimetresPerSquareMetre = 1.0e6;
inline constexpr real kPoundsPerKip = 1000.0; // also psf per ksf
inline constexpr real kKilopascalsPerPsi = 6.8948;
inline constexpr real kPsfPerKilopascal = 20.89; // the hyperbolic sand t-z curve works in psf

// An entered value below these was not given (cone resistance has its own).
inline constexpr real kNotGivenBelow = 1.0e-10;
inline constexpr real kConeNotGivenBelow = 1.0e-5;

} // namespace korva
