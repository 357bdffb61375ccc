// The tip load-movement (Q-w) curve: ten points from the end bearing Qp
// (lb / kN) of the load-transfer method at the pile tip.
#pragma once

#include "model/profile.h"
#include "settlement/transfer_curve.h"
#include "settlement/transfer_pile.h"

namespace korva {

// API RP 2A: movements in proportion to od (in / m), Qp from 0.1 od on.
// Reese/Skempton/Mosher, at fixed movements: in sand Q = Qp (w / wc)^a with
// wc = 0.05 od and a by phi (degrees; not capped at Qp); in clay
// Q = 0.5 Qp sqrt(w / (0.01 od)), at most Qp. Without a positive od the
// movements have no scale and the curve gives Qp at any tip movement (the
// caller notes the missing diameter).
TransferCurve QwCurve(TransferFamily family, real qp, real od, SoilKind tipSoil, real phi_deg,
                      const WorkingUnits& units);

// The soil at the tip: that of the first profile point not above the tip
// depth (ft / m), or of the last point when none is that deep.
SoilKind tipSoilKind(const Profile& profile, real tipDepth);

} // namespace korva
