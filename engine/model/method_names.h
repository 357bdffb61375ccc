// Names of the capacity methods by method code, for summaries and data files.
#pragma once

#include <string_view>

#include "model/method_numbers.h"

namespace korva {

struct MethodName {
  std::string_view code; // short, lower case: file names and keys
  std::string_view name; // for people
};

inline constexpr MethodName kMethodNames[kMethodCodes + 1] = {
    {"", ""},
    {"fhwa", "FHWA"},
    {"usace", "USACE"},
    {"lambda", "Revised Lambda"},
    {"api", "API RP-2A"},
    {"general", "General (user values)"},
    {"ngi", "NGI"},
    {"icp", "ICP/MTD"},
    {"fugro", "Fugro"},
    {"uwa", "UWA"},
    {"unified", "Unified (CPT)"},
};

inline const MethodName& methodName(int code) { return kMethodNames[code >= 1 && code <= kMethodCodes ? code : 0]; }

} // namespace korva
