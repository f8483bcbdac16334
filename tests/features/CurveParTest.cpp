/*
 * Builds parallels of curves on planes, walls, tubes, balls and rings, and compares them with
 * exact lengths, ends and centres. A test fills in the inputs, may fix the level at which the
 * feature builds, and hands it to a helper that updates it and checks the body or the error.
 * Levels matter because the same inputs give other results or other errors on either side of a
 * change. Further tests replace an operator's outcome or read the options it was given, to check
 * what the feature passes on and what it shows.
 */
#include "modeler/Smoothing.h"
#include "shape/Context.h"
#include "shape/features/CurvePar.h"
#include "support/Support.h"

namespace {

constexpr std::string_view kFlag = "ModifRKNCurveParBuild";
using LawType = ZOLRKNBasicLawType;

class CurveParTest : public ModelTest {
 protected:
  model::Feature At(int level, const model::CurvePar& inputs) { return AtLevel(document.Add(inputs), kFlag, level); }

  // Checks both ends as well as the length, so a parallel on the wrong side or running backwards
  // does not pass.
  static Answer Segment(const ZOLMathPoint& start, const ZOLMathPoint& end) {
    return {.dimension = kCurveDimension, .size = start.DistanceTo(end), .start = start, .end = end};
  }
  // Checks the length alone. It tells inwards from outwards on a closed curve, but says nothing of
  // position.
  static Answer Curve(double length) { return {.dimension = kCurveDimension, .size = length}; }

  model::Feature plane = document.Add(model::Plane{});
  model::Feature line = Line(document, {0, 0}, {4, 0});
  model::Feature square = document.Add(model::Segments{{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true});
};

TEST_F(CurveParTest, LevelsChangeHowOffsetsAreRead) {
  // From level 7 a sharp corner type makes the linear law give way to a constant offset: the end
  // stays at 1 instead of rising to 4.
  const model::CurvePar sharp{.curve = line,
                              .support = plane,
                              .offset = 1,
                              .endOffset = 4,
                              .cornerType = ZOLParallelCornerType::kSharp,
                              .lawType = LawType::kLinear};
  EXPECT_TRUE(Gives(At(6, sharp), Segment({0, 1}, {4, 4})));
  EXPECT_TRUE(Gives(At(7, sharp), Segment({0, 1}, {4, 1})));

  // At level 4 the end offset loses its sign and the parallel crosses the line, from -1 to 4. From
  // level 5 both ends stay on the negative side.
  const model::CurvePar negative{
      .curve = line, .support = plane, .offset = -1, .endOffset = -4, .lawType = LawType::kLinear};
  EXPECT_TRUE(Gives(At(4, negative), Segment({0, -1}, {4, 4})));
  EXPECT_TRUE(Gives(At(5, negative), Segment({0, -1}, {4, -4})));

  // With no linear law set, inversion at level 2 swaps the offsets and the constant parallel runs
  // at 4. From level 3 it keeps the first offset, 1.
  const model::CurvePar inverted{.curve = line, .support = plane, .offset = 1, .endOffset = 4, .lawInverted = true};
  EXPECT_TRUE(Gives(At(2, inverted), Segment({0, 4}, {4, 4})));
  EXPECT_TRUE(Gives(At(3, inverted), Segment({0, 1}, {4, 1})));
}

TEST_F(CurveParTest, CornersBordersAndCurvedSupports) {
  const auto rounded = document.Add(
      model::Chain{{Line(document, {10, -10}, {10, 0}), document.Add(model::Arc{.radius = 10, .end = 90})}});
  const auto halfDisc =
      document.Add(model::Chain{{document.Add(model::Arc{.radius = 6, .end = 180}), Line(document, {-6, 0}, {6, 0})}});
  // An offset of 5 pi is a quarter of the tube's circumference of 20 pi, so this ruling at (0, 10)
  // arrives at (10, 0).
  const auto ruling = Line(document, {0, 10, 2}, {0, 10, 8}), tube = Tube(document, 10, 20);
  const auto walls = document.Add(model::Prism{square, {0, 0, 9}});
  // Positive offsets go to the left of the curve, which is inwards for the square. An offset of 2
  // leaves a side of 16 and a length of 64; -2 keeps the sides of 20 and adds four quarter circles
  // of radius 2, or sides of 24 with sharp corners. On the half disc the arc shrinks to radius 4
  // and is cut at y = 2, which leaves 120 degrees of it and a chord of 4 sqrt(3).
  const std::pair<model::CurvePar, Answer> cases[] = {
      {{.curve = square, .offset = 2}, Curve(64)},
      {{.curve = square, .offset = -2}, Curve(80 + 4 * kPi)},
      {{.curve = square, .offset = -2, .cornerType = ZOLParallelCornerType::kSharp}, Curve(96)},
      {{.curve = rounded, .offset = 4}, Curve(10 + 3 * kPi)},
      {{.curve = halfDisc, .offset = 2}, Curve(8 * kPi / 3 + 4 * std::sqrt(3))},
      {{.curve = square, .support = walls, .offset = 3},
       {.dimension = kCurveDimension, .size = 80, .center = {{10, 10, 3}}}},
      {{.curve = line,
        .support = Rectangle(document, 0, 0, 9, 2.5),
        .offset = 1,
        .endOffset = 4,
        .lawType = LawType::kLinear},
       Segment({0, 1}, {2, 2.5})},
      {{.curve = ruling, .support = tube, .offset = 5 * kPi, .geodesic = true}, Segment({10, 0, 2}, {10, 0, 8})},
      {{.curve = ruling, .support = tube, .passingPoint = PointAt(document, -8, 6, 5), .geodesic = true},
       Segment({-8, 6, 2}, {-8, 6, 8})},
      {{.curve = line, .passingPoint = PointAt(document, 1, 3, 4)}, Segment({0, 3, 4}, {4, 3, 4})},
  };
  for (const auto& [inputs, answer] : cases) {
    const auto feature = At(17, inputs);  // Before the retry on the other side, which would hide a wrong side.
    EXPECT_TRUE(Gives(feature, answer)) << feature->GetName();
  }
  // The line is 4 long, so x = 1 is a quarter of the way along the law.
  const ZOLBody_var bend =
      BodyOf(model::CurvePar{.curve = line, .support = plane, .offset = 0, .endOffset = 1, .lawType = LawType::kSType});
  EXPECT_NEAR(ZOLMeasure::Distance(bend, {1, 0.103515625}), 0, 1e-5);  // 10 t^3 - 15 t^4 + 6 t^5 at a quarter.
}

/// Circles on a ball of radius 10 whose poles are on the z axis, each about an axis through the centre at an angle from
/// it. A parallel is the circle at the angle that the offset reaches: over or next to a pole, across the seam in the xz
/// plane, or from or to a pole.
TEST_F(CurveParTest, AParallelOnABallPassesPolesAndTheSeam) {
  // As true far from the origin as at it.
  for (const ZOLMathPoint& middle : {ZOLMathPoint{}, ZOLMathPoint{6e4, -6e4, 6e4}}) {
    const auto ball = document.Add(model::Shell{{document.Add(model::Ball{.center = middle, .radius = 10})}});
    const auto circle = [&](const ZOLMathVector& axis, double angle) {
      // The reference must be across the axis and not null. The product with z shrinks to nothing
      // as the axis approaches z, hence the other choice there.
      const ZOLMathVector across = std::abs(axis.z) < 0.9 ? Cross(axis, {0, 0, 1}) : ZOLMathVector{1, 0, 0};
      return document.Add(model::Arc{.center = middle + 10 * std::cos(angle) * axis,
                                     .radius = 10 * std::sin(angle),
                                     .normal = axis,
                                     .reference = across});
    };
    // The tilt turns the axis about 0.06 degrees away from x, enough to miss the pole narrowly
    // instead of meeting it.
    const double degree = kPi / 180, tilt = 1e-3;
    const struct {
      ZOLMathVector axis;
      double from, to;
    } cases[] = {
        {{0, 1, 0}, 60, 120}, {{1, 0, 0}, 60, 120},
        {{0, 1, 0}, 120, 30}, {{std::cos(tilt), 0, std::sin(tilt)}, 60, 120},
        {{1, 0, 0}, 90, 60},  {{1, 0, 0}, 60, 90},
    };
    for (const auto& [axis, from, to] : cases) {
      // A positive offset goes towards the axis. The straight distance is the chord of the arc between the circles.
      for (const bool geodesic : {true, false}) {
        // From 60 to 120 degrees the arc is -pi / 3, which gives -10.47 along the ball and -10
        // straight across.
        const double arc = (from - to) * degree, offset = geodesic ? 10 * arc : 20 * std::sin(arc / 2);
        const auto parallel = document.Add(model::CurvePar{
            .curve = circle(axis, from * degree), .support = ball, .offset = offset, .geodesic = geodesic});
        // The circle at angle a has radius 10 sin(a) and its centre 10 cos(a) along the axis. At
        // 120 degrees the centre is 5 behind the middle of the ball. Checking the centre matters
        // because the circles at 60 and 120 degrees have the same length.
        EXPECT_TRUE(Gives(parallel, {.dimension = kCurveDimension,
                                     .size = 20 * kPi * std::sin(to * degree),
                                     .center = middle + 10 * std::cos(to * degree) * axis}))
            << axis.x << " " << axis.y << " " << from << " " << to << " " << geodesic << " " << middle.x;
      }
    }
    // Through a point on the circle at 120 degrees, which a way over the pole reaches.
    const ZOLMathPoint onIt = middle + ZOLMathVector{0, -5, std::sqrt(75.0)};
    const auto through = document.Add(model::CurvePar{.curve = circle({0, 1, 0}, 60 * degree),
                                                      .support = ball,
                                                      .passingPoint = PointAt(document, onIt.x, onIt.y, onIt.z),
                                                      .geodesic = true});
    EXPECT_TRUE(Gives(through, {.dimension = kCurveDimension,
                                .size = 20 * kPi * std::sin(2 * kPi / 3),
                                .center = middle + ZOLMathVector{0, -5, 0}}))
        << middle.x;
  }
}

// On a ring of radii 20 and 5 about z, whose seams run round its outer equator and across it in the xz plane, the
// parallels of that equator along the ring's meridians are circles at 60 degrees round the tube, above and below.
TEST_F(CurveParTest, AGeodesicParallelCrossesTheSeamsOfARing) {
  const auto tube = document.Add(model::Arc{.center = {20, 0, 0}, .radius = 5, .normal = {0, -1, 0}});
  const auto ring = document.Add(model::Revolved{.profile = tube});
  std::vector<double> heights;
  for (const double sense : {1.0, -1.0}) {
    // An offset of 5 pi / 3 on a tube of radius 5 is 60 degrees. The parallel then has radius 20 +
    // 5 cos(60) = 22.5, a length of 45 pi, and a height of 5 sin(60) = 2.5 sqrt(3).
    const auto parallel = document.Add(model::CurvePar{.curve = document.Add(model::Arc{.radius = 25}),
                                                       .support = ring,
                                                       .offset = sense * 5 * kPi / 3,
                                                       .geodesic = true});
    const ZOLBody_var body = Built(parallel);
    EXPECT_NEAR(ZOLMeasure::Size(body), 45 * kPi, 45 * kPi * kExact);
    heights.push_back(ZOLMeasure::Center(body).z);
  }
  // The test asks for opposite sides, without saying which sign of the offset goes up.
  EXPECT_NEAR(heights[0], -heights[1], kExact);
  EXPECT_NEAR(std::abs(heights[0]), 2.5 * std::sqrt(3.0), kExact);
}

TEST_F(CurveParTest, BadInputsAreNamed) {
  const auto above = PointAt(document, 2, 2, 1), lifted = Line(document, {0, 0, 1}, {4, 0, 1});
  const auto two = document.Add(model::Group{{PointAt(document, 1, 1), PointAt(document, 2, 1)}});
  // The notch comes down to (15, 3), just 3 above the lower side. At offset 2 the lower parallel
  // is at y = 2 while the notch's reaches down to y = 1, so the inside would fall into two loops.
  const auto neck =
      document.Add(model::Segments{{{0, 0}, {30, 0}, {30, 20}, {20, 20}, {15, 3}, {10, 20}, {0, 20}}, true});
  const struct {
    model::Feature feature;
    std::string_view key;
    // Names that the message must contain, so that the user can find the inputs at fault. Empty
    // where the key alone is checked.
    std::vector<std::string> mentions{};
  } cases[] = {
      {At(18, {.curve = line, .offset = 1}), "RKNMODELINTERNAL_ERR_1100"},
      {At(18, {.curve = line, .support = plane, .passingPoint = above}),
       "RKNMODELINTERNAL_ERR_1010",
       {above->GetName(), plane->GetName()}},
      {At(14, {.curve = line, .support = plane, .passingPoint = two}), "RKNMODELINPUT_ERR_9504", {two->GetName()}},
      {At(18, {.curve = line, .support = plane, .passingPoint = PointAt(document, 9, 1)}), "RKNMODELINPUT_ERR_9900"},
      {At(7, {.curve = line, .support = plane, .passingPoint = PointAt(document, 2, 0)}), "RKNMODELINPUT_ERR_9900"},
      {At(10, {.curve = line, .support = plane, .offset = 1, .lawType = LawType::kKnowledge}),
       "RKNMODELINPUT_ERR_9910"},
      {At(16, {.curve = lifted, .support = plane, .offset = 1}),
       "RKNMODELINTERNAL_ERR_1000",
       {lifted->GetName(), plane->GetName()}},
      {At(15, {.curve = lifted, .support = plane, .offset = 1}), "TopOpInParallel_ERR_OffSupport"},
      {At(18, {.curve = document.Add(model::Arc{.radius = 5}), .offset = 7}), "Modeler_ERR_NotSupported"},
      {At(18, {.curve = square, .offset = 12}), "Modeler_ERR_NotSupported"},
      {At(18, {.curve = neck, .offset = 2}), "Modeler_ERR_NotSupported"},
      // Beyond the working range: on a solid's face the parallel once tried for seconds before it failed.
      {document.Add(model::CurvePar{.curve = line,
                                    .support = document.Add(model::Box{{0, 0, 0}, {10, 10, 10}}),
                                    .offset = -1e300,
                                    .endOffset = 4,
                                    .lawType = LawType::kLinear}),
       "ModelerInput_ERR_TooLarge",
       {"distance"}},
  };
  for (const auto& [feature, key, mentions] : cases)
    EXPECT_TRUE(FailsWith(feature, key, mentions)) << feature->GetName();

  // A tolerance of 1.5 covers the height of 1, so the curve is laid on the plane and the parallel
  // comes out at z = 0.
  const auto tolerant =
      document.Add(model::CurvePar{.curve = lifted, .support = plane, .offset = 1}, model::LayDownTolerance{1.5});
  EXPECT_TRUE(Gives(tolerant, Segment({0, 1}, {4, 1})));
}

TEST_F(CurveParTest, TheStoredNormalKeepsTheSide) {
  // The stored normal points down, which turns the side round: offset 2 now goes outwards, where
  // it gave 64 without the normal. The slightly slanted vector is replaced by the exact normal of
  // the curve's plane on the same side.
  const auto feature = document.Add(model::CurvePar{.curve = square, .offset = 2, .planeNormal = {0.1, 0, -1}});
  EXPECT_TRUE(Gives(feature, Curve(80 + 4 * kPi)));
  EXPECT_TRUE(IsNear(feature->Edit<model::CurvePar>().planeNormal, {0, 0, -1}));
}

TEST_F(CurveParTest, BothOperatorsSmoothWithinTheDeviation) {
  const auto kinked = document.Add(model::Segments{{{0, 0}, {20, 0}, {40, 2}}});
  // One level for either of the two operators.
  for (const int level : {5, 18}) {
    const ZOLBody_var result =
        Built(At(level, {.curve = kinked, .offset = 2, .smoothing = ZOLSmoothingType::kTangency, .maxDeviation = 0.1}));
    EXPECT_TRUE(ZOLRynUtilitiesBody::GetDiscontinuities(result, ZOLContinuityOrder::kTangency).IsEmpty());
    // The sharp parallel would have its corner here: the kink of 5.71 degrees moves it back by 2
    // tan(2.855 degrees), about 0.1, from x = 20. The smoothed curve must pass within the
    // deviation of it.
    EXPECT_LE(ZOLMeasure::Distance(result, {19.9, 2}), 0.1);
  }
}

TEST_F(CurveParTest, TheOperatorsFirstDiagnosisIsShown) {
  ZOLNTXDiagnosis diagnosis("TopOpInParallel_ERR_OffSupport", kModelerCatalog);
  const ZOLBody_var place = factory->CreateBody(), context = factory->CreateBody();
  // The first list holds what is to be shown, the second what merely accompanies it. The checks
  // below expect the first body to be kept for display and the second to be gone after the failed
  // update.
  diagnosis.SetLocation({{place}, {context}});
  // The error has a key of its own, different from that of its diagnosis, so the check shows which
  // of the two reaches the user.
  auto refusal = ModelerError<ZOLTopOpInError>("TopOpInt_ERR_Failed");
  refusal.SetDiagnosisList({diagnosis});
  const FailingOperator failing("TopParallelMostContinuous", refusal);

  const auto feature = Write("CurveParInsideCorner");
  ASSERT_TRUE(FailsWith(feature, "TopOpInParallel_ERR_OffSupport"));
  EXPECT_EQ(feature->GetDiagnosisData()->GetLocationBodies(), ZOLListPtrZOLBody{place});
  EXPECT_TRUE(context->IsNull());
}

TEST_F(CurveParTest, AnInactiveParallelStillUpdatesItsDependent) {
  const auto dependent = Write("CurveParInsideCorner");
  const auto feature = document.Add(model::CurvePar{.curve = square, .offset = 2, .dependent = dependent});
  // An inactive feature has no body of its own, yet its update must still bring the dependent up
  // to date.
  feature->SetInactive(true);
  ASSERT_TRUE(Builds(feature));
  EXPECT_FALSE(feature->GetBody());
  EXPECT_TRUE(dependent->GetBody());
}

TEST_F(CurveParTest, TheDebugSettingBuildsAtLevel13) {
  // The curve lies off its support on purpose, because the error then depends on the level: below
  // 16 it is the operator's key, later the feature's own.
  const auto feature =
      document.Add(model::CurvePar{.curve = Line(document, {0, 0, 1}, {4, 0, 1}), .support = plane, .offset = 1});
  setenv("DEBUG_FWB_CRVPAR_GEO_SMOOTH", "1", /*overwrite=*/1);
  testing::internal::CaptureStdout();
  // Updated directly, while the variable is set and the output is captured.
  feature->Update();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "<OK> DEBUG_FWB_CRVPAR_GEO_SMOOTH = 1\n<OK2> DEBUG_FWB_CRVPAR_GEO_SMOOTH = 1\n");
  // The variable belongs to the whole process and would change the builds of later tests. The
  // error read below is already stored in the feature.
  unsetenv("DEBUG_FWB_CRVPAR_GEO_SMOOTH");
  EXPECT_TRUE(feature->GetUpdateError()->GetNLSMessage().starts_with("TopOpInParallel_ERR_OffSupport"));
}

TEST_F(CurveParTest, LaterLevelsTellTheOperatorHowALawWasApproximated) {
  // Pairs of levels on either side of the two changes, at 9 and at 17. The geometry must be the
  // same at all four.
  for (const int level : {8, 9, 16, 17}) {
    const auto feature = AtLevel(Write("CurveParLawFeature"), kFlag, level);
    const auto options = OptionsOf(feature, "TopParallelMostContinuous").at(0);
    EXPECT_EQ(options.contains("SetInitialLaw"), level >= 9);
    EXPECT_EQ(options.contains("SetApproximationStatus"), level >= 9);
    EXPECT_EQ(options.contains("SetApproximationValue"), level >= 17);
    EXPECT_TRUE(Gives(feature, Named("CurveParLawFeature").answer));
  }
}

}  // namespace
