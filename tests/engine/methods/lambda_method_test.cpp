// The revised lambda method: lambda by branch, the stiffness ratio, and the
// routine in uniform and normally consolidated clay worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/methods/onshore_fixture.h"
#include "methods/lambda_method.h"
#include "methods/onshore_methods.h"

namespace korva {
namespace {

using namespace korva::onshore_testing;

TEST(LambdaRules, CoefficientByBranch) {
  const struct { real stiffnessRatio, strength, stress, lambda; } cases[] = {
      {0, 1, 1, 0},                                  // no strength yet: no friction
      {0.01, 0.25, 1, 0.178 - 0.016 * std::log(0.01)}, // s/sigma 0.25 < 0.4
      {0.01, 0.4, 1, 0.232 - 0.032 * std::log(0.01)},  // from 0.4 on
      {1e6, 1, 1, 0.14},                             // 0.232 - 0.032 * 13.8155 < 0.14
      {1e6, 0.1, 1, 0.14},                           // 0.178 - 0.016 * 13.8155 < 0.14: floored too
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(lambdaCoefficient(c.stiffnessRatio, c.strength, c.stress), c.lambda, 1e-12) << c.stiffnessRatio;
  }
}

TEST(LambdaRules, StiffnessRatio) {
  // 12-in closed pipe, E 29e6 psi: A = 3.14159/4 * 144 = 113.0972 in2 and
  // pi2 = 3.14159 * 12 * L^2 * s * 1000 / (0.1 * 29e6 * 113.0972) = L^2 s / 8700.
  ProjectInput in = withPile(uniformLayer(kEnglish, 1, 25, clay(60, 1)), kSteelPipePile, 12, 0, 20);
  EXPECT_NEAR(lambdaStiffnessRatio(in, 20, 1.0), 400.0 / 8700, 1e-9);
  // A noncircular pile takes its tip area, 1 ft2 = 144 in2.
  ProjectInput square = in;
  square.tipAreaNc = 1.0;
  EXPECT_NEAR(lambdaStiffnessRatio(square, 20, 1.0), 3.14159 * 12 * 400 * 1000 / (0.1 * 29e6 * 144), 1e-9);
  // SI: 1000 mm pipe, E 2e8 kPa, A = 3.14159/4 * 1e6 mm2:
  // 3.14159 * 1000 * 10^2 * 50 * 1e6 / (2.54 * 2e8 * 785397.5), and 3.14159 cancels:
  // 5e12 / (2.54 * 2e8 * 0.25e6) = 5e12 / 1.27e14 = 0.0393701.
  ProjectInput si = withPile(uniformLayer(kSi, 1, 25, clay(6, 50)), kSteelPipePile, 1000, 0, 20);
  si.elasticModulus = 2e8;
  EXPECT_NEAR(lambdaStiffnessRatio(si, 10, 50), 5e12 / 1.27e14, 1e-9);
}

using LambdaMethod = OnshoreFixture;

constexpr real kPerimeter = 3.14159; // 12-in pile, ft

// A closed 12-in steel pipe, 20 ft, in clay of 60 pcf: sigma'v = 0.06 z, the
// mean over L is 0.03 L. While the row unit friction stays positive the
// accepted totals telescope, so the total at 20 ft is Q_lambda(20) itself.
TEST_F(LambdaMethod, UniformClay) {
  prepare(withPile(uniformLayer(kEnglish, 1, 25, clay(60, 1.0)), kSteelPipePile, 12, 0, 20));
  lambdaMethod(s);
  // s 1.0, sigma 0.6, ratio >= 0.4: pi2 = 400/8700 = 0.0459770, ln = -3.079614,
  // lambda = 0.232 + 0.032 * 3.079614 = 0.330548;
  // Q = (2 + 0.6) * 0.330548 * 3.14159 * 20 = 53.99915 kips.
  EXPECT_NEAR(s.work.skinFriction[row(20)], 53.99915, 1e-4);
  EXPECT_NEAR(s.work.reportedSkinFriction[kLambda][row(20)], 53.99915, 1e-4);
  EXPECT_EQ(s.work.skinFriction[row(0)], 0);
  EXPECT_EQ(s.work.rowFriction[row(0)], 0);
  // The row friction is the step of the total: (Q(20) - Q(19)) / perimeter / 1 ft.
  EXPECT_GT(s.work.rowFriction[row(20)], 0);
  EXPECT_NEAR(s.work.rowFriction[row(20)] * kPerimeter,
              s.work.skinFriction[row(20)] - s.work.skinFriction[row(19)], 1e-9);
}

TEST_F(LambdaMethod, NormallyConsolidatedClayBranches) {
  // su = c sigma'v: 0.06 c (k - 1/2) at the middle of segment k, so the mean
  // strength over 20 ft is 0.03 c * 20 = 0.6 c against a mean stress of 0.6.
  const struct { real ratio, total; } cases[] = {
      // c 0.25: s 0.15, pi2 = 400 * 0.15 / 8700 = 0.0068966, ln = -4.976734,
      // lambda = 0.178 + 0.016 * 4.976734 = 0.257628; Q = 0.9 * 0.257628 * 3.14159 * 20.
      {0.25, 14.56849},
      // c 0.5: s 0.3, pi2 = 0.0137931, ln = -4.283587,
      // lambda = 0.232 + 0.032 * 4.283587 = 0.369075; Q = 1.2 * 0.369075 * 3.14159 * 20.
      {0.5, 27.82756},
  };
  for (const auto& c : cases) {
    SoilPoint top = clay(60, 0), bottom = clay(60, c.ratio * 0.06 * 25);
    prepare(withPile(projectOf(kEnglish, 1, {at(0, top), at(25, bottom)}), kSteelPipePile, 12, 0, 20));
    lambdaMethod(s);
    EXPECT_NEAR(s.work.skinFriction[row(20)], c.total, 1e-4) << c.ratio;
  }
}

TEST_F(LambdaMethod, NoStrengthAboveTheZeroFrictionLength) {
  ProjectInput input = withPile(uniformLayer(kEnglish, 1, 25, clay(60, 1.0)), kSteelPipePile, 12, 0, 20);
  input.zeroFrictionLength = 5;
  prepare(input);
  lambdaMethod(s);
  EXPECT_EQ(s.work.skinFriction[row(5)], 0);
  EXPECT_EQ(s.work.rowFriction[row(5)], 0);
  // The stress above 5 ft still counts: s 15/20 = 0.75, sigma 0.6; pi2 = 400 * 0.75 / 8700
  // = 0.0344828, lambda = 0.232 + 0.032 * 3.367296 = 0.339753;
  // Q = (1.5 + 0.6) * 0.339753 * 3.14159 * 20 = 44.82938.
  EXPECT_NEAR(s.work.skinFriction[row(20)], 44.82938, 1e-4);
}

TEST_F(LambdaMethod, TensionLimitAndResistanceFactors) {
  // The uniform clay above: Q(10) = 2.3 * 0.374909 * 3.14159 * 10 = 27.08964
  // (pi2 = 100/8700, lambda = 0.232 + 0.032 * 4.465908) and Q(20) = 53.99915.
  const SoilPoint soil = clay(60, 1.0);
  const ProjectInput base = withPile(uniformLayer(kEnglish, 1, 25, soil), kSteelPipePile, 12, 0, 20);

  ProjectInput tension = base;
  tension.loadType = 1;
  tension.tensionReduction = 0.7;
  prepare(tension);
  lambdaMethod(s);
  EXPECT_NEAR(s.work.skinFriction[row(20)], 0.7 * 53.99915, 1e-4);

  // A limit of 0.1 ksf holds every row: 20 increments of 0.1 * 3.14159.
  SoilPoint limited = soil;
  limited.fMax = 0.1;
  prepare(withPile(uniformLayer(kEnglish, 1, 25, limited), kSteelPipePile, 12, 0, 20));
  lambdaMethod(s);
  EXPECT_NEAR(s.work.skinFriction[row(20)], 20 * 0.1 * kPerimeter, 1e-9);
  EXPECT_EQ(s.work.rowFriction[row(20)], 0.1);

  // Factor 0.5 on side friction below 10 ft: the increment from 9 to 10 ft lies
  // in segment 10 (factor 1), the ones below in the factored layer:
  // 27.08964 + 0.5 * (53.99915 - 27.08964) = 40.54440.
  SoilPoint factored = soil;
  factored.lrfdFriction = 0.5;
  for (int reduced : {0, 1}) {
    ProjectInput layered =
        withPile(projectOf(kEnglish, 1, {at(0, soil), at(10, soil), at(10, factored), at(25, factored)}),
                 kSteelPipePile, 12, 0, 20);
    layered.useReducedValues = reduced;
    prepare(layered);
    lambdaMethod(s);
    EXPECT_NEAR(s.work.skinFriction[row(20)], 40.54440, 1e-4);
    EXPECT_NEAR(s.work.reportedSkinFriction[kLambda][row(20)], reduced == 1 ? 40.54440 : 53.99915, 1e-4);
  }
}

} // namespace
} // namespace korva
