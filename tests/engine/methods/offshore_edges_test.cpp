// Edge cases of the offshore methods, on the pile and layers of
// offshore_methods_test.cpp (SI, 1000 mm closed pipe, 20 m in 1 m steps;
// node 2z is the bottom of segment z, at z m). Every case also checks that
// nothing the method or its chain wrote is NaN or infinite.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/methods/offshore_fixture.h"

namespace korva {
namespace {

using namespace korva::offshore_testing;

enum class Read { Friction, Inner, UnitBearing, WallForce, Tip, SkinFriction };

struct EdgeCase {
  const char* what;
  int methodNo;
  void (*prepare)(ProjectInput&, ConeData&);
  Read read;
  real at; // node, or depth for Tip and SkinFriction
  real expected;
};

// Sand: gamma' 10, phi 35, qc 10000 kPa (the hand case of the methods test).
SoilPoint sand(real qc) {
  SoilPoint row = soilAt(0, kSand, 10);
  row.phi = 35;
  row.qc = qc;
  return row;
}

// Clay: gamma' 8, su 30, suRemolded 10, YSR 2, PI 30, qc 900 kPa.
SoilPoint clay() {
  SoilPoint row = soilAt(0, kClay, 8);
  row.su = 30;
  row.suRemolded = 10;
  row.nSpt = 2;
  row.plasticityIndex = 30;
  row.qc = 900;
  return row;
}

void noQc(ProjectInput& in, ConeData&) { in = siPipeIn(sand(0)); }
void open950(ProjectInput& in, ConeData&) { openTo(in, 950); }
void concrete(ProjectInput& in, ConeData&) { in.pileType = 3; }
void tension(ProjectInput& in, ConeData&) {
  in.loadType = 1;
  in.tensionReduction = 0.5; // not for these methods: they have tension rules of their own
}
void openTension(ProjectInput& in, ConeData& cone) {
  open950(in, cone);
  tension(in, cone);
}
// qc 5000 kPa down to the tip at 20 m, 20000 kPa below it; open pipe.
void stifferBelowTip(ProjectInput& in, ConeData&) {
  in = siPipe({at(0, sand(5000)), at(20, sand(5000)), at(20, sand(20000)), at(22, sand(20000))});
  openTo(in, 950);
}
// The same with cone data, from 3000 kPa at 0 m to 9000 kPa at 30 m.
void stifferBelowTipWithCone(ProjectInput& in, ConeData& cone) {
  stifferBelowTip(in, cone);
  cone.count = 2;
  cone.depth[0] = 0;
  cone.value[0] = 3000;
  cone.depth[1] = 30;
  cone.value[1] = 9000;
}
// English: 36-in closed pipe, 20 ft in 1 ft steps, sand of 60 pcf and phi 35
// with no qc of its own; the cone data hold one point, 200000 psf at 3 ft.
void englishOneConePoint(ProjectInput& in, ConeData& cone) {
  SoilPoint row = sand(0);
  row.gammaEff = 60;
  in = siPipeIn(row);
  in.unitSystem = 1;
  in.outsideDiameter = 36;
  cone.count = 1;
  cone.depth[0] = 3;
  cone.value[0] = 200000;
}
// Clay of su 51.2 kPa: psi = 0.64 at 10 m (sigma'v 80 kPa).
void openInFirmClay(ProjectInput& in, ConeData&) {
  SoilPoint row = clay();
  row.su = 51.2;
  in = siPipeIn(row);
  openTo(in, 950);
}
void closedInFirmClay(ProjectInput& in, ConeData& cone) {
  openInFirmClay(in, cone);
  openTo(in, 0);
}

class OffshoreEdges : public OffshoreRun {
 protected:
  // Nothing the method or its chain wrote is NaN or infinite.
  void expectAllFinite(int methodNo, const std::string& label) {
    const NodeArray& inner = s.work.innerFriction[static_cast<size_t>(methodNo)];
    for (size_t n = 1; n <= static_cast<size_t>(2 * s.profile.nSegments); ++n) {
      for (real v : {s.work.unitFriction[n], inner[n], s.chain.unitEndBearing[n], s.chain.tipResistanceNode[n]})
        ASSERT_TRUE(std::isfinite(v)) << label << ", node " << n;
    }
    for (size_t i = 1; i <= static_cast<size_t>(s.profile.np + 1); ++i) {
      for (real v : {s.work.skinFriction[i], s.chain.tipResistance[i]}) ASSERT_TRUE(std::isfinite(v)) << label << ", row " << i;
    }
  }
};

constexpr const char* kNoPi = "ERROR - NO DATA FOUND FOR PLASTIC INDEX.\n";

TEST_F(OffshoreEdges, ConeResistancePileEndAndTip) {
  // Reference values of the methods test at 12 m (segment 12, sigma'v 120):
  // ICP sigma'rc 99.0120 and d sigma'rd 6.4373 (G = 80466.4); UWA 60.6283;
  // NGI 69.4590 (F_tip 1.6, F_load 1.3). tan 30 = 0.577350.
  const EdgeCase cases[] = {
      // No qc, no cone data, no blow count: qc = 0.
      {"no qc: no radial stress, no G", kIcp, noQc, Read::Friction, 24, 0},
      {"no qc", kFugro, noQc, Read::Friction, 24, 0},
      {"no qc: G = 0", kUwa, noQc, Read::Friction, 24, 0},
      // Dr at its least 0.20001: F_Dr = 2.1 x 0.10001^1.7 = 0.0419076;
      // 11/20 x 100 x 0.0419076 x 1.2^0.25 (1.046635) x 2.08 = 5.0178.
      {"no qc: least relative density", kNgi, noQc, Read::Friction, 24, 5.0178},
      {"no qc: no tip", kIcp, noQc, Read::Tip, 12, 0},
      {"no qc: no tip", kNgi, noQc, Read::Tip, 12, 0},
      // The surface node has no stress: NGI bears nothing there (Dr would be infinite).
      {"no stress: no unit bearing", kNgi, nullptr, Read::UnitBearing, 1, 0},

      // Wall bearing of an open pipe (wall 0.785398 (1 - 0.95^2) = 0.0765763 m2)
      // with the qc of the segment that begins at the node.
      {"top node of the tip segment: qc above", kIcp, stifferBelowTip, Read::WallForce, 39, 382.88},  // 5000 x
      {"node at the tip: qc below", kIcp, stifferBelowTip, Read::WallForce, 40, 1531.53},           // 20000 x
      {"deepest node: one past the last segment", kIcp, stifferBelowTip, Read::WallForce, 44, 0},
      // There the cone data at the profile's bottom, 3000 + 6000 x 22/30 = 7400 kPa.
      {"deepest node: cone data", kNgi, stifferBelowTipWithCone, Read::WallForce, 44, 566.66},

      // One cone point holds everywhere. English node 24 (12 ft): sigma'v 0.72 ksf,
      // h = 9 x 12 = 108 in, R* = 18 in; qc = 200 ksf, pa 2.0885546:
      // 0.08 x 200 x (0.72/2.0885546)^0.05 (0.948144) x 6^-0.9 (0.199372) = 3.0245.
      {"one cone point, English", kFugro, englishOneConePoint, Read::Friction, 24, 3.0245},

      // Open pipe, Di 950: R* = sqrt(1000^2 - 950^2)/2 = 156.1249, h/R* = 9000/156.1249 = 57.6461;
      // sigma'rc = 290 x 1.023985 x 57.6461^-0.38 (0.214243) = 63.6208; (63.6208 + 6.4373) x 0.577350.
      {"open: R* of the wall", kIcp, open950, Read::Friction, 24, 40.4480},
      // (0.5 - 0.25 log10(1000/36)) qc = 1390.76, floored at 0.15 qc above 900 mm.
      {"open: end bearing floor", kIcp, open950, Read::UnitBearing, 24, 1500},
      {"open: F_tip 1.0", kNgi, open950, Read::Friction, 24, 43.4119}, // 69.4590/1.6
      {"concrete: F_mat 1.2", kNgi, concrete, Read::Friction, 24, 83.3508}, // 69.4590 x 1.2
      // FFR = (0.95/1.5)^0.2 = 0.912697, Ar = 1 - 0.912697 x 0.9025 = 0.176291, Ar^0.3 = 0.594113;
      // (300 x 0.594113/3 + 5.0113) x 0.577350 = 37.1944; bearing (0.15 + 0.45 Ar) qc = 2293.31.
      {"open: area ratio", kUwa, open950, Read::Friction, 24, 37.1944},
      {"open: area ratio in the bearing", kUwa, open950, Read::UnitBearing, 24, 2293.31},
      // psi 0.64, alpha = 0.786066 + 0.39 (0.5/0.874690 - 0.786066)/0.75 = 0.674560;
      // closed: 0.674560 x 51.2 = 34.5375; open: x Ftc = 0.8 + 0.2 x 0.8 = 0.96, 33.1560.
      {"clay, closed: Ftc 1", kNgi, closedInFirmClay, Read::Friction, 20, 34.5375},
      {"clay, open: Ftc 0.96", kNgi, openInFirmClay, Read::Friction, 20, 33.1560},

      // h/R* at and below the tip. Segment 21 starts at the tip: h is held at
      // 1E-5 mm, h/R* = 2E-8. Fugro: 0.08 qc (2.1)^0.05 (2E-8)^-0.9 x 2E-8/4
      // = 200 x 1.037794 x (2E-8)^0.1 (0.169865) = 35.2569.
      {"below the tip: h/R* kept finite", kFugro, nullptr, Read::Friction, 42, 35.2569},
      // ICP holds h/R* at 8: sigma'rc = 290 x 2.1^0.13 (1.101257) x 0.453760 = 144.9147;
      // eta 69.0066, G = 10000/0.100768 = 99238.1, d = 7.9391; (152.8538) x 0.577350.
      {"below the tip: ICP floor of 8", kIcp, nullptr, Read::Friction, 42, 88.2501},

      // Tension, with a tension reduction factor that these methods ignore.
      // ICP: (0.8 x 99.0120 + 6.4373) x 0.577350 = 49.4483.
      {"tension: 0.8 radial stress", kIcp, tension, Read::Friction, 24, 49.4483},
      // Open: 0.9 (0.8 x 63.6208 + 6.4373) x 0.577350 = 29.7916.
      {"tension, open: 0.9 more", kIcp, openTension, Read::Friction, 24, 29.7916},
      {"tension: 0.75", kUwa, tension, Read::Friction, 24, 45.4712}, // 0.75 x 60.6283
      // 0.045 qc 1.2^0.15 (1.027726) 18^-0.85 (0.085707) = 39.6377.
      {"tension formula", kFugro, tension, Read::Friction, 24, 39.6377},
      {"tension: F_load 1.0", kNgi, tension, Read::Friction, 24, 53.4300}, // 69.4590/1.3
      // Skin friction to 1 m, segment 1 (h/R* 40, G at sigma'v 10: eta 316.2278,
      // G = 10000/0.293985 = 34015.4, d = 2.72123): top node 2.72123 x 0.577350 = 1.57110;
      // bottom (0.8 x 290 x 0.1^0.13 (0.741310) x 40^-0.38 (0.246160) + 2.72123) x 0.577350
      // = 26.01354; (1.57110 + 26.01354)/2 x 3.14159 x 1 m = 43.330, not halved.
      {"tension: skin friction unreduced", kIcp, tension, Read::SkinFriction, 1, 43.330},
  };
  for (const EdgeCase& c : cases) {
    ProjectInput in = siPipeIn(sand(10000));
    ConeData cone;
    if (c.prepare != nullptr) c.prepare(in, cone);
    run(in, c.methodNo, cone);
    const auto node = static_cast<size_t>(c.at);
    real value = 0;
    switch (c.read) {
      case Read::Friction: value = s.work.unitFriction[node]; break;
      case Read::Inner: value = s.work.innerFriction[static_cast<size_t>(c.methodNo)][node]; break;
      case Read::UnitBearing: value = s.chain.unitEndBearing[node]; break;
      case Read::WallForce: value = s.chain.endBearingForce[node]; break;
      case Read::Tip: value = tipAt(c.at); break;
      case Read::SkinFriction: value = s.work.skinFriction[static_cast<size_t>(row(c.at))]; break;
    }
    const std::string label = std::string(nameOf(c.methodNo)) + ", " + c.what;
    EXPECT_NEAR(value, c.expected, 5e-3) << label;
    expectAllFinite(c.methodNo, label);
  }
}

TEST_F(OffshoreEdges, MissingClayData) {
  // Node 24 is the bottom of segment 12 (11-12 m): sigma'v 96, h/R* 18 (18^-0.2 = 0.560978).
  struct ClayCase {
    const char* what;
    int methodNo;
    void (*change)(SoilPoint&);
    Read read;
    size_t node;
    real expected;
    size_t reportLines;  // of "ERROR - NO DATA FOUND FOR PLASTIC INDEX."
    const char* console; // the whole console: one warning for the layer, or none
  };
  auto noPi = [](SoilPoint& r) { r.plasticityIndex = -1; };
  auto noSu = [](SoilPoint& r) { // and no qc to derive it from
    r.su = 0;
    r.qc = 0;
  };
  const ClayCase cases[] = {
      // delta_f of the table's first value, 34 deg: 0.8 x 1.277281 x 96 x tan 34 (0.674509);
      // one line for each of the 22 segments.
      {"PI missing", kIcp, noPi, Read::Friction, 24, 66.1660, 22, ""},
      {"PI missing, clay as ICP/MTD", kUwa, noPi, Read::Friction, 24, 66.1660, 22, ""},
      // NGI prints nothing and takes PI as 12.000001: psi 0.3125, alpha_NC = 0.32 x 2.000001^0.3
      // = 0.393966, alpha = 0.393966 + 0.0625 (0.708786 - 0.393966)/0.75 = 0.420201; x 30.
      {"PI missing: no line in NGI", kNgi, noPi, Read::Friction, 24, 12.6060, 0, ""},
      // Sensitivity 1: Kc = 2 x 1.337928 x 0.560978 = 1.501096; 0.8 x 1.501096 x 96 x 0.363970.
      {"no remoulded strength", kFugro, [](SoilPoint& r) { r.suRemolded = 0; }, Read::Friction, 24, 41.9600, 0,
       "Warning: Fugro: the clay from 0.00 m to 22.00 m has no undrained or no remoulded shear strength; "
       "its sensitivity is taken as 1.\n"},
      {"no su", kIcp, noSu, Read::Friction, 24, 41.9600, 0,
       "Warning: ICP/MTD: the clay from 0.00 m to 22.00 m has no undrained or no remoulded shear strength; "
       "its sensitivity is taken as 1.\n"},
      {"no YSR: Kc = 0", kIcp, [](SoilPoint& r) { r.nSpt = 0; }, Read::Friction, 24, 0, 0, ""},
      // psi = 30/96: alpha suRemolded = 0.779626 x 10 = 7.7963, below tau_min 14.9507.
      {"NGI inner: at least tau_min", kNgi, nullptr, Read::Inner, 24, 14.9507, 0, ""},
      // psi = 30/160 < 0.25 at node 40: alpha = tau/su = 31.4426/30; x 10 = 10.4809.
      {"NGI inner, soft clay: tau/su", kNgi, nullptr, Read::Inner, 40, 10.4809, 0, ""},
      // psi held at 1E-10, soft: 0.08 x 20^0.3 x 96 = 18.8656; with no su, no inner friction.
      {"NGI no su: soft rule", kNgi, noSu, Read::Friction, 24, 18.8656, 0, ""},
      {"NGI no su: no inner friction", kNgi, noSu, Read::Inner, 24, 0, 0, ""},
  };
  for (const ClayCase& c : cases) {
    SoilPoint row = clay();
    if (c.change != nullptr) c.change(row);
    report.str("");
    console.str("");
    run(siPipeIn(row), c.methodNo);
    const std::string label = std::string(nameOf(c.methodNo)) + ", " + c.what;
    const real value = c.read == Read::Inner ? s.work.innerFriction[static_cast<size_t>(c.methodNo)][c.node]
                                             : s.work.unitFriction[c.node];
    EXPECT_NEAR(value, c.expected, 5e-3) << label;
    expectAllFinite(c.methodNo, label);

    const std::string text = report.str();
    size_t lines = 0;
    for (size_t at = text.find(kNoPi); at != std::string::npos; at = text.find(kNoPi, at + 1)) ++lines;
    EXPECT_EQ(lines, c.reportLines) << label;
    EXPECT_EQ(console.str(), c.console) << label;
    EXPECT_EQ(text.find("Warning"), std::string::npos) << label << ": warnings stay off the report";
  }
}

} // namespace
} // namespace korva
