// Small piles, soil profiles and capacity profiles for the load-transfer tests.
#pragma once

#include <functional>
#include <initializer_list>

#include "methods/profile.h"
#include "model/project_input.h"
#include "settlement/capacity_profile.h"

namespace korva::test {

struct SoilRow {
  real depth; // ft / m
  int soilType;
  real phi_deg;
};

inline Profile soilProfile(std::initializer_list<SoilRow> rows) {
  Profile profile;
  for (const SoilRow& row : rows) {
    SoilPoint& point = profile.point[++profile.nPoints];
    point.depth = row.depth;
    point.soilType = row.soilType;
    point.phi = row.phi_deg;
  }
  return profile;
}

// rows penetration rows at depths 0, spacing, 2 spacing, ... with the given
// cumulative skin friction (kip / kN) of the depth, and tip at the last row.
inline CapacityProfile capacityProfile(int rows, real spacing, const std::function<real(real)>& friction,
                                       real tip) {
  CapacityProfile capacity;
  capacity.rows = rows;
  for (int i = 1; i <= rows; ++i) {
    capacity.depth[i] = (i - 1) * spacing;
    capacity.skinFriction[i] = friction(capacity.depth[i]);
  }
  capacity.tipResistance[rows] = tip;
  return capacity;
}

// The hand-worked pile: English, API RP 2A curves, a closed 12 in pile
// driven 10 ft into uniform clay, no stick-up, A = 100 in2, E = 30e6 psi
// (AE = 3e9 lb), every tenth row printed.
inline ProjectInput handPile() {
  ProjectInput input;
  input.unitSystem = 1;
  input.loadTransferMethod = 4;
  input.outsideDiameter = 12;
  input.totalLength = 10;
  input.elasticModulus = 30e6;
  input.constantArea = 100;
  input.sectionOption = 1;
  input.printIncrement = 10;
  return input;
}

inline Profile uniformClay() { return soilProfile({{0, 2, 0}, {20, 2, 0}}); }

// 2 kip/ft of side friction over rows 0..10 ft, 50 kips at the tip.
inline CapacityProfile handCapacity() {
  return capacityProfile(11, 1.0, [](real d) { return 2 * d; }, 50);
}

} // namespace korva::test
