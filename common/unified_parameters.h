// The two parameters of the Unified CPT-based method that a project may
// give (record 19 of the project data file): the defaults that a project
// without the record takes, and the ranges that the input checks accept.
#pragma once

namespace korva {

// Interface friction angle delta_f of the sand rule, degrees. Lehane et al.
// (2020) calibrated the method with 29 degrees where no interface shear test
// gives another value.
inline constexpr long double kUnifiedInterfaceAngleDefaultDeg = 29;
inline constexpr long double kUnifiedInterfaceAngleLeastDeg = 15;
inline constexpr long double kUnifiedInterfaceAngleMostDeg = 40;

// Clay factor Fst of the clay rule (Lehane et al. 2022): 1 unless site
// experience gives another.
inline constexpr long double kUnifiedClayFactorDefault = 1;
inline constexpr long double kUnifiedClayFactorLeast = 0.2L;
inline constexpr long double kUnifiedClayFactorMost = 1.5L;

// Whether record 19 carries anything: a project without it, or with it at
// the defaults and the method off, saves without the record.
inline bool unifiedRecordNeeded(int flag, long double interfaceAngleDeg, long double clayFactor) {
  return flag == 1 || interfaceAngleDeg != kUnifiedInterfaceAngleDefaultDeg || clayFactor != kUnifiedClayFactorDefault;
}

} // namespace korva
