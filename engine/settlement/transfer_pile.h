// The pile as the load-transfer curves and the load-settlement solution see
// it. They work in inch, pound and psi (English) or metre, kN and kPa (SI),
// not in the feet, kips and millimetres of the capacity methods.
#pragma once

#include "model/constants.h"
#include "model/project_input.h"

namespace korva {

// The curve family follows the load-transfer method: USACE (code 2) drives
// the Reese/Skempton/Mosher curves, every other method the API RP 2A curves.
enum class TransferFamily { ApiRp2a, ReeseSkemptonMosher };

TransferFamily transferFamilyFor(int loadTransferMethod);

// Conversions into the working units of the run.
struct WorkingUnits {
  bool english = false;

  // The unit system code: 1 English, 2 SI.
  int unitSystem() const { return english ? 1 : 2; }

  // Working length (in / m) per input length (ft / m).
  real perInputLength() const { return english ? kInchesPerFoot : 1.0; }
  // Working force (lb / kN) per input force (kip / kN).
  real perInputForce() const { return english ? kPoundsPerKip : 1.0; }
  // A movement tabulated in inches, in the working length unit.
  real fromInches(real inches) const { return english ? inches : inches / kInchesPerMetre; }
  // psf per working stress unit (psi / kPa).
  real psfPerStress() const { return english ? kSquareInchesPerSquareFoot : kPsfPerKilopascal; }
};

struct TransferPile {
  WorkingUnits units;
  TransferFamily family = TransferFamily::ApiRp2a;
  real od = 0;              // outside (noncircular: equivalent) diameter, in / m
  real id = 0;              // inside diameter, in / m
  real length = 0;          // TL, the length the elements cover, in / m
  real stickup = 0;         // PSL, in / m
  bool hasStickup = false;  // PSL beyond the depth tolerance
  real modulus = 0;         // E, psi / kPa
};

TransferPile makeTransferPile(const ProjectInput& input);

} // namespace korva
