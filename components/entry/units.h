// Units of measure. A field or column carries a dimension string such as
// "F/L2^2" (force per length squared) instead of unit names; its tokens stand
// for the units of the project's unit system.
//
// Dimension tokens, with their English and SI units:
//   F, F0 lbs/kN; F1 kips/kN; F2 tons/kN; F4 lb-sec2/in/Mg; F5 sec; F6 slug/Mg;
//   L, L0 in/m; L1 in/mm; L2 ft/m; L3 rad. There is no F3.
// The factors are the exact definitions (1 in = 25.4 mm, 1 ft = 0.3048 m,
// 1 lbf = 4.4482216152605 N) and what follows from them, so that 24 in is
// 609.6 mm and a value converted there and back is the value again.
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
  long double siPerEnglish;  // SI units in one English unit
};

inline constexpr long double kNewtonsPerPoundForce = 4.4482216152605L;
inline constexpr long double kMetresPerInch = 0.0254L;
inline constexpr long double kMillimetresPerInch = 25.4L;
inline constexpr long double kMetresPerFoot = 0.3048L;
inline constexpr long double kPoundsPerShortTon = 2000;

inline constexpr std::array<UnitToken, 10> kUnitTokens{{
    {"F", "lbs", "kN", kNewtonsPerPoundForce / 1000},
    {"F1", "kips", "kN", kNewtonsPerPoundForce},
    {"F2", "tons", "kN", kNewtonsPerPoundForce * kPoundsPerShortTon / 1000},
    // A mass in lbf s^2/in and in slug (lbf s^2/ft) as kN s^2/m, that is Mg.
    {"F4", "lb-sec2/in", "Mg", kNewtonsPerPoundForce / 1000 / kMetresPerInch},
    {"F5", "sec", "sec", 1.0L},
    {"F6", "slug", "Mg", kNewtonsPerPoundForce / 1000 / kMetresPerFoot},
    {"L", "in", "m", kMetresPerInch},
    {"L1", "in", "mm", kMillimetresPerInch},
    {"L2", "ft", "m", kMetresPerFoot},
    {"L3", "rad", "rad", 1.0L},
}};

// The symbol of a token ("F", "F0" ... "L3") in system 1 (English) or 2 (SI);
// any other system, or a token not in the table, gives the token unchanged.
std::string_view UnitSymbol(std::string_view token, int system);

// The SI units in one English unit of one side of a dimension string:
// (force factor)^(force exponent) x (length factor)^(length exponent), the
// side being an optional force term "F"[digit]["^"digit], one separator
// character, an optional length term "L"[digit]["^"digit]. A term without
// its token digit ("L^2") takes the exponent after "^".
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
