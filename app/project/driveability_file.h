// The driveability input file (.gwi) for the outside wave-equation program:
// the pile and the resistance profile inside that program's fixed template.
#pragma once

#include <string>

#include "app/project/resistance_profile.h"

namespace korva {

struct TDriveabilityPile {
  std::string title;
  int unitSystem = 1;             // 1 English, 2 SI
  int pileType = 1;               // 1 .. 7
  long double area = 0;           // in2 / cm2
  long double elasticModulus = 0; // lb/in2 / kPa
  long double perimeter = 0;      // ft / m
};

// The whole file, lines ended by CR LF. The pile length is the depth of the
// profile's last point (0 without a profile).
std::string DriveabilityFileText(const TDriveabilityPile& pile, const TResistanceProfile& profile);

// Area of a circular section as the wave-equation program takes it:
// 0.7854 (OD^2 - ID^2), in in2 from inches or in cm2 from millimetres.
long double CircularDriveabilityArea(int unitSystem, long double outsideDiameter, long double insideDiameter);

} // namespace korva
