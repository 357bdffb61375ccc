// Conversions that depend on the unit system of the run. Inside the methods
// English runs work in ft, in (diameters), ksf and pcf, SI runs in m, mm
// (diameters), kPa and kN/m3.
#pragma once

#include "model/constants.h"
#include "model/project_input.h"

namespace korva {

// Effective stress under a soil column of the given thickness (ft / m) and
// effective unit weight (pcf / kN/m3), in ksf / kPa: pcf times ft is psf.
inline real columnStress(const ProjectInput& input, real thickness, real gammaEff) {
  const real stress = thickness * gammaEff;
  return input.english() ? stress / kPoundsPerKip : stress;
}

// A stress kept as entered (psf / kPa: cone resistance, user unit values)
// in the engine's stress unit, ksf / kPa.
inline real enteredStress(const ProjectInput& input, real value) {
  return input.english() ? value / kPoundsPerKip : value;
}

// An effective stress in ksf / kPa expressed in psi, the unit of the
// friction-angle chart.
inline real stressInPsi(const ProjectInput& input, real stress) {
  return input.english() ? stress * kPoundsPerKip / kSquareInchesPerSquareFoot
                         : stress / kKilopascalsPerPsi;
}

// A diameter in in / mm used as a length, ft / m.
inline real diameterAsLength(const ProjectInput& input, real diameter) {
  return input.english() ? diameter / kInchesPerFoot : diameter / kMillimetresPerMetre;
}

} // namespace korva
