// Tomlinson's adhesion factor for piles driven into clay, read off the FHWA
// design curves for three soil situations.
#pragma once

#include "model/limits.h"

namespace korva {

enum class TomlinsonCase : int {
  sandOverStiffClay = 1, // sands or sandy gravels overlying stiff clay
  softOverStiffClay = 2, // soft clays or silts overlying stiff clay
  stiffClay = 3,         // stiff clay without different overlying strata
};

// The situation of a clay judged by the soil just above it: its soil type
// and its undrained shear strength in ksf.
TomlinsonCase tomlinsonCaseBelow(int soilTypeAbove, real suAboveKsf);

// Adhesion factor alpha by the situation, the penetration ratio D/b and the
// undrained shear strength in ksf.
real tomlinsonAlpha(TomlinsonCase situation, real penetrationRatio, real suKsf);

} // namespace korva
