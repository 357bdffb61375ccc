// Method numbers of the capacity chain, and the project's method codes
// (capacity-method flags and load-transfer method), which number them
// differently.
#pragma once

#include "model/limits.h"

namespace korva {

// Method numbers of the chain.
enum MethodNo : int {
  kFhwa = 1, kUsace = 2, kLambda = 3, kApi = 4, kNgi = 5, kIcp = 6, kFugro = 7, kUwa = 8, kUnified = 9
};
inline constexpr int kChainMethods = 9;

// Method codes of the project: flags 1..9 of record 8, the Unified method's
// flag of record 19, and the load-transfer method.
enum MethodCode : int {
  kCodeFhwa = 1, kCodeUsace = 2, kCodeLambda = 3, kCodeApi = 4, kCodeGeneral = 5,
  kCodeNgi = 6, kCodeIcp = 7, kCodeFugro = 8, kCodeUwa = 9, kCodeUnified = 10
};
inline constexpr int kMethodCodes = kCapacityMethods;
static_assert(kCodeUnified == kMethodCodes);

// The code of a chain method: FHWA..API keep their number, the offshore ones shift by one.
inline constexpr int methodCode(int methodNo) { return methodNo <= kApi ? methodNo : methodNo + 1; }

} // namespace korva
