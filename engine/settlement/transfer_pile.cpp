/*
 * Builds the pile in working units from the project input: diameters become inches or metres,
 * lengths are scaled into inches or metres, and the load-transfer method code picks the curve
 * family.
 */
#include "settlement/transfer_pile.h"

namespace korva {

TransferFamily transferFamilyFor(int loadTransferMethod) {
  constexpr int kUsace = 2;
  return loadTransferMethod == kUsace ? TransferFamily::ReeseSkemptonMosher : TransferFamily::ApiRp2a;
}

TransferPile makeTransferPile(const ProjectInput& input) {
  TransferPile pile;
  pile.units.english = input.english();
  pile.family = transferFamilyFor(input.loadTransferMethod);
  // English diameters are already inches; SI ones arrive in millimetres.
  const real perDiameter = input.english() ? 1.0 : kMillimetresPerMetre;
  pile.od = input.outsideDiameter / perDiameter;
  pile.id = input.insideDiameter / perDiameter;
  pile.length = input.totalLength * pile.units.perInputLength();
  pile.stickup = input.stickupLength * pile.units.perInputLength();
  // A stickup within the depth tolerance counts as none, so a tiny rounding residue does not mark
  // one.
  pile.hasStickup = input.stickupLength > kDepthTolerance;
  pile.modulus = input.elasticModulus;
  return pile;
}

} // namespace korva
