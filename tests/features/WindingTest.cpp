// Helices, spirals and curves from equations.
#include "shape/features/CurveEquations.h"
#include "shape/features/Helix.h"
#include "shape/features/Spiral.h"
#include "support/Support.h"

namespace {

using enum ZOLHelixMode;

class HelixTest : public ModelTest {
 protected:
  /// About the z axis, and from (10, 0, 0) unless it has a start point.
  ZOLISpecObject_var Add(model::Helix helix) {
    if (!helix.startPoint) helix.startPoint = PointAt(document, 10, 0, 0);
    helix.axis = document.Add(model::InfiniteLine{.direction = {0, 0, 1}});
    return document.Add(helix);
  }
};

TEST_F(HelixTest, EndsWhereItsOptionsSay) {
  const auto sType = ZOLRKNBasicLawType::kSType;
  const struct {
    model::Helix helix;
    ZOLMathPoint start, end;
  } cases[] = {
      {{}, {10, 0, 0}, {10, 0, 10}},
      {{.mode = kPitchAndRevolutions, .height = 99, .pitch = 4, .revolutions = 1.25}, {10, 0, 0}, {0, 10, 5}},
      {{.mode = kHeightAndRevolutions, .height = 5, .revolutions = 1.25, .leftHanded = true}, {10, 0, 0}, {0, -10, 5}},
      {{.height = 5, .pitch = 4, .directionInverted = true}, {10, 0, 0}, {0, -10, -5}},
      {{.height = 4, .pitch = 4, .startingAngle = 90}, {0, 10, 1}, {10, 0, 4}},
      {{.height = 4, .pitch = 4, .taperAngle = 45}, {10, 0, 0}, {6, 0, 4}},
      {{.height = 4, .pitch = 4, .taperAngle = -45}, {10, 0, 0}, {14, 0, 4}},
      {{.mode = {}, .height = 6, .pitch = 4, .revolutions = 9}, {10, 0, 0}, {-10, 0, 6}},
      {{.mode = {}, .lawType = sType, .pitch = 0, .endPitch = 6, .revolutions = 2, .startingAngle = 90},
       {10, 0, 0},
       {10, 0, 6}},
      {{.lawType = sType, .height = 50, .pitch = 2, .endPitch = 6}, {10, 0, 0}, {10, 0, 4}},
      {{.height = 200, .pitch = 1}, {10, 0, 0}, {10, 0, 200}},
  };
  for (const auto& [helix, start, end] : cases) {
    const ZOLExtremities ends = ZOLWire_var(Built(Add(helix))->GetDomain(1))->GetExtremities();
    EXPECT_TRUE(IsNear(ends.first->GetCellPoint(), start));
    EXPECT_TRUE(IsNear(ends.last->GetCellPoint(), end));
  }
}

TEST_F(HelixTest, FollowsCurvedAndCorneredProfiles) {
  const auto meridian = document.Add(model::Arc{.radius = 10, .normal = {0, -1, 0}, .end = 90});
  const ZOLBody_var onSphere = Built(Add({.profile = meridian, .height = 10, .pitch = 4, .startingAngle = 400}));
  EXPECT_LT(ZOLMeasure::Distance(onSphere, {-8, 0, 6}), 1e-4);
  EXPECT_LT(ZOLMeasure::Distance(onSphere, {0, 0, 10}), 1e-4);

  const auto downwards = document.Add(model::Segments{{{20, 0, 30}, {10, 0, 10}, {10, 0, -5}}});
  const ZOLBody_var flared = Built(Add({.profile = downwards, .height = 20, .pitch = 5}));
  EXPECT_EQ(flared->GetAllCells(kCurveDimension).Size(), 2);
  EXPECT_LT(ZOLMeasure::Distance(flared, {10, 0, 5}), 1e-4);
  EXPECT_LT(ZOLMeasure::Distance(flared, {15, 0, 20}), 1e-4);

  EXPECT_TRUE(Gives(Add({.profile = Line(document, {10, 0, 0}, {10, 0, 30}), .height = 20, .pitch = 5}),
                    Named("HelixOnACylinder").answer));
}

TEST_F(HelixTest, RefusesWhatCannotWind) {
  const auto bent = document.Add(model::Segments{{{10, 0, 0}, {10, 0, 5}, {12, 0, 8}}});
  const std::pair<model::Helix, const char*> cases[] = {
      {{.pitch = 0}, "RKNMODELINPUT_ERR_2400"},
      {{.height = -1}, "RKNMODELINPUT_ERR_2400"},
      {{.mode = kPitchAndRevolutions, .startingAngle = 400}, "RKNMODELINPUT_ERR_2500"},
      {{.mode = kPitchAndRevolutions, .lawType = ZOLRKNBasicLawType::kSType, .revolutions = -1},
       "RKNMODELINPUT_ERR_2500"},
      {{.startPoint = PointAt(document, 10, 1, 0), .profile = bent}, "RKNMODELINPUT_ERR_2410"},
      {{.profile = document.Add(model::Bodiless{})}, "RKNMODELINTERNAL_ERR_1100"},
      {{.mode = kHeightAndRevolutions, .revolutions = 0}, "ModelerInput_ERR_NotFinite"},
      {{.startPoint = PointAt(document, 0, 0, 1)}, "ModelerInput_ERR_TooSmall"},
      {{.profile = bent, .height = 9}, "TopOpInHelix_ERR_Profile"},
      {{.height = 11, .taperAngle = 45}, "TopOpInHelix_ERR_Taper"},
      {{.height = 1e9}, "TopOpInt_ERR_Failed"},
  };
  for (const auto& [helix, key] : cases) EXPECT_TRUE(FailsWith(Add(helix), key));
}

using SpiralTest = ModelTest;

TEST_F(SpiralTest, EachTypeReadsItsOwnTwoValues) {
  const ZOLISpecObject_var spiral = Write("SpiralByAngleAndEndRadius");
  Answer answer = Named("SpiralByAngleAndEndRadius").answer;
  const auto edit = [&]() -> model::Spiral& { return spiral->Edit<model::Spiral>(); };
  edit().type = ZOLSpiralType::kAngleAndPitch;
  edit().pitch = 5;
  edit().endRadius = 99;
  EXPECT_TRUE(Gives(spiral, answer));

  edit().type = ZOLSpiralType::kEndRadiusAndPitch;
  edit().endRadius = 15;
  edit().revolutions = 99;
  edit().clockwise = true;
  answer.through = {{0, -6.25, 0}};
  EXPECT_TRUE(Gives(spiral, answer));

  edit().endRadius = -5;
  EXPECT_TRUE(FailsWith(spiral, "TopOpInSpiral_ERR_Radius"));
  edit().type = static_cast<ZOLSpiralType>(3);
  EXPECT_TRUE(FailsWith(spiral, "TopOpInWinding_ERR_NoAngle"));
  edit().referenceDirection = document.Add(model::Direction{{0, 0, 1}});
  EXPECT_TRUE(FailsWith(spiral, "TopOpInSpiral_ERR_Reference"));
  for (const model::Feature& unusable : {model::Feature(), document.Add(model::Direction{.defined = false}),
                                         document.Add(model::Direction{.readable = false})}) {
    edit().referenceDirection = unusable;
    EXPECT_TRUE(FailsWith(spiral, "RKNMODELINTERNAL_ERR_1100"));
  }
}

using CurveEquationsTest = ModelTest;

TEST_F(CurveEquationsTest, RunsOverTheDomainOfTheLastLaw) {
  const auto identity = document.Add(model::Law{[](double t) { return t; }});
  const auto kinked = document.Add(model::Law{[](double t) { return std::abs(t); }, -3, 4});
  EXPECT_TRUE(Gives(document.Add(model::CurveEquations{identity, identity, kinked}), {.dimension = kCurveDimension,
                                                                                      .size = 7 * std::sqrt(3.0),
                                                                                      .through = {{0, 0, 0}},
                                                                                      .start = {{-3, -3, 3}},
                                                                                      .end = {{4, 4, 4}},
                                                                                      .tolerance = 1e-4}));
}

TEST_F(CurveEquationsTest, BlamesLawsThatGiveNoCurve) {
  const auto withAll = [&](const ZOLISpecObject_var& law) {
    return document.Add(model::CurveEquations{law, law, law});
  };
  const std::function<double(double)> formulas[] = {[](double t) { return std::floor(3 * t); },
                                                    [](double t) { return std::log(t); }, [](double) { return 1; }};
  for (const auto& formula : formulas) {
    EXPECT_TRUE(FailsWith(withAll(document.Add(model::Law{formula})), "RKNMODELINTERNAL_ERR_2400"));
  }
  EXPECT_TRUE(FailsWith(withAll(document.Add("Empty", model::Law{})), "RKNMODELINTERNAL_ERR_2100", {"Empty"}));
  EXPECT_TRUE(FailsWith(withAll(nullptr), "RKNMODELINTERNAL_ERR_1100"));
}

}  // namespace
