/*
 * Builds surfaces between two curves and measures them at points worked out by hand, mostly from
 * the poles of the curve that runs across. Written scenes are changed through Changed before they
 * are built, and Gap builds a blend and answers how far a point lies from it. Further tests cover
 * couplings, trimmed and shared supports, curves laid down on their support, and the differences
 * between the levels of one flag.
 */
#include "modeler/SurfaceQueries.h"
#include "shape/Context.h"
#include "shape/Coupling.h"
#include "shape/features/Blend.h"
#include "support/Support.h"

namespace {

constexpr std::string_view kFlag = "ModifRKNBlendBuild";
constexpr auto kTangency = ZOLBlendContinuity::kTangency;

class BlendTest : public ModelTest {
 protected:
  model::Feature AlongX(double y, double z = 0) { return Line(document, {0, y, z}, {10, y, z}); }

  /// A scene with its inputs changed.
  ZOLISpecObject_var Changed(std::string_view scene, const std::function<void(model::Blend&)>& change) {
    // The change is made on the inputs only; the caller builds the blend, often after setting a
    // level.
    const auto blend = Write(scene);
    change(blend->Edit<model::Blend>());
    return blend;
  }
  // Zero means that the surface passes through the point. The blend is built and its validity
  // checked first, so callers need not do so.
  static double Gap(const ZOLISpecObject_var& blend, const ZOLMathPoint& point) {
    EXPECT_TRUE(ZOLMeasure::IsValid(Built(blend)));
    return ZOLMeasure::Distance(blend->GetBody(), point);
  }
};

TEST_F(BlendTest, HasTheNormalsOfItsSupportsOnBothCurves) {
  const ZOLBody_var body = Built(Write("BlendTangent"));
  for (const ZOLMathPoint& point : {ZOLMathPoint{2, 0, 0}, {7, 3, 4}}) {
    // A cross product of zero accepts both directions of the normal, since only its line matters
    // here.
    EXPECT_NEAR(Cross(*ZOLRKNGetNormale(body, point), ZOLMathVector{0, 0, 1}).Norm(), 0, 1e-6);
  }
}

// Half way, a cubic is off its chord's middle by an eighth of the difference of its end derivatives.
TEST_F(BlendTest, TensionsSetTheSpeedAtWhichItLeavesACurve) {
  const auto tense = [&](ZOLBlendTensionType type, const ZOLRawColldouble& values) {
    return Changed("BlendTangent", [&](model::Blend& blend) {
      blend.first.tensionType = type;
      blend.first.tensions = values;
    });
  };
  // The chord is 5 long and a tension multiplies it into an end speed: 2 x 5 on the first curve
  // against 5 on the second differ by 5, so the middle moves by 5 / 8.
  EXPECT_NEAR(Gap(tense(ZOLBlendTensionType::kConstant, {2}), {5, 1.5 + 5.0 / 8, 2}), 0, 1e-5);
  // A single linear value runs from 2 to 1 at the other end: at x = 2 it is 1.8, and 9 - 5 = 4
  // gives the shift of 4 / 8.
  EXPECT_NEAR(Gap(tense(ZOLBlendTensionType::kLinear, {2}), {2, 1.5 + 4.0 / 8, 2}), 0, 1e-5);
  // With both values given, the tension at x = 10 is 3, so the speeds differ by 15 - 5 = 10.
  EXPECT_NEAR(Gap(tense(ZOLBlendTensionType::kLinear, {1, 3}), {10, 1.5 + 10.0 / 8, 2}), 0, 1e-5);
  // The S shape is tested at its middle, where it passes through the mean of 1 and 3, which is 2.
  EXPECT_NEAR(Gap(tense(ZOLBlendTensionType::kSType, {1, 3}), {5, 1.5 + 5.0 / 8, 2}), 0, 1e-5);
  EXPECT_TRUE(FailsWith(tense(ZOLBlendTensionType::kConstant, {0}), "TopOpInLoft_ERR_NoSurface", {"tension"}));
}

// Values outside those listed: some have a meaning of their own, the others are refused.
TEST_F(BlendTest, AValueOutsideItsListEitherHasAMeaningOrIsRefused) {
  struct Case {
    const char* scene;
    std::function<void(model::Blend&)> change;
    std::string_view key;  ///< Empty when it builds.
  };
  const std::vector<Case> cases{
      {"BlendTangent", [](model::Blend& b) { b.first.tensionType = static_cast<ZOLBlendTensionType>(99); },
       "RKNMODELINTERNAL_ERR_1100"},
      // Without a support the tension is not read.
      {"BlendRuled", [](model::Blend& b) { b.first.tensionType = static_cast<ZOLBlendTensionType>(99); }, ""},
      {"BlendRuled",
       [](model::Blend& b) {
         // For a developable blend an unknown extremity is refused, while kUnset in the next case
         // is accepted.
         b.isDevelopable = true;
         b.extremities[1] = static_cast<ZOLBlendExtremity>(-1);
       },
       "RKNMODELINTERNAL_ERR_1100"},
      {"BlendRuled",
       [](model::Blend& b) {
         b.isDevelopable = true;
         b.extremities[0] = ZOLBlendExtremity::kUnset;
       },
       ""},
      {"BlendTangent", [](model::Blend& b) { b.second.continuity = static_cast<ZOLBlendContinuity>(99); },
       "ModelerInput_ERR_UnknownOption"},
      // Both borders then follow the support, and an unknown type couples by the ratio.
      {"BlendTangent", [](model::Blend& b) { b.first.borderMode = static_cast<ZOLBlendBorderMode>(99); }, ""},
      {"BlendRuled", [](model::Blend& b) { b.type = static_cast<ZOLBlendType>(-1); }, ""},
  };
  for (const auto& [scene, change, key] : cases) {
    const auto blend = Changed(scene, change);
    // A value that is tolerated must give the same answer as the unchanged scene, not merely
    // build.
    if (key.empty()) {
      EXPECT_TRUE(Gives(blend, Named(scene).answer)) << scene;
    } else {
      EXPECT_TRUE(FailsWith(blend, key)) << scene << ' ' << key;
    }
  }
}

TEST_F(BlendTest, CurvatureContinuityFollowsTheSupportsBend) {
  // The tube's arc ends at (10, 0) heading along +y, and its bend is 1 / 10. Times the squared
  // chord of 100 this gives a second derivative of 10 towards the axis, a sixth of which shifts
  // the third pole.
  const model::BlendSide first{.curve = Line(document, {10, 0, 0}, {10, 0, 5}),
                               .support = Tube(document, 10, 5, -90, 0),
                               .continuity = ZOLBlendContinuity::kCurvature};
  const auto blend = document.Add(model::Blend{first, {Line(document, {4, 8, 0}, {4, 8, 5})}});
  // With the chord 10 the poles are (10, 0), (10, 10/3), (10 - 10/6, 20/3) and (4, 8).
  EXPECT_NEAR(Gap(blend, {(10 + 30 + 25 + 4) / 8.0, (10 + 20 + 8) / 8.0, 2}), 0, 1e-5);
}

TEST_F(BlendTest, TheSupportsOrientationChoosesTheSideThatIsContinued) {
  // With the chord 8 the middle pole is 4 to one side, and the parabola's middle takes half of
  // that: y = -2 for the positive orientation, 2 for the negative.
  for (const ZOLOrientation orientation : {kNegative, kPositive}) {
    const model::BlendSide first{.curve = AlongX(0),
                                 .support = document.Add(model::Plane{}),
                                 .supportOrientation = orientation,
                                 .continuity = kTangency};
    // The middle pole of the parabola is half a chord from the first curve.
    EXPECT_NEAR(Gap(document.Add(model::Blend{first, {AlongX(0, 8)}}), {5, orientation == kPositive ? -2.0 : 2.0, 2}),
                0, 1e-5);
  }
}

TEST_F(BlendTest, BordersContinueThoseOfTheSupportWhereAsked) {
  const auto tapered = document.Add(model::Polygon{{{3, -4, 0}, {7, -4, 0}, {10, 0, 0}, {0, 0, 0}}});
  // The sides of the support run along (3, 4) / 5. Half the chord of 5 puts the middle pole 2.5 x
  // 0.6 = 1.5 outwards, and the parabola bulges by half of it, 0.75; a border that does not follow
  // its side stays at 0 or 10.
  const std::tuple<ZOLBlendBorderMode, double, double> cases[] = {{ZOLBlendBorderMode::kBoth, -0.75, 10.75},
                                                                  {ZOLBlendBorderMode::kNone, 0, 10},
                                                                  {ZOLBlendBorderMode::kStartOnly, -0.75, 10},
                                                                  {ZOLBlendBorderMode::kEndOnly, 0, 10.75}};
  for (const auto& [mode, left, right] : cases) {
    const model::BlendSide first{.curve = AlongX(0), .support = tapered, .continuity = kTangency, .borderMode = mode};
    const ZOLMathBox box = BodyOf(model::Blend{first, {AlongX(3, 4)}})->GetBoundingBox();
    EXPECT_NEAR(box.GetLow().x, left, 1e-3);
    EXPECT_NEAR(box.GetHigh().x, right, 1e-3);
  }
}

TEST_F(BlendTest, TurnsTheCornersOfItsSupport) {
  const auto square = document.Add(model::Segments{{{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}}, true});
  const auto top = document.Add(model::Segments{{{-2, -2, 4}, {2, -2, 4}, {2, 2, 4}, {-2, 2, 4}}, true});
  const auto walls = document.Add(model::Prism{square, {0, 0, -5}});
  const auto blend = document.Add(model::Blend{{.curve = square, .support = walls, .continuity = kTangency}, {top}});
  // The chord is 5, so the middle pole is at (5, 0, 2.5), straight above the wall. The mean (5 + 2
  // x 5 + 2) / 4 gives x = 4.25, and (0 + 2 x 2.5 + 4) / 4 gives z = 2.25.
  EXPECT_NEAR(Gap(blend, {4.25, 0, 2.25}), 0, 1e-4);
  // Four edges below, four above and one at each of the four corners.
  EXPECT_EQ(blend->GetBody()->GetAllCells(kCurveDimension).Size(), 12);
}

TEST_F(BlendTest, TypesAndCouplingsChooseWhichPointsAreJoined) {
  const auto ring = document.Add(model::Arc{.radius = 10});
  const auto awry = document.Add(model::Arc{{0, 0, 12}, 5, {0, 0, -1}, {0, 1, 0}});
  // The slant is 13, from a height of 12 and radii that differ by 5, so the area is pi x (10 + 5)
  // x 13.
  const Answer frustum{.size = 195 * kPi};
  EXPECT_TRUE(Gives(document.Add(model::Blend{{ring}, {awry}, ZOLBlendType::kAvoidTwist}), frustum));
  // Reversing the second circle and starting it at (5, 0, 12) does by hand what the type above
  // does by itself.
  EXPECT_TRUE(Gives(document.Add(model::Blend{{ring}, {awry, kNegative, PointAt(document, 5, 0, 12)}}), frustum));

  const model::Blend skew{{AlongX(0)}, {Line(document, {0, 10, 0}, {10, 10, 10})}};
  const model::Features tie{PointAt(document, 2, 0), PointAt(document, 8, 10, 8)};
  // The coupled points are (2, 0, 0) and (8, 10, 8), and the middle of the line that joins them is
  // (5, 5, 4).
  EXPECT_NEAR(Gap(document.Add(skew, model::Couplings{{tie}}), {5, 5, 4}), 0, 1e-6);
  // Two curves need two points per coupling; the message must name the coupling, 1, and its number
  // of points, 3. With a spine the same couplings do not stop the build.
  const model::Couplings ofThree{{model::Features{tie[1], tie[2], tie[2]}}};
  EXPECT_TRUE(FailsWith(document.Add(skew, ofThree), "RKNMODELINPUT_ERR_1204", {"2 points", "1, 3"}));
  EXPECT_TRUE(Builds(document.Add(model::Blend{skew.first, skew.second, ZOLBlendType::kSpine, AlongX(-5)}, ofThree)));

  const auto slanted = Line(document, {-20, -20}, {30, 30});
  EXPECT_TRUE(FailsWith(document.Add(model::Blend{skew.first, skew.second, ZOLBlendType::kSpine, slanted}),
                        "Modeler_ERR_NotSupported"));
  EXPECT_TRUE(FailsWith(document.Add(model::Blend{.first = skew.first, .second = skew.second, .isDevelopable = true}),
                        "Modeler_ERR_NotSupported"));
  ZOLGetHostSettings().diagnosisMode = true;
  const auto flat = Changed("BlendRuled", [](model::Blend& blend) { blend.isDevelopable = true; });
  EXPECT_TRUE(Gives(flat, {.size = 50}));
  EXPECT_TRUE(ZOLVar<ZOLRynBuildDiagnosisDataBlend>(flat->GetDiagnosisData()));
}

TEST_F(BlendTest, TrimsASupportThatBothSidesShare) {
  // Both curves keep their outer sides, so the second is not on the piece that the first leaves.
  const auto floor = Rectangle(document, 0, -10, 10, 20);
  for (const int level : {2, 3}) {
    const auto blend =
        Changed("BlendTrimmed", [&](model::Blend& inputs) { inputs.first.support = inputs.second.support = floor; });
    EXPECT_TRUE(Gives(AtLevel(blend, kFlag, level), {.size = 300})) << level;
    // The support serves both sides but counts once beside the two curves.
    ASSERT_EQ(blend->GetStoredReport()->inputs.Size(), 3);
    EXPECT_EQ(blend->GetStoredReport()->inputs[2].key, kCopy);
  }
  // Both keep their inner sides: the wall between them, closed by its chord.
  const auto wall = Tube(document, 10, 5, -30, 120);
  // Each curve is a vertical line on the wall, at 0 and 90 degrees, and trimming keeps the side
  // that the orientation names.
  const auto rule = [&](double x, double y, ZOLOrientation kept) {
    return model::BlendSide{.curve = Line(document, {x, y, 0}, {x, y, 5}),
                            .support = wall,
                            .supportOrientation = kept,
                            .trimMode = ZOLBlendTrimMode::kTrim};
  };
  // Trimming must work without reports too, unlike the join, which refuses to build then.
  ZOLGetHostSettings().activeReport = false;
  // The quarter of the wall between the curves has the area 10 x pi / 2 x 5 = 25 pi, and the flat
  // blend across it 10 sqrt(2) x 5.
  EXPECT_TRUE(Gives(document.Add(model::Blend{rule(10, 0, kNegative), rule(0, 10, kPositive)}),
                    {.size = 25 * kPi + 50 * std::sqrt(2)}));
}

TEST_F(BlendTest, CurvesAreLaidDownOnSupportsThatAreUsed) {
  const auto above = [&](double height, double length, ZOLBlendContinuity continuity, int level) {
    const model::BlendSide first{
        .curve = AlongX(0, height), .support = Rectangle(document, 0, -10, length, 0), .continuity = continuity};
    return AtLevel(document.Add(model::Blend{first, {AlongX(3, 4)}}, model::LayDownTolerance{0.1}), kFlag, level);
  };
  // The height of 0.05 is within the tolerance of 0.1, so the blend starts on the support at z = 0
  // and not at the curve's own height.
  for (const int level : {4, 5}) EXPECT_NEAR(Gap(above(0.05, 10, kTangency, level), {5, 0, 0}), 0, 1e-6);
  EXPECT_TRUE(FailsWith(above(1, 10, kTangency, 4), "RKNMODELINTERNAL_ERR_1000"));
  // The support is only 5 long and carries half of the curve, which has a key of its own.
  EXPECT_TRUE(FailsWith(above(0, 5, kTangency, 4), "RKNMODELINTERNAL_ERR_1001"));
  // From level 5 the modeler's own error comes through and names the support.
  EXPECT_TRUE(FailsWith(above(1, 10, kTangency, 5), "TopOpInLoft_ERR_NoSurface", {"support"}));
  // With point continuity the support is not used, so a curve far above it does no harm.
  EXPECT_TRUE(Builds(above(1, 10, ZOLBlendContinuity::kPoint, 4)));

  // A curve already on its support is used as it is; one that had to be laid down and came back as nothing is 900.
  const ResultlessOperator resultless("LayDownOperator");
  EXPECT_NEAR(Gap(above(0, 10, kTangency, 4), {5, 0, 0}), 0, 1e-6);
  EXPECT_TRUE(FailsWith(above(0.05, 10, kTangency, 4), "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(BlendTest, RefusesAnInfiniteCurveFromLevelOne) {
  const model::Blend infinite{{document.Add(model::InfiniteLine{})}, {AlongX(5)}};
  EXPECT_TRUE(FailsWith(AtLevel(document.Add(infinite), kFlag, 1), "RKNMODELINPUT_ERR_8100"));
  // Level 0 still accepts the infinite line.
  EXPECT_TRUE(Builds(AtLevel(document.Add(infinite), kFlag, 0)));
}

TEST_F(BlendTest, ATinySmoothingAngleCancelsTheDeviation) {
  for (const double angle : {0.005, 0.01}) {
    const auto blend = Changed("BlendTrimmed", [&](model::Blend& inputs) {
      inputs.smoothingActive = inputs.deviationActive = true;
      inputs.smoothingAngle = angle;
      inputs.deviation = 0.02;
    });
    // At 0.005 the deviation is dropped although it is active, so the assembly gets no merging
    // distance; at 0.01 it gets one.
    EXPECT_EQ(OptionsOf(blend, "TopAssemble").at(0).contains("SetMergingDistance"), angle == 0.01);
  }
  // The modeler receives the internal option from level 4 on, and must not at level 3.
  for (const int level : {3, 4}) {
    EXPECT_EQ(OptionsOf(AtLevel(Write("BlendRuled"), kFlag, level), "TopBlend").at(0).contains("SetInternalOption"),
              level == 4);
  }
}

}  // namespace
