// Words and digits for the capacity rows of a method, shared by the summary
// and the capacity tables: the decimals and the heading of the tip column.
#pragma once

#include <string>


namespace korva::doc {

// The decimals of the capacity tables: depths F7.2, forces F8.1 and F9.1.
inline constexpr int kDepthDecimals = 2;
inline constexpr int kForceDecimals = 1;

// "End bearing"; "Self weight" under tension loading, for every method but
// the general one, which keeps its own end bearing.
std::string TipHeading(int methodCode, bool tension);

} // namespace korva::doc
