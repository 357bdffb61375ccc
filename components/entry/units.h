// Units of measure. A field or column carries a dimension string such as
// "F/L2^2" (force per length squared) instead of unit names; its tokens stand
// for the units of the project's unit system.
//
// Dimension tokens, with the number of English units in one SI unit:
//   F, F0 lbs/kN; F1 kips/kN; F2 tons/kN; F4 lb-sec2/in/Mg; F5 sec; F6 slug/Mg;
//   L, L0 in/m; L1 in/mm; L2 ft/m; L3 rad. There is no F3.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korva {

// Unit system codes: the project's two, and the edit control's "as written".
inline constexpr int kEnglishUnits = 1;
inline constexpr int kSIUnits = 2;
inline constexpr int kDimensionUnits = 3;

struct UnitToken {
  std::string_view token;    // "F1", "L2", ...
  std::string_view english;  // symbol in English units
  std::string_view si;       // symbol in SI units
  long double englishPerSI;  // English units in one SI unit
};

inline constexpr std::array<UnitToken, 10> kUnitTokens{{
    {"F", "lbs", "kN", 224.8089237L},
    {"F1", "kips", "kN", 0.2248089237L},
    {"F2", "tons", "kN", 0.1124044745L},
    {"F4", "lb-sec2/in", "Mg", 5.7101483L},
    {"F5", "sec", "sec", 1.0L},
    {"F6", "slug", "Mg", 68.364249L},
    {"L", "in", "m", 39.37007874L},
    {"L1", "in", "mm", 0.03937007874L},
    {"L2", "ft", "m", 3.280839895L},
    {"L3", "rad", "rad", 1.0L},
}};

// The symbol of a token ("F", "F0" ... "L3") in system 1 (English) or 2 (SI);
// any other system, or a token not in the table, gives the token unchanged.
std::string_view UnitSymbol(std::string_view token, int system);

// (force factor)^(force exponent) x (length factor)^(length exponent) of one
// side of a dimension string: an optional force term "F"[digit]["^"digit],
// one separator character, an optional length term "L"[digit]["^"digit].
// A term without its token digit ("L^2") takes the exponent after "^".
long double UnitFactor(std::string_view side);

// The factor by which a value in fromSystem is multiplied to express it in
// toSystem (1 for any pair other than English and SI).
long double ConversionFactor(int fromSystem, int toSystem, std::string_view dimension);

// A grid column heading: every token replaced by its symbol ("F/L2^2" gives
// "lbs/ft^2" or "kN/m^2").
std::string UnitLabel(std::string_view dimension, int system);

// The numeric edit control's units: at most one kind of force token and one
// kind of length token replaced (the first of F6, F5, F4, F2, F1 found, else
// every F; the first of L2, L1, L3 found, else every L). System 3 shows the
// dimension string unchanged.
std::string EditLabel(std::string_view dimension, int system);

} // namespace korva
