/*
 * Checks conics given by end points, tangents, passing points or a parameter, using the quarter
 * circle of radius 10 as the common shape. Since that circle is known, expected lengths and points
 * follow from it when an input moves. Changed applies the change to the inputs of a named scene
 * before anything is built, and Gives or FailsWith then builds the feature.
 */
#include "shape/features/Conic.h"
#include "support/Support.h"

namespace {

class ConicTest : public ModelTest {
 protected:
  /// The feature of a scene of the quarter circle from (10, 0) to (0, 10), with a change.
  ZOLISpecObject_var Changed(std::string_view scene, const std::function<void(model::Conic&)>& change) {
    const ZOLISpecObject_var feature = Write(scene);
    change(feature->Edit<model::Conic>());
    return feature;
  }
  model::Feature Point(double x, double y) { return PointAt(document, x, y); }
  model::Feature Along(double x, double y) { return document.Add(model::Direction{{x, y}}); }
};

TEST_F(ConicTest, TheParameterIsTheShareOfTheWayToTheApex) {
  for (const double parameter : {0.1, 0.5, 0.9}) {
    const auto conic = Changed("ConicTangentIntersectionAndParameter", [&](auto& in) { in.parameter = parameter; });
    // The chord has its middle at (5, 5) and the end tangents meet at (10, 10). A parameter of 0.1
    // thus puts the curve through (5.5, 5.5), and 0.5, a parabola, through (7.5, 7.5).
    EXPECT_NEAR(ZOLMeasure::Distance(Built(conic), {5 + 5 * parameter, 5 + 5 * parameter}), 0, 1e-6);
  }
}

TEST_F(ConicTest, MakesHalfAnEllipseAndMore) {
  // The tangents at (10, 0) and (-10, 0) are parallel, so they have no apex to build from.
  const auto half = Changed("ConicTangentsAndPoint", [&](auto& in) { in.end = {Point(-10, 0), Along(0, -1)}; });
  EXPECT_TRUE(Gives(half, {.dimension = kCurveDimension, .size = 10 * kPi, .through = {{0, 10}}}));

  // The long way round from (10, 0) to (0, 10) is three quarters of 20 pi. It is reached either by
  // a passing point on the far side, (-6, -8), or, with a parameter, through the orientations of
  // the two tangents.
  const Answer threeQuarters{.dimension = kCurveDimension, .size = 15 * kPi, .through = {{-10, 0}, {0, -10}}};
  EXPECT_TRUE(
      Gives(Changed("ConicTangentsAndPoint", [&](auto& in) { in.passing[0].point = Point(-6, -8); }), threeQuarters));
  EXPECT_TRUE(Gives(Changed("ConicTangentsAndParameter",
                            [&](auto& in) {
                              in.start.orientation = kNegative;
                              in.end.orientation = kPositive;
                            }),
                    threeQuarters));
}

TEST_F(ConicTest, TakesTheOneTangentAtAPassingPoint) {
  const auto conic = Changed("ConicTwoPointsAndTangent", [&](auto& in) {
    in.tangentPointIndex = 3;
    // (-6, 8) is square to (8, 6) and so touches the circle of radius 10 there. The result has to
    // stay the quarter circle of the scene.
    in.passing[1].tangent = Along(-6, 8);
  });
  EXPECT_TRUE(Gives(conic, Named("ConicTwoPointsAndTangent").answer));
}

TEST_F(ConicTest, RefusesWhatMakesNoConic) {
  const auto failsWith = [&](std::string_view key, std::string_view scene, const auto& change) {
    return FailsWith(Changed(scene, change), key);
  };
  constexpr std::string_view kNothing = "RKNMODELINTERNAL_ERR_900", kNoArc = "TopOpInConic_ERR_NoSolution";
  EXPECT_TRUE(FailsWith(document.Add(model::Conic{.type = ZOLConicType::kIncomplete}), "RKNMODELINPUT_ERR_3000"));
  EXPECT_TRUE(failsWith(kNothing, "ConicThreePoints", [](auto& in) { in.type = static_cast<ZOLConicType>(7); }));
  EXPECT_TRUE(failsWith(kNothing, "ConicTangentsAndPoint", [](auto& in) { in.start.tangent = nullptr; }));
  // A parameter of 1 would put the curve through the apex itself, where only the two tangent lines
  // are left.
  EXPECT_TRUE(failsWith(kNothing, "ConicTangentsAndParameter", [](auto& in) { in.parameter = 1; }));
  EXPECT_TRUE(failsWith(kNoArc, "ConicThreePoints", [&](auto& in) { in.passing[2].point = Point(-6, -8); }));
  // No arc inside the triangle of chord and tangents reaches these points: (12, 12) lies beyond
  // the apex (10, 10) and (5, 5) on the chord.
  EXPECT_TRUE(failsWith(kNoArc, "ConicTangentsAndPoint", [&](auto& in) { in.passing[0].point = Point(12, 12); }));
  EXPECT_TRUE(failsWith(kNoArc, "ConicTangentsAndPoint", [&](auto& in) { in.passing[0].point = Point(5, 5); }));
  EXPECT_TRUE(
      failsWith("Modeler_ERR_NotSupported", "ConicThreePoints", [&](auto& in) { in.support = Tube(document, 10, 5); }));
}

}  // namespace
