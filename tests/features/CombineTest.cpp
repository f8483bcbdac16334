/*
 * Checks the feature that combines two curves by extruding both into prisms and intersecting
 * these. The tests cover the choice between several solutions, the objects left in the factory,
 * curves that lie in no single plane and directions given by the user. AtLevel sets a named flag
 * on a feature, so that the behaviour of older levels is checked beside the current one.
 */
#include "shape/features/Combine.h"
#include "support/Support.h"

namespace {

class CombineTest : public ModelTest {
 protected:
  /// The prisms meet in an upper and a lower loop, which passes (5, 0, 3 - sqrt 75).
  ZOLISpecObject_var TwoCircles(ZOLCombineSolutionMode mode) {
    return document.Add(
        model::Combine{.firstCurve = document.Add(model::Arc{.radius = 5}),
                       .secondCurve = document.Add(model::Arc{.center = {0, 0, 3}, .radius = 10, .normal = {0, 1, 0}}),
                       .solutionMode = mode});
  }
};

TEST_F(CombineTest, KeepsAllSolutionsOrTheNearest) {
  EXPECT_EQ(Built(TwoCircles(ZOLCombineSolutionMode::kAll))->GetNbDomains(), 2);
  for (const int level : {2, 3}) {
    const auto combine = AtLevel(TwoCircles(ZOLCombineSolutionMode::kNearest), "RecuperationPlanSketch", level);
    // The inputs are built before the census is taken, so that the counts below change through the
    // combine alone.
    for (const auto& input : combine->GetInputFeatures()) Built(input);
    const int objects = factory->GetCensus().objects, dropped = factory->GetCensus().dropped;
    const ZOLBody_var nearest = Built(combine);
    EXPECT_EQ(nearest->GetNbDomains(), 1);
    // At x = 5 the loops pass z = 3 + sqrt 75 = 11.66 and z = 3 - sqrt 75 = -5.66. A distance of
    // 5.66 from (5, 0, 0) therefore shows that the lower one was kept.
    EXPECT_NEAR(ZOLMeasure::Distance(nearest, {5, 0, 0}), std::sqrt(75) - 3, 1e-5);
    EXPECT_EQ(factory->GetCensus().objects, objects + 1) << "Only the result stays.";
    EXPECT_EQ(factory->GetCensus().dropped, dropped);
  }
}

TEST_F(CombineTest, NamesACurveWithoutAPlane) {
  const auto circle = document.Add(model::Arc{.radius = 5});
  const auto straight = Line(document, {0, 0}, {1, 0});
  // The first three points lie in z = 0 and the last one leaves it, so no plane holds the curve. A
  // straight line lies in many planes and gets another key.
  const auto skew = document.Add(model::Segments{{{0, 0}, {1, 0}, {1, 1}, {1, 1, 1}}});
  EXPECT_TRUE(
      FailsWith(document.Add(model::Combine{circle, straight}), "RKNMODELINPUT_ERR_5200", {straight->GetName()}));
  EXPECT_TRUE(FailsWith(document.Add(model::Combine{skew, straight}), "RKNMODELINPUT_ERR_1350", {skew->GetName()}));
}

TEST_F(CombineTest, RefusesATypeOfNoDirections) {
  const auto combine = Write("CombineAlongDirections");
  combine->Edit<model::Combine>().type = static_cast<ZOLCombineType>(2);
  EXPECT_TRUE(FailsWith(combine, "RKNMODELINTERNAL_ERR_1100"));
}

TEST_F(CombineTest, RefusesTheSameCurveTwiceFromLevel2) {
  // Extruded along z and along y, the line gives the planes y = 0 and z = 0, which meet in the
  // line itself. Level 1 still returns that line of length 10.
  const auto curve = Line(document, {0, 0}, {10, 0});
  const model::Combine twice{curve, curve, ZOLCombineType::kAlongDirections, document.Add(model::Direction{{0, 0, 1}}),
                             document.Add(model::Direction{{0, 1, 0}})};
  EXPECT_TRUE(FailsWith(document.Add(twice), "RKNMODELINPUT_ERR_10000"));
  EXPECT_TRUE(
      Gives(AtLevel(document.Add(twice), "RecuperationPlanSketch", 1), {.dimension = kCurveDimension, .size = 10}));
}

TEST_F(CombineTest, ReachesAFarMeetingOnlyWithLengthenedPrisms) {
  // The second prism starts at y = 10 and loses 1 in y for every 10 it gains in z, so it meets the
  // plane y = 0 of the first only at z = 100.
  const model::Combine oblique{Line(document, {0, 0}, {10, 0}), Line(document, {0, 10}, {10, 10}),
                               ZOLCombineType::kAlongDirections, document.Add(model::Direction{{0, 0, 1}}),
                               document.Add(model::Direction{{0, -1, 10}})};
  EXPECT_TRUE(Gives(document.Add(oblique), {.dimension = kCurveDimension, .size = 10, .center = {{5, 0, 100}}}));
  EXPECT_TRUE(FailsWith(AtLevel(document.Add(oblique), "ModifRKNCombineBuild", 0), "RKNMODELINTERNAL_ERR_1100"));
}

}  // namespace
