// The maximum unit side friction that a t-z curve carries, read off the
// slope of the cumulative skin friction of the capacity profile.
#pragma once

#include <optional>

#include "settlement/capacity_profile.h"
#include "settlement/transfer_pile.h"

namespace korva {

// At a depth below the ground surface in in / m (English inches are looked
// up in feet), in psi / kPa: the slope dS/dz of the capacity profile (kip/ft
// or kN/m) spread over the shaft perimeter pi * od. The slope is a central
// difference inside the profile, a forward one where no friction has built
// up yet above, and the last interval's at and below the last row; a row
// spacing of zero takes the interval above. Empty when the profile gives no
// slope there (fewer than two rows, or no spacing above a zero one); 0 for
// a pile without a positive diameter (the section notes that).
std::optional<real> UnitSideFriction(const CapacityProfile& capacity, const TransferPile& pile, real depth);

} // namespace korva
