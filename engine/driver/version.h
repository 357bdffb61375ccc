// The program's version text, printed in the report banner.
#pragma once

namespace korva {

inline constexpr const char* kVersionText = "2014.6.2";

} // namespace korva
