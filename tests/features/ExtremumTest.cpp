/*
 * Builds extremum features, plain and polar, and compares each outcome with an expected shape, a
 * published parameter value or an error key. Tests start mostly from a written sample, swap single
 * inputs through Edit and then build; a feature that is edited twice keeps its earlier edits.
 * Pinning a build flag to an old level shows what that level still answers, next to the unpinned
 * behaviour.
 */
#include "shape/Context.h"
#include "shape/features/Extremum.h"
#include "shape/features/ExtremumPolar.h"
#include "shape/features/Inverse.h"
#include "support/Support.h"

namespace {

using ExtremumTest = ModelTest;
constexpr std::string_view kFlag = "ModifRKNExtremumBuild";

// At level 0 the edge sample gets no further than the answer of the face sample; at level 1 it
// reaches its own.
TEST_F(ExtremumTest, TheOldestLevelKnowsOneDirection) {
  EXPECT_TRUE(Gives(AtLevel(Write("ExtremumOfCircle"), kFlag, 0), Named("ExtremumOfCircle").answer));
  EXPECT_TRUE(Gives(AtLevel(Write("ExtremumEdge"), kFlag, 0), Named("ExtremumFace").answer));
  EXPECT_TRUE(Gives(AtLevel(Write("ExtremumEdge"), kFlag, 1), Named("ExtremumEdge").answer));

  const auto downwards = AtLevel(Write("ExtremumFace"), kFlag, 0);
  // Level 0 still honours the sign of its one direction: pointing it along -z gives the face at z
  // = 0.
  downwards->Edit<model::Extremum>().direction = document.Add(model::Direction{{0, 0, -1}});
  EXPECT_TRUE(Gives(downwards, {.size = 200, .center = {{5, 10, 0}}}));
}

TEST_F(ExtremumTest, AZeroDirectionStopsTheNextButAMissingOneDoesNot) {
  const auto extremum = Write("ExtremumVertex");
  // With a zero second direction the search ends at the face of area 200. With a null one it goes
  // on, and narrows the result to an edge of length 10.
  extremum->Edit<model::Extremum>().direction2 = document.Add(model::Direction{});
  EXPECT_TRUE(Gives(extremum, {.size = 200}));
  extremum->Edit<model::Extremum>().direction2 = nullptr;
  EXPECT_TRUE(Gives(extremum, {.dimension = kCurveDimension, .size = 10, .center = {{5, 0, 30}}}));
  EXPECT_EQ(extremum->GetStoredConfiguration()->GetLevels().at(std::string(kFlag)), 3);
}

TEST_F(ExtremumTest, RefusesAnInfiniteElement) {
  const auto extremum = Write("ExtremumFace");
  extremum->Edit<model::Extremum>().element = document.Add(model::Plane{});
  EXPECT_TRUE(FailsWith(extremum, "RKNMODELINPUT_ERR_8500"));

  // A second feature with the same infinite plane, pinned to level 1, fails with a different key,
  // so the input error belongs to later levels.
  const auto old = AtLevel(document.Add(extremum->Edit<model::Extremum>()), kFlag, 1);
  EXPECT_TRUE(FailsWith(old, "Modeler_ERR_NotSupported"));
}

TEST_F(ExtremumTest, ThePolarOnePublishesItsValueInOneOfTwoParameters) {
  using Type = ZOLPolarExtremumType;
  // The values fit a circle of radius 5 centred 10 from the origin: radii 10 - 5 and 10 + 5,
  // angles of asin(5 / 10) = 30 degrees to either side.
  const std::pair<Type, double> cases[] = {
      {Type::kMinRadius, 5}, {Type::kMaxRadius, 15}, {Type::kMinAngle, -30}, {Type::kMaxAngle, 30}};
  for (const auto& [type, value] : cases) {
    const auto polar = Write("ExtremumPolarRadius");
    model::ExtremumPolar& inputs = polar->Edit<model::ExtremumPolar>();
    inputs.type = type;
    ASSERT_TRUE(Builds(polar));
    // Relies on the order of the enumerators: both radius types must come before kMinAngle.
    const bool isAngle = type >= Type::kMinAngle;
    EXPECT_NEAR(isAngle ? inputs.angle->GetStoredValue() : inputs.radius->GetStoredValue(), value, 1e-6);
    EXPECT_EQ(inputs.angle->IsActive(), isAngle);
    EXPECT_EQ(inputs.radius->IsActive(), !isAngle);
  }
}

TEST_F(ExtremumTest, PolarAnglesTurnAboutTheSupportsNormalWhereverTheContourStarts) {
  const ZOLMathPoint above{-10, 10}, below{-10, -10 / std::sqrt(3)};  // At 135 and 210 degrees.
  // About the reversed normal the angles 135 and 210 become -135 and -210, so the greatest is
  // -135. About the upward one it stays 210 and isn't wrapped to -150, from whichever end the line
  // is drawn.
  const auto up = Rectangle(document, -20, -20, 20, 20), down = document.Add(model::Inverse{up});
  const std::tuple<model::Feature, model::Feature, double> cases[] = {{Line(document, above, below), up, 210},
                                                                      {Line(document, below, above), up, 210},
                                                                      {Line(document, below, above), down, -135}};
  for (const auto& [contour, support, greatest] : cases) {
    const auto polar = Write("ExtremumPolarAngle");
    model::ExtremumPolar& inputs = polar->Edit<model::ExtremumPolar>();
    inputs.element = contour;
    inputs.support = support;
    ASSERT_TRUE(Builds(polar));
    EXPECT_NEAR(inputs.angle->GetStoredValue(), greatest, 1e-6);
  }
}

TEST_F(ExtremumTest, ThePolarOneChecksItsInputs) {
  for (const int level : {0, 1}) {
    const auto polar = AtLevel(Write("ExtremumPolarRadius"), "ModifRKNExtremumPolarBuild", level);
    polar->Edit<model::ExtremumPolar>().direction = nullptr;
    EXPECT_TRUE(level == 0 ? FailsWith(polar, "RKNMODELINTERNAL_ERR_1100") : Builds(polar));
  }
  const auto polar = Write("ExtremumPolarAngle");
  // This circle lies 5 above the others, and the error must name it as the offending element.
  polar->Edit<model::ExtremumPolar>().element = document.Add("Above", model::Arc{.center = {10, 0, 5}, .radius = 5});
  EXPECT_TRUE(FailsWith(polar, "RKNMODELINTERNAL_ERR_1000", {"Above"}));
  polar->Edit<model::ExtremumPolar>().element = document.Add(model::Arc{.radius = 5});
  EXPECT_TRUE(FailsWith(polar, "Modeler_ERR_NotSupported"));

  // Declared after the other checks because it stays in force until the end of the test.
  const MissingOperator missing("LayDownOperator");
  EXPECT_TRUE(FailsWith(Write("ExtremumPolarAngle"), "System_ERR_Null"));
}

// A contour already on its support is used as it is; one that had to be laid down and came back as nothing is 1100.
TEST_F(ExtremumTest, ThePolarOneUsesItsContourOrWhatTheLayDownMade) {
  const ResultlessOperator resultless("LayDownOperator");
  // Both heights are within the tolerance of 0.1, so 0.05 is laid down rather than refused as too
  // far off. At height 0 the missing result does no harm: the farthest point is at 10 + 5 = 15.
  for (const double height : {0.0, 0.05}) {
    const auto polar = document.Add(model::ExtremumPolar{.element = document.Add(model::Arc{{10, 0, height}, 5}),
                                                         .support = document.Add(model::Plane{}),
                                                         .origin = PointAt(document, 0, 0),
                                                         .type = ZOLPolarExtremumType::kMaxRadius,
                                                         .direction = document.Add(model::Direction{{1, 0, 0}})},
                                    model::LayDownTolerance{0.1});
    EXPECT_TRUE(height == 0 ? Gives(polar, {.dimension = kPointDimension, .size = 1, .center = {{15, 0, 0}}})
                            : FailsWith(polar, "RKNMODELINTERNAL_ERR_1100"))
        << height;
  }
}

}  // namespace
