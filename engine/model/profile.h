// The computation profile of one analysis: the soil points after the
// thin-layer adjustment, the segments with their interpolated properties,
// the effective vertical stress at the segment nodes (plain and limited at
// the critical depth) and the penetration rows.
#pragma once

#include <array>

#include "model/limits.h"
#include "model/project_input.h"

namespace korva {

// One computation segment, from top to bottom = top + INC.
struct Segment {
  real top = 0, bottom = 0, length = 0; // ft / m
  int soilType = 0;                      // of the point above, not interpolated
  // Interpolated at mid-depth; units as in SoilPoint, except fUser and qUser
  // (ksf, English values scaled by the tension reduction) and phi and su,
  // which computeStresses may derive.
  real k = 0, gammaEff = 0, phi = 0, nq = 0, fMax = 0, qMax = 0, su = 0, suRemolded = 0;
  real nSpt = 0, plasticityIndex = 0, qc = 0, fUser = 0, qUser = 0;
  real lrfdFriction = 0, lrfdBearing = 0;
};

struct Profile {
  int nPoints = 0;
  std::array<SoilPoint, kMaxSoilPoints + 1> point{}; // 1..nPoints, adjusted depths

  int nSegments = 0; // NSEG
  // When buildProfile returns 1: the count that could not be held (NSEG, or
  // NP when the rows of the pile need more), kept as a real so that any count
  // fits; the driver prints it in its stop message.
  real excessSegmentCount = 0;
  // 1..NSEG; segment NSEG+1 has no values of its own (all zero) but its top
  // is the profile's bottom, so that a lookup one past the last segment is safe.
  std::array<Segment, kMaxSegments + 2> seg{};

  // Node 2k-1 is the top of segment k, node 2k its bottom; 1..2*NSEG+1. The
  // stresses of those nodes and the depths of the rows 1..NP+1 are set before
  // anything reads them; the places past them are neither read nor cleared.
  std::array<real, kMaxNodes + 2> sigmaV;  // effective vertical stress, ksf / kPa
  std::array<real, kMaxNodes + 2> sigmaVc; // the same, limited at the critical depth

  int np = 0; // NP: rows 1..NP+1, row i at depth (i-1)*INC
  std::array<real, kMaxRows + 2> rowDepth;

  // Critical depth Zc for sand, ft / m; none when no limit applies. With the
  // critical depth by density it is the Zc of the deepest sand segment, the
  // one the limited stresses start from.
  bool hasCriticalDepth = false;
  real criticalDepth = 0;

  // Degrees added to every sand friction angle (a run option); the angles
  // read from blow counts take it when they are derived.
  real phiShift = 0;
};

} // namespace korva
