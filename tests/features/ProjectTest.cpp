/*
 * Projects points and curves onto faces, quadrics and free forms, and compares the result with
 * lengths, points or messages derived by hand. Several tests build the same inputs at different
 * levels of one flag, because the choice among solutions depends on the level. The later ones turn
 * to extrapolation, smoothing, the journal that is left behind, and feet at the poles of surfaces
 * of revolution.
 */
#include "modeler/Smoothing.h"
#include "modeler/SurfaceQueries.h"
#include "shape/features/Project.h"
#include "support/Support.h"

namespace {

using ProjectTest = ModelTest;
constexpr std::string_view kFlag = "ModifRKNProjectBuild";

Answer Curve(double length, int domains = 1) {
  return {.dimension = kCurveDimension, .domains = domains, .size = length};
}

TEST_F(ProjectTest, WhatMissesTheSupportIsCutOffAndTheRestIsChained) {
  // The hole is 0.5 wide and lies on the path of the first line, which therefore keeps 100 - 0.5 =
  // 99.5 of its 180, in two pieces.
  const auto pierced =
      document.Add(model::Face{document.Add(model::Arc{.radius = 50}), {document.Add(model::Arc{{7, 0}, 0.25})}});
  // The two faces share the edge x = 5. A line across it has to come out as one wire, and a line
  // along it has to be counted once.
  const auto halves = document.Add(model::Shell{{Rectangle(document, 0, 0, 5, 10), Rectangle(document, 5, 0, 10, 10)}});
  const auto plane = document.Add(model::Plane{});
  const struct {
    model::Feature element, support;
    Answer answer;
  } cases[] = {
      {Line(document, {-90, 0, 3}, {90, 0, 3}), pierced, Curve(99.5, 2)},
      {Line(document, {-5, 2, 1}, {25, 2, 9}), halves, Curve(10)},
      {Line(document, {5, -5, 1}, {5, 15, 1}), halves, Curve(10)},
      {document.Add(model::InfiniteLine{{0, 3, 4}}), halves, Curve(10)},
      {document.Add(model::Arc{{0, 0, 9}, 4, {0, 1, 0}}), plane, Curve(8)},
      {document.Add(model::Segments{{{0, 0, 1}, {3, 0, 1}, {3, 0, 5}, {3, 4, 5}}}), plane, Curve(7)},
      {Line(document, {20, -20, 5}, {20, 20, 5}), Tube(document, 10, 20), Curve(5 * kPi)},
      {Line(document, {0, 30, -500}, {0, 30, 900}), Tube(document, 10, 2), Curve(2)},
      {document.Add(model::Arc{{0, 0, 16}, 12}), document.Add(model::Ball{.radius = 10}), Curve(12 * kPi)},
  };
  for (const auto& [element, support, answer] : cases) {
    EXPECT_TRUE(Gives(document.Add(model::Project{element, support}), answer)) << element->GetName();
  }
  EXPECT_TRUE(FailsWith(document.Add(model::Project{Line(document, {20, 0, 1}, {30, 0, 1}), halves}),
                        "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(ProjectTest, AFreeFormSupportGivesBackItsOwnSection) {
  // The parabola y = x * x / 10 from -10 to 10, whose length is 10 (sqrt 5 + asinh(2) / 2).
  const auto parabola = [&](double z) { return document.Add(model::Bezier{{{-10, 10, z}, {0, -10, z}, {10, 10, z}}}); };
  const auto trough = document.Add(model::Prism{parabola(0), {0, 0, 20}});
  Answer section = Curve(10 * (std::sqrt(5) + std::asinh(2) / 2));
  section.through = {{5, 2.5, 7}};
  section.start = {{-10, 10, 7}};
  section.tolerance = 1e-5;
  // Much longer than needed on purpose. The normals at the ends of the parabola meet this line at
  // x = 40 and x = -40, while along y the ends come from x = 10 and x = -10. What lies beyond has
  // no solution, and both ways leave the same section.
  const auto below = Line(document, {-200, -5, 7}, {200, -5, 7});
  EXPECT_TRUE(Gives(document.Add(model::Project{below, trough}), section));
  EXPECT_TRUE(
      Gives(document.Add(model::Project{below, trough, false, document.Add(model::Direction{{0, 1, 0}})}), section));
}

TEST_F(ProjectTest, ADirectionThatCannotBeEvaluatedIsAlongX) {
  // A circle of radius 6 about the x axis lands on a ball of radius 10 at x = 8.
  const auto alongArc = document.Add(model::Direction{.reference = document.Add(model::Arc{.radius = 1})});
  const auto projection = document.Add(model::Project{.element = document.Add(model::Arc{{30, 0, 0}, 6, {1, 0, 0}}),
                                                      .support = document.Add(model::Ball{.radius = 10}),
                                                      .normal = false,
                                                      .direction = alongArc});
  // Along x the ball is met at x = 8 and x = -8. The solution nearer to the circle at x = 30 is
  // kept; with both, the length would be twice as large.
  EXPECT_TRUE(Gives(projection, {.dimension = kCurveDimension, .size = 12 * kPi, .center = {{8, 0, 0}}}));
}

TEST_F(ProjectTest, EquallyNearSolutionsAreRefusedFromLevel1) {
  // The point lies midway, 5 from either face, so nothing but the order in the group can decide
  // between them.
  const auto both =
      document.Add(model::Group{{Rectangle(document, -9, -9, 9, 9, 5), Rectangle(document, -9, -9, 9, 9, -5)}});
  const model::Project inputs{PointAt(document, 0, 0), both};
  const Answer onePoint{.dimension = kPointDimension, .size = 1, .center = {{0, 0, 5}}};
  // The face that comes first in the group wins the tie at this level.
  EXPECT_TRUE(Gives(AtLevel(document.Add(inputs), kFlag, 0), onePoint));
  for (const int level : {1, 4, 9})
    EXPECT_TRUE(FailsWith(AtLevel(document.Add(inputs), kFlag, level), "RKNMODELINPUT_ERR_2310"));

  // Completion by geometry has no test for ties from level 4 on, and the last of them wins.
  EXPECT_TRUE(Gives(document.Add(inputs, model::DatumTempo{ZOLTempoMode::kSameGeometry}),
                    {.dimension = kPointDimension, .size = 1, .center = {{0, 0, -5}}}));
}

TEST_F(ProjectTest, OnlyTheSmartProjectionKeepsTheNearestOfEveryStretch) {
  const auto steps =
      document.Add(model::Group{{Rectangle(document, 0, -1, 4, 1, 1), Rectangle(document, 5, -1, 8, 1, 2)}});
  const model::Project inputs{Line(document, {-1, 0}, {9, 0}), steps};
  // The nearer step, from x = 0 to 4, suppresses the other although they are above different
  // stretches of the line. From level 7 on the second step adds its 3, as a piece of its own.
  EXPECT_TRUE(Gives(AtLevel(document.Add(inputs), kFlag, 6), Curve(4)));
  EXPECT_TRUE(Gives(AtLevel(document.Add(inputs), kFlag, 7), Curve(7, 2)));
}

TEST_F(ProjectTest, TheNearestSolutionStopsAtTheOutlineOfItsSupport) {
  model::Project inputs{Line(document, {-20, 30, 6}, {20, 30, 6}), document.Add(model::Ball{.radius = 10}), false,
                        document.Add(model::Direction{{0, 1, 0}})};
  // At z = 6 the ball has a circle of radius 8. Its half facing the line is the nearest solution
  // and ends at x = -8 and x = 8, where the direction is tangent to the ball; asking for all
  // solutions adds the far half.
  EXPECT_TRUE(Gives(document.Add(inputs), {.dimension = kCurveDimension,
                                           .size = 8 * kPi,
                                           .through = {{0, 8, 6}},
                                           .start = {{-8, 0, 6}},
                                           .tolerance = 1e-4}));
  inputs.solutions = ZOLProjectSolutionMode::kAll;
  EXPECT_TRUE(Gives(document.Add(inputs), Curve(16 * kPi)));

  const auto box = document.Add(model::Box{{-8, -8, 0}, {8, 8, 40}});
  // The parts of the circle beyond the corners of the box have no foot inside a face. The result
  // still closes along four sides of 16.
  EXPECT_TRUE(Gives(document.Add(model::Project{document.Add(model::Arc{{0, 0, 20}, 16}), box}), Curve(64)));
}

TEST_F(ProjectTest, OnlyOneOpenWireIsExtrapolated) {
  const auto extrapolated = [&](const model::Feature& element, const model::Feature& support,
                                ZOLProjectExtrapolation mode) {
    return document.Add(model::Project{.element = element, .support = support, .extrapolation = mode});
  };
  using enum ZOLProjectExtrapolation;
  // The projected arc has to be continued at both ends until it meets the border y = 0, which
  // makes it half a circle of radius 5.
  const auto upper = Rectangle(document, -10, 0, 10, 10),
             arc = document.Add(model::Arc{.center = {0, 0, 3}, .radius = 5, .start = 60, .end = 120});
  EXPECT_TRUE(Gives(extrapolated(arc, upper, kCurvature), Curve(5 * kPi)));
  EXPECT_TRUE(Gives(extrapolated(arc, Tube(document, 10, 20, 0, 180), kTangency), Curve(10 * kPi)));
  // The part from x = -30 to -10 is cut off first, then the other end is extended from x = 0 to
  // the border at 10, which gives 20.
  EXPECT_TRUE(Gives(extrapolated(Line(document, {-30, 5, 1}, {0, 5, 1}), upper, kTangency), Curve(20)));
  // A closed circle has no ends to extend and comes back unchanged.
  EXPECT_TRUE(Gives(extrapolated(document.Add(model::Arc{{0, 5, 1}, 2}), upper, kTangency), Curve(4 * kPi)));

  const auto two = document.Add(model::Group{{upper, Rectangle(document, 50, 0, 60, 10)}});
  // The second face is far away and receives nothing of the arc, yet a support in two separate
  // pieces is refused.
  EXPECT_TRUE(FailsWith(extrapolated(arc, two, kTangency), "RKNMODELINTERNAL_ERR_1601"));
  // Going round a full tube, the extension never reaches a border at which it could stop.
  EXPECT_TRUE(FailsWith(extrapolated(arc, Tube(document, 10, 20), kTangency), "RKNMODELINTERNAL_ERR_3420"));
}

TEST_F(ProjectTest, SmoothingRemovesAKinkWithinTheDeviationOrWarns) {
  const auto kinked = document.Add(model::Segments{{{0, 0, 5}, {20, 0, 5}, {40, 2, 5}}});
  model::Project inputs{.element = kinked,
                        .support = document.Add(model::Plane{}),
                        .smoothing = ZOLSmoothingType::kTangency,
                        .maxDeviation = 0.1};
  for (const int level : {4, 9}) {
    const ZOLBody_var result = Built(AtLevel(document.Add(inputs), kFlag, level));
    EXPECT_TRUE(ZOLRynUtilitiesBody::GetDiscontinuities(result, ZOLContinuityOrder::kTangency).IsEmpty());
    // The corner of the original line is at (20, 0), where rounding it off moves the curve
    // furthest, so the deviation is measured there.
    EXPECT_LE(ZOLMeasure::Distance(result, {20, 0}), 0.1);
  }
  inputs.smoothIn3D = true;
  const auto inSpace = document.Add(inputs);
  ASSERT_TRUE(Builds(inSpace));
  // Smoothing in space that cannot be achieved does not fail the feature: it is still built and
  // carries a warning.
  EXPECT_TRUE(Warns(inSpace, "RKNMODELINTERNAL_ERR_4900"));

  ZOLGetHostSettings().diagnosisMode = true;
  // Without a deviation nothing is smoothed. In diagnosis mode the feature then has exactly one
  // warning, which must not be the one for a smoothing that failed.
  inputs.maxDeviation = {};
  const auto unsmoothed = document.Add(inputs);
  ASSERT_TRUE(Builds(unsmoothed));
  ASSERT_EQ(unsmoothed->GetWarnings().size(), 1u);
  EXPECT_NE(unsmoothed->GetWarnings().front().GetMsgId(), "RKNMODELINTERNAL_ERR_4900");
}

TEST_F(ProjectTest, TheReportOfAnExtrapolatedCurveKeepsNoCellAndMakesNoneFromItself) {
  const auto feature = Write("ProjectExtrapolated");
  ASSERT_TRUE(Builds(feature));
  for (const ZOLNTXJournalItem_var& item : feature->GetStoredReport()->journal->GetAllItems()) {
    // Deactivated items stay in the list, so they have to be skipped before the rules for the
    // final report are applied.
    if (!item->IsActive()) continue;
    EXPECT_NE(item->GetType(), ZOLNTXJournal::Type::kKeep);
    EXPECT_FALSE(item->GetType() == ZOLNTXJournal::Type::kCreation && item->GetFirstObjs() == item->GetLastObjs());
  }
}

// Above a pole the search for a foot stops at the pole, where the parameters are singular. The apex of a cone is the
// foot of each point in the cone of its normals; inside the cone the feet are on its side. Beside the axis the foot
// lies round a smooth pole; and round the pole of a fitted meridian that leaves the axis rising, a quarter of a degree
// off the right angle: a dimple, straight above which the feet make a circle, and no one of them is the answer.
TEST_F(ProjectTest, FindsTheFootAtOrRoundAPole) {
  const struct {
    std::string_view scene;
    ZOLMathPoint point;
  } apexes[] = {
      {"RevolConeApexOffAxis", {0, 0, 30}},
      {"RevolConeApexOffAxis", {2, 0, 30}},
      {"SweepCircleRadiusToZero", {0, 0.5, 30}},
  };
  for (const auto& [scene, point] : apexes) {
    const auto projection =
        document.Add(model::Project{.element = PointAt(document, point.x, point.y, point.z), .support = Write(scene)});
    EXPECT_TRUE(Gives(projection, {.dimension = kPointDimension, .size = 1, .through = {{0, 0, 10}}}))
        << scene << " " << point.x;
  }
  const auto cone = Write("RevolConeApexOffAxis");
  const ZOLBody_var inside = BodyOf(model::Project{.element = PointAt(document, 1, 0, 5), .support = cone});
  // The apex is sqrt(26), about 5.1, away from this point, and the side just 1.34, so a search
  // that settles at the apex would fail here.
  EXPECT_NEAR(ZOLMeasure::Distance(inside, {1, 0, 5}), 3 / std::sqrt(5.0), 1e-6);  // From the side 2 x + z = 10.

  const auto dimpled = Write("RevolSplineThroughAxis");
  // The feet on the circle round the dimple are all equally far from a point on the axis.
  EXPECT_TRUE(FailsWith(document.Add(model::Project{.element = PointAt(document, 0, 0, 30), .support = dimpled}),
                        "RKNMODELINTERNAL_ERR_900"));
  const std::pair<std::string_view, ZOLMathPoint> feet[] = {{"RevolBezierSmoothPole", {0, 0, 30}},
                                                            {"RevolBezierSmoothPole", {0.01, 0, 30}},
                                                            {"RevolSplineThroughAxis", {0.01, 0, 30}}};
  // Near a pole the exact position of the foot is not known in advance, so it is tested by its
  // properties: it is close to the pole, lies on the surface, is 20 from the point, and the line
  // to the point runs along the normal.
  for (const auto& [scene, point] : feet) {
    const auto dome = Write(scene);
    const ZOLBody_var foot =
        BodyOf(model::Project{.element = PointAt(document, point.x, point.y, point.z), .support = dome});
    const ZOLMathPoint at = ZOLVertex_var(foot->GetAllCells(kPointDimension)[1])->GetCellPoint();
    EXPECT_LT(at.DistanceTo({0, 0, 10}), 0.05) << scene << " " << point.x;
    EXPECT_NEAR(ZOLMeasure::Distance(Built(dome), at), 0, 1e-7) << scene;
    EXPECT_NEAR(at.DistanceTo(point), 20, ZOLTolerance::kResolution) << scene << " " << point.x;
    const ZOLMathDirection normal = *ZOLRKNGetNormale(Built(dome), at);
    // The absolute value is taken because the normal may point to either side of the surface.
    EXPECT_NEAR(std::abs(Dot(normal, ZOLMathDirection(point - at))), 1, 1e-9) << scene << " " << point.x;
  }
}

}  // namespace
