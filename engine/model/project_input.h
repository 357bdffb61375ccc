// The project as the engine reads it from the project data file (.kv6d),
// after the unit conversions made on reading.
#pragma once

#include <array>
#include <string>

#include "common/unified_parameters.h"
#include "model/limits.h"

namespace korva {

// One soil data point: the top or bottom row of a layer. Properties vary
// linearly between consecutive points.
struct SoilPoint {
  real depth = 0;            // ft / m below the ground surface
  int soilType = 0;          // 1 sand; any other value clay
  real k = 0;                // coefficient of lateral earth pressure (sand)
  real gammaEff = 0;         // effective unit weight, pcf / kN/m3
  real phi = 0;              // friction angle, degrees (0: from the blow count)
  real nq = 0;               // bearing capacity factor Nq (sand)
  real fMax = 0;             // maximum unit skin friction, ksf / kPa
  real qMax = 0;             // maximum unit end bearing, ksf / kPa
  real su = 0;               // undrained shear strength, ksf / kPa (0: from qc)
  real suRemolded = 0;       // remolded shear strength, ksf / kPa
  real nSpt = 0;             // SPT blow count (sand); yield stress ratio (clay)
  real plasticityIndex = 0;  // %, clay
  real qc = 0;               // cone tip resistance, psf / kPa as entered
  real fUser = 0;            // user unit skin friction, psf / kPa as entered
  real qUser = 0;            // user unit end bearing, psf / kPa as entered
  real lrfdFriction = 1;     // resistance factor on side friction
  real lrfdBearing = 1;      // resistance factor on end bearing
  bool unlimitedFriction = false; // fMax was 0 in the file and became kNoLimit
  bool unlimitedBearing = false;  // qMax was 0 in the file and became kNoLimit
};

struct ProjectInput {
  // Records 1 to 3, at most 72 characters each.
  std::string title, designer, jobNumber;

  // Record 4.
  int unitSystem = 0;     // 1 English, any other value SI
  int printIncrement = 0; // print every n-th penetration row
  int nSoilPoints = 0;

  // Record 5. Diameters in in / mm; tip area in ft2 / m2 after reading.
  real perimeterNc = 0;        // 0 for a circular pile
  real tipAreaEntered = 0;     // tip area as in the file (in2 / m2)
  real tipAreaNc = 0;          // tip area in ft2 / m2
  real outsideDiameterEntered = 0; // outside diameter as in the file
  real insideDiameterEntered = 0;  // inside diameter as in the file
  real outsideDiameter = 0;    // equivalent diameter for a noncircular pile
  real insideDiameter = 0;     // 0 for a noncircular pile
  real elasticModulus = 0;     // psi / kPa
  real totalLength = 0;        // TL, ft / m
  real stickupLength = 0;      // PSL, ft / m

  // Record 6.
  real enhancedLength = 0;          // lower end section length, ft / m
  real enhancedInsideDiameter = 0;  // in / mm
  bool endSectionGiven = false;     // else the whole pile is the end section

  // Record 7.
  real zeroFrictionLength = 0;
  real increment = 0;          // INC, segment length and row spacing
  int pileType = 0;            // 1..7
  real taperAngle = 0;         // degrees
  int loadTransferMethod = 0;  // 1..9
  int offshore = 0;            // 1 runs the CPT-based offshore methods
  int useReducedValues = 0;    // 1: factored skin friction to the load-transfer curves

  // By method code: record 8 (FHWA, USACE, Lambda, API, user, NGI, ICP/MTD,
  // Fugro, UWA), then the Unified method's flag of record 19.
  std::array<int, kCapacityMethods> methodFlags{};

  // Record 9.
  real profileBottom = 0;
  real constantArea = 0;       // in2 / m2 as entered

  // Record 10, points 0 .. nSoilPoints-1.
  std::array<SoilPoint, kMaxSoilPoints> soil{};

  // Records 11 to 13.
  int extraTzSwitch = 0;
  int nExtraTzDepths = 0;
  std::array<real, kMaxExtraTzDepths> extraTzDepths{};

  // Record 14.
  int loadType = 0;            // 1 tension, otherwise compression
  real tensionReduction = 1;

  // Record 15.
  int clayDrainage = 0;        // 1 drained, 0 undrained
  int plugOption = 0;          // 0 computed, 1 plugged, 2 unplugged

  // Records 16 and 17.
  int nSectionRows = 0;
  int sectionOption = 0;       // 0 from the section, 1 constant area, 2 table
  std::array<real, kMaxSectionRows> sectionDistance{};
  std::array<real, kMaxSectionRows> sectionArea{};

  // Record 18.
  int criticalDepthOption = 0; // 0 by density, 1 at 3.5 ksf, 2 user depth
  real criticalDepthUser = 0;

  // Record 19, optional: the Unified method's flag (in methodFlags) and
  // parameters.
  real unifiedInterfaceAngle = kUnifiedInterfaceAngleDefaultDeg; // delta_f of sand, degrees
  real unifiedClayFactor = kUnifiedClayFactorDefault;            // Fst

  bool english() const { return unitSystem == 1; }
  bool methodSelected(int flag) const { return methodFlags[flag - 1] == 1; }
};

} // namespace korva
