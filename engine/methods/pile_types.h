// Pile type codes of the project, on which the methods branch.
#pragma once

namespace korva {

enum PileTypeCode : int {
  kSteelPipePile = 1,       // steel pipe, or the non-tapered portion of a monotube
  kTimberPile = 2,
  kConcretePile = 3,        // precast concrete, circular or not
  kStepTaperPile = 4,       // Raymond step-taper
  kUniformTaperPile = 5,    // Raymond uniform taper
  kHPile = 6,               // H-pile or other steel section
  kTaperedMonotubePile = 7, // tapered portion of a monotube
};
inline constexpr int kFirstPileType = kSteelPipePile;
inline constexpr int kLastPileType = kTaperedMonotubePile;

} // namespace korva
