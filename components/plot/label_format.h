// Numbers as a graph shows them: the general real format with a given number
// of significant digits. Fixed notation while the value has at most that many
// digits before the point and is at least 0.00001 in magnitude, else
// scientific notation with at least two exponent digits; no trailing zeros,
// a sign only when negative: 0.005, 20, 1500, 2.5E05, 1E-06, 0.
#pragma once

#include <string>

#include "graph_plot.h"

namespace korva::plot {

// Axis labels: up to 999,999 plain, then 1E06; the ticks are round
// numbers, so the digits beyond theirs are zeros that are not shown.
inline constexpr int TickLabelDigits = 6;
inline constexpr int ReadoutDigits = 5;   // the pointer read-out
inline constexpr int ShortestDigits = 15; // curve numbers and depths in names

std::string FormatGeneral(real value, int digits);

} // namespace korva::plot
