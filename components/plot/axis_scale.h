// Axis ranges and ticks. The full range of an axis holds every point and 0,
// widened outward to a multiple of its AxisStep. Ticks step from 0 in minor
// steps of a fifth of the major step; every fifth tick is a major one with a
// grid line and a label. Comparisons with whole steps allow a relative 1e-9,
// so that 0.07 at a step of 0.01 is not pushed a step out.
#pragma once

#include <optional>

#include "graph_plot.h"

namespace korva::plot {

struct AxisRange {
  real min = 0;
  real max = 0;
  bool operator==(const AxisRange&) const = default;
};

struct AxisRanges {
  AxisRange x, y;
  bool operator==(const AxisRanges&) const = default;
};

// 10 to the power of the decade of r, divided by 10 when r's leading digits
// are below 3. Not a number for r <= 0 or non-finite.
real AxisStep(real r);

// The range of values widened outward to whole AxisSteps; a range of one
// value first grows by 0.01 each way. None when the step is 0 or not finite.
std::optional<AxisRange> FullAxisRange(real min, real max);

// Full ranges of a plot from every point of every curve, listed or not.
// None when either axis has no usable step: the plot opens no window.
std::optional<AxisRanges> FullRanges(const TGraphPlot& plot);

struct AxisTicks {
  real major = 0; // step between labels
  real minor = 0; // step between tick marks: a fifth of the major one
  long long kmin = 0; // first tick index, at kmin * minor (0 or below)
  long long kmax = 0; // last tick index (0 or above)
  bool empty() const { return kmin == kmax; }
  static bool isMajor(long long k) { return k % 5 == 0; }
};

// Ticks of an axis range shared by `slots` label slots. Empty when slots is
// not positive, the range is empty or not finite.
AxisTicks ChooseTicks(AxisRange range, int slots);

} // namespace korva::plot
