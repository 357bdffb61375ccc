// The Unified CPT-based method for driven piles: sand after Lehane et al.
// (2020), "A new 'Unified' CPT-based axial pile capacity design method for
// driven piles in sand", 4th ISFOG; clay after Lehane et al. (2022),
// "CPT-based axial capacity design method for driven piles in clay", J.
// Geotech. Geoenviron. Eng. 148(9). The kernels take the papers' symbols in
// one consistent set of units: lengths D, Di, D*, h and dCPT in in / mm,
// stresses qc, sigma'v and the results in ksf / kPa.
#pragma once

#include "methods/offshore_terms.h"

namespace korva {

// The pile as the Unified rules see it.
struct UnifiedPile {
  real diameter = 0;      // D
  real innerDiameter = 0; // Di at the tip, 0 for a closed-ended pile
  real coneDiameter = 0;  // dCPT of the cone, 35.7 mm (1.4055 in)
  real areaRatio = 1;     // Are
  real shaftDiameter = 0; // D* = sqrt(D^2 - Di^2), the clay rule's diameter
  bool tension = false;
  real tanInterfaceAngle = 0; // tan(delta_f) of the sand rule
  real clayFactor = 1;        // Fst
};
UnifiedPile unifiedPile(const ProjectInput& in);

// Effective area ratio (2020): Are = 1 - PLR (Di/D)^2 with the plug length
// ratio PLR = tanh(0.3 sqrt(Di/dCPT)); Di = 0 gives 1, a closed-ended pile.
real unifiedAreaRatio(real D, real Di, real dCpt);

// Sand (2020), at a node:
//   sigma'rc  = (qc/44) Are^0.3 max(1, h/D)^-0.4
//   dsigma'rd = (qc/10) (qc/sigma'v)^-0.33 (dCPT/D), nil where qc or sigma'v is not above 0
//   tau_f     = (ft/fc) (sigma'rc + dsigma'rd) tan(delta_f), ft/fc = 1 in compression, 0.75 in tension
struct UnifiedSandShear {
  real radialStress = 0; // sigma'rc
  real dilation = 0;     // dsigma'rd
  real shear = 0;        // tau_f
};
UnifiedSandShear unifiedSandShear(real qc, real sigmaV, real h, const UnifiedPile& pile);

// Clay (2022), compression and tension alike, qt taken as the cone
// resistance qc: tau_f = 0.07 Fst qt max(1, h/D*)^-0.25.
real unifiedClayShear(real qt, real h, const UnifiedPile& pile);

// Unit end bearing qb0.1 of the gross base area from the averaged cone
// resistance qp: sand (0.12 + 0.38 Are) qp (2020); clay (0.2 + 0.6 Are) qp (2022).
real unifiedSandEndBearing(real qp, real areaRatio);
real unifiedClayEndBearing(real qp, real areaRatio);

} // namespace korva
