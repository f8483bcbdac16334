/*
 * Checks conic sweeps by measuring how far known points are from the built surface, and by the
 * errors that unusable parameters and guides raise. The tests edit a written scene first and build
 * it through the measuring or failing check. Two of them set the level of kFlag, which decides how
 * the last guide is laid down and which twist option the operator receives.
 */
#include "shape/features/SweepConic.h"
#include "support/Support.h"

namespace {

constexpr std::string_view kFlag = "ModifRKNSweepConicBuild";

class SweepConicTest : public ModelTest {
 protected:
  ZOLISpecObject_var WithParameter(const model::SweepLaw<model::Real>& parameter) {
    const auto sweep = Write("SweepConicTwoGuides");
    sweep->Edit<model::SweepConic>().parameter = parameter;
    return sweep;
  }
  static double DistanceOf(const ZOLISpecObject_var& sweep, const ZOLMathPoint& point) {
    return ZOLMeasure::Distance(Built(sweep), point);
  }
};

TEST_F(SweepConicTest, TheParameterPlacesTheShoulderBetweenChordAndApex) {
  // The chord's middle is (5, 5) and the apex (10, 10), so a parameter p puts the shoulder at 5 +
  // 5p. The growing law has p = 0.24 at z = 30, hence 6.2, and 0.8 at the top, hence 9.
  EXPECT_NEAR(DistanceOf(WithParameter({0.5}), {7.5, 7.5, 50}), 0, 1e-6);
  const auto growing = WithParameter({0, 0.8, ZOLRKNBasicLawType::kLinear});
  EXPECT_NEAR(DistanceOf(growing, {6.2, 6.2, 30}), 0, 1e-4);
  EXPECT_NEAR(DistanceOf(growing, {9, 9, 100}), 0, 1e-4);

  EXPECT_TRUE(FailsWith(WithParameter({1.0}), "RKNMODELINPUT_ERR_2352"));
  // The end value of a law is checked as well as its start. Zero is accepted, as the growing law
  // above shows; 1 and negative values are not.
  EXPECT_TRUE(FailsWith(WithParameter({0.5, -0.1, ZOLRKNBasicLawType::kLinear}), "RKNMODELINPUT_ERR_2352"));
  EXPECT_TRUE(FailsWith(WithParameter({}), "System_ERR_Null"));
  EXPECT_TRUE(FailsWith(WithParameter({0.5, 0.6, static_cast<ZOLRKNBasicLawType>(99)}),
                        "ModelerInput_ERR_UnknownOption", {"law", "99"}));
}

TEST_F(SweepConicTest, AnAngleTurnsTheTangent) {
  // The first tangent, turned to the slope -2, meets y = 10 at x = 5.
  const auto sweep = WithParameter({0.5});
  sweep->Edit<model::SweepConic>().first.angle = {std::atan(0.5) * ZOLRadianToDegree};
  EXPECT_NEAR(DistanceOf(sweep, {5, 7.5, 50}), 0, 1e-6);
}

TEST_F(SweepConicTest, RefusesGuidesThatFixNoArc) {
  const auto five = Write("SweepConicFiveGuides");
  // Five points can fix a conic and still not follow one another along a single arc of it.
  five->Edit<model::SweepConic>().guides[2] = Line(document, {16, -6, 0}, {16, -6, 100});
  EXPECT_TRUE(FailsWith(five, "TopOpInSweep_ERR_NoSection", {"one arc"}));
  EXPECT_TRUE(FailsWith(document.Add(model::Sweep{}, model::SweepConic{{Line(document, {}, {0, 0, 1})}}),
                        "RKNMODELINTERNAL_ERR_2100", {"The input (none) has"}));
}

TEST_F(SweepConicTest, OlderLevelsLayTheLastGuideDown) {
  const auto onShortRoof = [&](int level) {
    const auto sweep = Write("SweepConicThreeGuides");
    auto& conic = sweep->Edit<model::SweepConic>();
    conic.guides[3] = document.Add("Ridge", model::Segment{{0, 10, 0}, {0, 10, 100}});
    // The roof is 60 high and the ridge 100, so 40 of the guide has no support below it.
    conic.last.support = document.Add("Roof", model::Prism{Line(document, {-5, 10}, {5, 10}), {0, 0, 60}});
    return AtLevel(sweep, kFlag, level);
  };
  EXPECT_TRUE(FailsWith(onShortRoof(1), "RKNMODELINTERNAL_ERR_1001", {"Ridge", "Roof"}));
  EXPECT_TRUE(FailsWith(onShortRoof(2), "TopOpInSweep_ERR_OffSupport"));
}

TEST_F(SweepConicTest, OnlyLevelOneRefusesTwists) {
  for (const int level : {0, 1, 2, 3}) {
    const auto options = OptionsOf(AtLevel(Write("SweepConicTwoGuides"), kFlag, level), "FrFTopologicalConicSweep");
    const auto last = level == 1 ? ZOLSweepOption::kRefuseTwist : ZOLSweepOption::kFollowGuideEdges;
    EXPECT_EQ(options.at(0).at("SetOption"), static_cast<double>(last)) << level;
  }
}

}  // namespace
