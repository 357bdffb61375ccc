// What every field file read gives, or its reader is at fault: at most the
// points the analysis holds, finite, at depths that increase.
#pragma once

#include <cmath>
#include <cstdlib>

#include "app/project/field_sounding.h"
#include "app/project/word_reader.h"
#include "common/limits.h"

namespace korva::fuzz {

// The sounding as the project's points (unit system 1 or 2), checked; a
// reading error is a fine answer.
inline void CheckConePoints(const TFieldSounding& sounding, int unitSystem) {
  try {
    const TConeImport cone = ConePointsOfSounding(sounding, unitSystem);
    if (cone.points.size() < 2 || cone.points.size() > static_cast<std::size_t>(kMaxConePoints)) std::abort();
    for (std::size_t i = 0; i < cone.points.size(); ++i) {
      if (!std::isfinite(cone.points[i].depth) || !std::isfinite(cone.points[i].qc)) std::abort();
      if (i > 0 && !(cone.points[i].depth > cone.points[i - 1].depth)) std::abort();
    }
  } catch (const EInOutError&) {
  }
}

} // namespace korva::fuzz
