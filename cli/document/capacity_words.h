// Words and digits for the capacity rows of a method, shared by the summary
// and the capacity tables: the heading of the tip column and the plug state.
#pragma once

#include <string>

#include "model/run_result.h"

namespace korva::doc {

// The decimals of the capacity tables: depths F7.2, forces F8.1 and F9.1.
inline constexpr int kDepthDecimals = 2;
inline constexpr int kForceDecimals = 1;

// "End bearing"; "Self weight" under tension loading, for every method but
// the general one, which keeps its own end bearing.
std::string TipHeading(int methodCode, bool tension);

// "plugged" or "unplugged" (the tip resistance is controlled by the
// friction of the soil plug inside an open-ended pipe); empty for the
// general method, which has no plug.
std::string PlugState(int methodCode, const CapacityRow& row);

} // namespace korva::doc
