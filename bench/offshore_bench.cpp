// The offshore methods, each followed by its chain, on the largest profile
// an analysis holds: 500 segments of alternating sand and clay, with the
// sand's qc taken from 1000 cone points.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "methods/chain.h"
#include "methods/offshore_methods.h"
#include "methods/profile.h"
#include "model/run_state.h"

namespace {

using namespace korva;

constexpr int kLayers = 10;
constexpr real kLayerThickness = 5;  // m: ten layers down to 50 m
constexpr real kIncrement = 0.1;     // m: 500 segments
constexpr real kPileLength = 48;     // m: two diameters above the profile's bottom

SoilPoint soilRow(real depth, bool sand) {
  SoilPoint row;
  row.depth = depth;
  row.soilType = sand ? 1 : 2;
  row.gammaEff = sand ? 10 : 8;
  row.fMax = row.qMax = kNoLimit;
  row.lrfdFriction = row.lrfdBearing = 1;
  if (sand) {
    row.k = 0.8;
    row.phi = 33;
    row.nq = 30;
  } else {
    row.su = 40 + 2 * depth;
    row.suRemolded = row.su / 3;
    row.nSpt = 2;          // YSR
    row.plasticityIndex = 30;
    row.qc = 15 * row.su;  // sand leaves qc to the cone data
  }
  return row;
}

// SI, open-ended steel pipe 914 x 864 mm, compression, plug computed.
ProjectInput project() {
  ProjectInput in;
  in.unitSystem = 2;
  in.outsideDiameter = 914;
  in.insideDiameter = in.enhancedInsideDiameter = 864;
  in.totalLength = kPileLength;
  in.enhancedLength = kPileLength - 1.0e-7;
  in.increment = kIncrement;
  in.pileType = 1;
  in.offshore = 1;
  for (int layer = 0; layer < kLayers; ++layer) {
    const bool sand = layer % 2 == 0;
    in.soil[static_cast<size_t>(in.nSoilPoints++)] = soilRow(layer * kLayerThickness, sand);
    in.soil[static_cast<size_t>(in.nSoilPoints++)] = soilRow((layer + 1) * kLayerThickness, sand);
  }
  in.profileBottom = kLayers * kLayerThickness;
  return in;
}

ConeData cone() {
  ConeData c;
  c.unitCode = 2;
  c.count = kMaxConePoints;
  for (int i = 0; i < c.count; ++i) {
    const auto at = static_cast<size_t>(i);
    c.depth[at] = kLayers * kLayerThickness * i / (c.count - 1);
    c.value[at] = 5000 + 400 * c.depth[at];
  }
  return c;
}

struct OffshoreMethod {
  const char* name;
  void (*routine)(RunState&);
};

OffshoreMethod methodOf(int methodNo) {
  switch (methodNo) {
    case kNgi: return {"NGI", ngiMethod};
    case kIcp: return {"ICP/MTD", icpMethod};
    case kFugro: return {"Fugro", fugroMethod};
    default: return {"UWA", uwaMethod};
  }
}

void offshoreMethodWithChain(benchmark::State& state) {
  const int methodNo = static_cast<int>(state.range(0));
  const OffshoreMethod method = methodOf(methodNo);
  std::ostringstream console, report, plot;
  auto s = std::make_unique<RunState>(console, report, plot);
  s->input = project();
  s->cone = cone();
  if (buildProfile(s->input, s->profile, console) != 0 || s->profile.nSegments != kMaxSegments) {
    state.SkipWithError("the project does not make 500 segments");
    return;
  }
  computeStresses(s->input, s->profile);
  for (auto _ : state) {
    method.routine(*s);
    runChain(*s, methodNo);
    benchmark::DoNotOptimize(s->chain.tipResistance[static_cast<size_t>(s->profile.np + 1)]);
  }
  state.SetLabel(method.name);
}

BENCHMARK(offshoreMethodWithChain)->DenseRange(kNgi, kUwa)->Unit(benchmark::kMicrosecond);

} // namespace
