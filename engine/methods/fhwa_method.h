// The FHWA driven-pile procedure: Nordlund in sand, Tomlinson in clay. What
// its routine, its adhesion chart and its sand end bearing share.
#pragma once

#include "model/run_state.h"

namespace korva {

// The FHWA design charts are read in ksf; SI stresses convert with this.
inline constexpr real kKilopascalsPerKsf = 47.88;

// Penetration ratio D/b of the charts: the total pile length over the
// outside (or equivalent) diameter, whatever the current penetration.
real fhwaPenetrationRatio(const ProjectInput& in);

// Volume of soil displaced per unit length of pile (ft3/ft) for the sand
// segment k, by the pile's section, its tip area and the plug state that
// the preliminary run of the chain left for the lambda method's row k.
real displacedVolume(const RunState& s, int k);

// Outside perimeter (ft / m) at depth d: a tapered pile narrows by
// 2 tan(taper) per unit of depth from its head diameter.
real fhwaPerimeterAt(const ProjectInput& in, real d);

} // namespace korva
