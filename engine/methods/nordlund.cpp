// The Nordlund design charts as data, read by the chart interpolator.
#include "methods/nordlund.h"

#include <algorithm>
#include <cmath>

#include "methods/chart.h"
#include "methods/pile_types.h"
#include "model/constants.h"

namespace korva {
namespace {

// delta/phi against the displaced volume V (ft3/ft), one curve per pile type
// code, from the steel pipe (1) to the tapered monotube (7).
constexpr std::array<real, 13> kVolume{0.08, 0.1, 0.2, 0.3, 0.4, 0.52, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.9};
constexpr std::array<std::array<real, 13>, kLastPileType> kDeltaOverPhi{{
    {0.342, 0.342, 0.342, 0.342, 0.41, 0.476, 0.516, 0.593, 0.652, 0.697, 0.733, 0.763, 0.798},
    {0.404, 0.404, 0.404, 0.404, 0.466, 0.527, 0.562, 0.637, 0.693, 0.734, 0.766, 0.793, 0.825},
    {0.466, 0.466, 0.466, 0.466, 0.525, 0.59, 0.63, 0.708, 0.767, 0.813, 0.848, 0.877, 0.914},
    {0.571, 0.571, 0.571, 0.571, 0.637, 0.699, 0.736, 0.814, 0.873, 0.917, 0.953, 0.985, 1.024},
    {0.801, 0.801, 0.801, 0.801, 0.845, 0.895, 0.925, 0.994, 1.053, 1.11, 1.159, 1.207, 1.27},
    {0.727, 0.747, 0.827, 0.8875, 0.933, 0.972, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98},
    {0.643, 0.643, 0.643, 0.643, 0.696, 0.757, 0.792, 0.86, 0.916, 0.958, 0.994, 1.024, 1.062},
}};

// CF against phi (degrees), one curve per delta/phi.
constexpr CurveFamily<7, 9> kCorrectionFactor{
    {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4},
    {14, 18, 22, 26, 30, 34, 38, 42, 45},
    {{{0.83, 0.77, 0.71, 0.64, 0.58, 0.5, 0.42, 0.32, 0.24},
      {0.9, 0.85, 0.8, 0.74, 0.69, 0.63, 0.56, 0.49, 0.43},
      {0.95, 0.92, 0.89, 0.85, 0.82, 0.77, 0.72, 0.66, 0.62},
      {0.99, 0.98, 0.97, 0.95, 0.94, 0.92, 0.9, 0.87, 0.84},
      {1, 1, 1, 1, 1, 1, 1, 1, 1},
      {1.01, 1.02, 1.02, 1.02, 1.03, 1.05, 1.07, 1.09, 1.12},
      {1.02, 1.03, 1.03, 1.04, 1.06, 1.08, 1.1, 1.13, 1.16}}}};

// K_delta against the taper angle (degrees), one curve per displaced volume
// V = 0.1, 1 and 10 ft3/ft (linear in V between them), one chart per phi.
constexpr std::array<real, 3> kChartVolumes{0.1, 1.0, 10};

constexpr CurveFamily<3, 14> kKDeltaPhi25{
    kChartVolumes,
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 1.9},
    {{{0.7, 0.739, 0.817, 0.922, 1.042, 1.194, 1.4, 1.808, 2.322, 2.917, 3.383, 3.733, 3.986, 4.072},
      {0.85, 0.902, 0.992, 1.085, 1.206, 1.353, 1.536, 1.886, 2.337, 2.917, 3.383, 3.733, 3.986, 4.072},
      {1.0, 1.05, 1.136, 1.237, 1.349, 1.478, 1.646, 1.944, 2.316, 2.917, 3.383, 3.733, 3.986, 4.072}}}};

constexpr CurveFamily<3, 14> kKDeltaPhi30{
    kChartVolumes,
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 1.9},
    {{{0.85, 1.043, 1.26, 1.551, 2.017, 2.56, 3.18, 4.332, 5.36, 5.934, 6.244, 6.399, 6.487, 6.494},
      {1.15, 1.408, 1.629, 1.958, 2.435, 2.928, 3.444, 4.421, 5.36, 5.934, 6.244, 6.399, 6.487, 6.494},
      {1.45, 1.745, 1.978, 2.339, 2.746, 3.18, 3.638, 4.499, 5.36, 5.934, 6.244, 6.399, 6.487, 6.494}}}};

constexpr CurveFamily<3, 13> kKDeltaPhi35{
    kChartVolumes,
    {0, 0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.75, 0.88, 1.0, 1.11, 2.0},
    {{{1.15, 1.47, 2.0, 2.32, 2.9, 4.18, 5.42, 6.81, 8.55, 9.75, 10.18, 10.34, 10.34},
      {1.75, 2.01, 2.59, 2.98, 3.56, 4.66, 5.65, 6.85, 8.55, 9.75, 10.18, 10.34, 10.34},
      {2.35, 2.76, 3.37, 3.72, 4.26, 5.19, 6.08, 7.12, 8.55, 9.75, 10.18, 10.34, 10.34}}}};

constexpr CurveFamily<3, 10> kKDeltaPhi40{
    kChartVolumes,
    {0, 0.1, 0.15, 0.22, 0.3, 0.4, 0.43, 0.5, 0.56, 2.0},
    {{{1.7, 5.12, 7.36, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54},
      {3.0, 6.352, 8.0, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54},
      {4.3, 7.04, 8.48, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54}}}};

// The friction angles of the four K_delta charts, and each chart read at (V, omega).
constexpr std::array<real, 4> kChartPhi{25, 30, 35, 40};

real kDeltaOnChart(std::size_t chart, real volume, real taperDeg) {
  switch (chart) {
    case 0: return interpolate(kKDeltaPhi25, volume, taperDeg);
    case 1: return interpolate(kKDeltaPhi30, volume, taperDeg);
    case 2: return interpolate(kKDeltaPhi35, volume, taperDeg);
    default: return interpolate(kKDeltaPhi40, volume, taperDeg);
  }
}

} // namespace

real nordlundDeltaOverPhi(int pileType, real volume) {
  const int code = std::clamp(pileType, kFirstPileType, kLastPileType);
  const auto& curve = kDeltaOverPhi[static_cast<std::size_t>(code - kFirstPileType)];
  return interpolate(kVolume, curve, volume);
}

real nordlundCorrectionFactor(real deltaOverPhi, real phiDeg) {
  return interpolate(kCorrectionFactor, deltaOverPhi, phiDeg);
}

// Below the first chart's phi that chart, above the last the last; between
// two charts linear in phi.
real nordlundKDelta(real phiDeg, real taperDeg, real volume) {
  if (phiDeg < kChartPhi.front()) return kDeltaOnChart(0, volume, taperDeg);
  std::size_t upper = 1;
  while (upper < kChartPhi.size() && kChartPhi[upper] <= phiDeg) ++upper;
  if (upper == kChartPhi.size()) return kDeltaOnChart(upper - 1, volume, taperDeg);
  return linearBetween(kChartPhi[upper - 1], kDeltaOnChart(upper - 1, volume, taperDeg), kChartPhi[upper],
                       kDeltaOnChart(upper, volume, taperDeg), phiDeg);
}

real nordlundUnitFriction(real kDelta, real correctionFactor, real sigmaV, real deltaDeg, real taperDeg) {
  return kDelta * correctionFactor * sigmaV * std::sin((deltaDeg + taperDeg) / kDegreePerRad) /
         std::cos(taperDeg / kDegreePerRad);
}

} // namespace korva
