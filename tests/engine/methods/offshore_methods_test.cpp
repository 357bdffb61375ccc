// The four offshore methods on a closed-ended 1000 mm pipe, 20 m long in
// 1 m increments (SI), in one uniform layer, by hand from their formulas.
// The row at z m reads the bottom node of segment z: sigma'v there is
// gamma' z, the segment's top is z - 1, so h = (21 - z) 1000 mm; R* = 500 mm.
// Unit friction is checked to the plot file's 0.001, forces to the report's 0.1.
#include <gtest/gtest.h>

#include "engine/methods/offshore_fixture.h"

namespace korva {
namespace {

using namespace korva::offshore_testing;

struct HandRow {
  int methodNo;
  real depth;
  real unitFriction; // kPa
  real tip;          // kN
};

constexpr real kFrictionDigit = 5e-4;
constexpr real kForceDigit = 0.05;

using OffshoreMethods = OffshoreRun;

// Sand: gamma' 10 kN/m3, phi 35 (tan 30 = 0.577350), qc 10000 kPa, pa 100.
TEST_F(OffshoreMethods, UniformSandByHand) {
  // ICP/MTD, tau = (sigma'rc + d sigma'rd) tan 30:
  //  z=5:  h/R* 32; sigma'rc = 0.029 x 10000 x 0.5^0.13 (0.913831) x 32^-0.38 (0.267943) = 71.0080;
  //        eta = 10000/sqrt(50 x 100) = 141.4214, G = 10000/(0.0203 + 0.176777 - 0.024320) = 57884.9;
  //        d sigma'rd = 2 G 0.02/500 = 4.6308; tau = 75.6388 x 0.577350 = 43.6701.
  //  z=12: h/R* 18; sigma'rc = 290 x 1.023985 x 0.333424 = 99.0120; eta = 91.2871,
  //        G = 10000/(0.0203 + 0.114109 - 0.010133) = 80466.4, d = 6.4373; tau = 60.8812.
  //  z=20: h/R* 2, held at 8; sigma'rc = 290 x 1.094294 x 0.453760 = 143.9984; eta = 70.7107,
  //        G = 10000/(0.0203 + 0.088388 - 0.006080) = 97458.0, d = 7.7966; tau = 87.6389.
  //  Tip: (1 - 0.5 log10(1000/36)) qc = 2781.5 < 0.3 qc (D > 900 mm), so 3000 kPa
  //        on 0.785398 m2 = 2356.19 kN wherever the 3 m window lies in the layer.
  // Fugro, 0.08 qc (sigma'v/pa)^0.05 (h/R*)^-0.9:
  //  z=5:  800 x 0.965936 x 0.044194 = 34.1510;  z=12: 800 x 1.009158 x 0.074175 = 59.8830;
  //  z=20: 800 x 1.035265 x 2^-0.9 (0.535887) x 2/4 = 221.9139. Tip as ICP/MTD (closed pipe).
  // UWA, Ar = 1 (closed), tau = (0.03 qc max(h/D, 2)^-0.5 + 4 G 0.02/D) tan 30,
  //  G = 185 qc / qc1N^0.75, qc1N = (qc/pa)/sqrt(sigma'v/pa):
  //  z=5:  300/4 = 75; qc1N = 141.4214, G = 1850000/41.00967 = 45111.3, d = 3.6089; tau = 45.3849.
  //  z=12: 300/3 = 100; qc1N = 91.2871, G = 1850000/29.53296 = 62641.9, d = 5.0113; tau = 60.6283.
  //  z=20: h/D 1, held at 2: 212.1320; qc1N = 70.7107, G = 75867.9, d = 6.0694; tau = 125.9787.
  //  Tip: (0.15 + 0.45) qc = 6000 kPa x 0.785398 = 4712.39 kN.
  // NGI, tau = (z_top/L) pa F_Dr F_sig x 1.6 (closed) x 1.3 (compression),
  //  Dr = 0.4 ln(qc/(22 sqrt(sigma'v pa))), F_Dr = 2.1 (Dr - 0.1)^1.7, F_sig = (sigma'v/pa)^0.25:
  //  z=5:  Dr = 0.4 ln 6.42824 = 0.744281, F_Dr 0.994596, F_sig 0.840896; 4/20 x 100 x ... = 34.7923.
  //  z=12: Dr = 0.4 ln 4.14941 = 0.569187, F_Dr 0.580106, F_sig 1.046635; 11/20 -> 69.4590.
  //  z=20: Dr = 0.4 ln 3.21412 = 0.467022, F_Dr 0.382116, F_sig 1.189207; 19/20 -> 89.7924.
  //  Tip: q_z = 0.8 qc/(1 + Dr^2) at whole metres z (linear between), e.g. q4 = 4931.034,
  //  q5 = 5148.159; the mean over d +- 1.5 m is (q[d-2]/8 + 7q[d-1]/8 + q[d] + 7q[d+1]/8 + q[d+2]/8)/3:
  //  d=5:  (4660.727/8 + 7 x 4931.034/8 + 5148.159 + 7 x 5329.767/8 + 5485.801/8)/3 = 5131.559 -> 4030.32 kN
  //  d=12: (5951.997 .. 6042.417 .. 6202.378 around 12)/3 = 6039.064 -> 4743.07 kN
  //  d=20: (6460.806 .. 6567.556 .. 6662.959 around 20)/3 = 6566.258 -> 5157.13 kN
  SoilPoint sand = soilAt(0, kSand, 10);
  sand.phi = 35;
  sand.qc = 10000;
  const HandRow rows[] = {
      {kIcp, 5, 43.6701, 2356.19},   {kIcp, 12, 60.8812, 2356.19},   {kIcp, 20, 87.6389, 2356.19},
      {kFugro, 5, 34.1510, 2356.19}, {kFugro, 12, 59.8830, 2356.19}, {kFugro, 20, 221.9139, 2356.19},
      {kUwa, 5, 45.3849, 4712.39},   {kUwa, 12, 60.6283, 4712.39},   {kUwa, 20, 125.9787, 4712.39},
      {kNgi, 5, 34.7923, 4030.32},   {kNgi, 12, 69.4590, 4743.07},   {kNgi, 20, 89.7924, 5157.13},
  };
  for (const HandRow& r : rows) {
    run(siPipeIn(sand), r.methodNo);
    EXPECT_NEAR(unitFrictionAt(r.depth), r.unitFriction, kFrictionDigit) << nameOf(r.methodNo) << " at " << r.depth;
    EXPECT_NEAR(tipAt(r.depth), r.tip, kForceDigit) << nameOf(r.methodNo) << " at " << r.depth;
  }
}

// Clay: gamma' 8 kN/m3, su 30, suRemolded 10 (sensitivity 3), YSR 2, PI 30, qc 900 kPa.
TEST_F(OffshoreMethods, UniformClayByHand) {
  // ICP clay rule (ICP/MTD, Fugro and UWA alike): delta_f(PI 30) = 20 deg, tan = 0.363970;
  //  Kc = (2 - 0.625 log10 3 = 1.701799) x 2^0.42 (1.337928) x max(h/R*, 8)^-0.2;
  //  tau = 0.8 Kc sigma'v tan 20:
  //  z=3:  h/R* 36, 36^-0.2 = 0.488359, Kc = 1.111938; 0.8 x 1.111938 x 24 x 0.363970 = 7.7705.
  //  z=12: h/R* 18, 18^-0.2 = 0.560978, Kc = 1.277281; 0.8 x 1.277281 x 96 x 0.363970 = 35.7037.
  //  z=20: h/R* 2 -> 8, 8^-0.2 = 0.659754, Kc = 1.502183; 0.8 x 1.502183 x 160 x 0.363970 = 69.9840.
  //  Tip: closed pile, undrained: 0.8 qc = 720 kPa x 0.785398 = 565.49 kN.
  // NGI, psi = su/sigma'v, closed pile (Ftc = 1):
  //  z=3:  psi = 30/24 = 1.25 > 1: alpha = 0.5/1.25^0.3 (1.069235) = 0.467624; tau = 14.0287.
  //  z=12: psi = 30/96 = 0.3125: alpha_NC = 0.32 x 20^0.3 = 0.786066,
  //        alpha = 0.786066 + 0.0625 (0.5/0.705432 - 0.786066)/0.75 = 0.779626, alpha su = 23.3888,
  //        above tau_min = 0.06 x 18^0.33 (2.595613) x 96 = 14.9507; tau = 23.3888.
  //  z=20: psi = 30/160 = 0.1875 < 0.25: tau = 0.08 x 20^0.3 (2.456456) x 160 = 31.4426.
  //  Tip: 9 su = 270 kPa x 0.785398 = 212.06 kN.
  SoilPoint clay = soilAt(0, kClay, 8);
  clay.su = 30;
  clay.suRemolded = 10;
  clay.nSpt = 2;
  clay.plasticityIndex = 30;
  clay.qc = 900;
  const HandRow rows[] = {
      {kIcp, 3, 7.7705, 565.49},   {kIcp, 12, 35.7037, 565.49},   {kIcp, 20, 69.9840, 565.49},
      {kFugro, 3, 7.7705, 565.49}, {kFugro, 12, 35.7037, 565.49}, {kFugro, 20, 69.9840, 565.49},
      {kUwa, 3, 7.7705, 565.49},   {kUwa, 12, 35.7037, 565.49},   {kUwa, 20, 69.9840, 565.49},
      {kNgi, 3, 14.0287, 212.06},  {kNgi, 12, 23.3888, 212.06},   {kNgi, 20, 31.4426, 212.06},
  };
  for (const HandRow& r : rows) {
    run(siPipeIn(clay), r.methodNo);
    EXPECT_NEAR(unitFrictionAt(r.depth), r.unitFriction, kFrictionDigit) << nameOf(r.methodNo) << " at " << r.depth;
    EXPECT_NEAR(tipAt(r.depth), r.tip, kForceDigit) << nameOf(r.methodNo) << " at " << r.depth;
  }
  EXPECT_EQ(report.str(), "") << "a plasticity index was given";
  EXPECT_EQ(console.str(), "") << "both strengths were given";
}

} // namespace
} // namespace korva
