#include "shape/features/Extremum.h"
#include "shape/features/ExtremumPolar.h"
#include "support/Support.h"

namespace {

using ExtremumTest = ModelTest;
constexpr std::string_view kFlag = "ModifRKNExtremumBuild";

TEST_F(ExtremumTest, TheOldestLevelKnowsOneDirection) {
  EXPECT_TRUE(Gives(AtLevel(Write("ExtremumOfCircle"), kFlag, 0), Named("ExtremumOfCircle").answer));
  EXPECT_TRUE(Gives(AtLevel(Write("ExtremumEdge"), kFlag, 0), Named("ExtremumFace").answer));
  EXPECT_TRUE(Gives(AtLevel(Write("ExtremumEdge"), kFlag, 1), Named("ExtremumEdge").answer));

  const auto downwards = AtLevel(Write("ExtremumFace"), kFlag, 0);
  downwards->Edit<model::Extremum>().direction = document.Add(model::Direction{{0, 0, -1}});
  EXPECT_TRUE(Gives(downwards, {.size = 200, .center = {{5, 10, 0}}}));
}

TEST_F(ExtremumTest, AZeroDirectionStopsTheNextButAMissingOneDoesNot) {
  const auto extremum = Write("ExtremumVertex");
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
}

TEST_F(ExtremumTest, ThePolarOnePublishesItsValueInOneOfTwoParameters) {
  using Type = ZOLPolarExtremumType;
  const std::pair<Type, double> cases[] = {
      {Type::kMinRadius, 5}, {Type::kMaxRadius, 15}, {Type::kMinAngle, -30}, {Type::kMaxAngle, 30}};
  for (const auto& [type, value] : cases) {
    const auto polar = Write("ExtremumPolarRadius");
    model::ExtremumPolar& inputs = polar->Edit<model::ExtremumPolar>();
    inputs.type = type;
    ASSERT_TRUE(Builds(polar));
    const bool isAngle = type >= Type::kMinAngle;
    EXPECT_NEAR(isAngle ? inputs.angle->GetStoredValue() : inputs.radius->GetStoredValue(), value, 1e-6);
    EXPECT_EQ(inputs.angle->IsActive(), isAngle);
    EXPECT_EQ(inputs.radius->IsActive(), !isAngle);
  }
}

TEST_F(ExtremumTest, ThePolarOneChecksItsInputs) {
  for (const int level : {0, 1}) {
    const auto polar = AtLevel(Write("ExtremumPolarRadius"), "ModifRKNExtremumPolarBuild", level);
    polar->Edit<model::ExtremumPolar>().direction = nullptr;
    EXPECT_TRUE(level == 0 ? FailsWith(polar, "RKNMODELINTERNAL_ERR_1100") : Builds(polar));
  }
  const auto polar = Write("ExtremumPolarAngle");
  polar->Edit<model::ExtremumPolar>().element = document.Add("Above", model::Arc{.center = {10, 0, 5}, .radius = 5});
  EXPECT_TRUE(FailsWith(polar, "RKNMODELINTERNAL_ERR_1000", {"Above"}));
  polar->Edit<model::ExtremumPolar>().element = document.Add(model::Arc{.radius = 5});
  EXPECT_TRUE(FailsWith(polar, "Modeler_ERR_NotSupported"));
}

}  // namespace
