// Helices, spirals and curves from equations.
#include "modeler/WireQueries.h"
#include "shape/Context.h"
#include "shape/features/Connect.h"
#include "shape/features/CurveEquations.h"
#include "shape/features/Helix.h"
#include "shape/features/Spiral.h"
#include "support/Support.h"

namespace {

using enum ZOLHelixMode;
using namespace ZOLRynUtilitiesBody;

class HelixTest : public ModelTest {
 protected:
  /// About the z axis, and from (10, 0, 0) unless it has a start point.
  ZOLISpecObject_var Add(model::Helix helix) {
    // A given start point is kept, while the axis is always replaced by the z axis.
    if (!helix.startPoint) helix.startPoint = PointAt(document, 10, 0, 0);
    helix.axis = document.Add(model::InfiniteLine{.direction = {0, 0, 1}});
    return document.Add(helix);
  }
};

TEST_F(HelixTest, EndsWhereItsOptionsSay) {
  // Under the S law the climb is the number of turns times the mean pitch: 0 to 6 over 2 turns
  // climbs 6, and 2 to 6 over one turn climbs 4. The given height and starting angle have no
  // effect on these cases.
  const auto sType = ZOLRKNBasicLawType::kSType;
  // Height over pitch gives the turns, so 5 at pitch 4 is 1.25 turns. A starting angle cuts off
  // the beginning: 90 degrees at pitch 4 start at height 1, while the height still counts from the
  // start point. A taper of 45 takes the height from the radius, 10 - 4 = 6, and -45 adds it, 14.
  // Values that the mode does not read, such as a height of 99, must not change the ends.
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
    // The ends are compared in order, so a helix that runs from its top to its start fails too.
    const ZOLExtremities ends = ZOLWire_var(Built(Add(helix))->GetDomain(1))->GetExtremities();
    EXPECT_TRUE(IsNear(ends.first->GetCellPoint(), start));
    EXPECT_TRUE(IsNear(ends.last->GetCellPoint(), end));
  }
}

TEST_F(HelixTest, FollowsCurvedAndCorneredProfiles) {
  const auto meridian = document.Add(model::Arc{.radius = 10, .normal = {0, -1, 0}, .end = 90});
  const ZOLBody_var onSphere = Built(Add({.profile = meridian, .height = 10, .pitch = 4, .startingAngle = 400}));
  // After 1.5 turns at pitch 4 the height is 6, where the sphere has radius sqrt(100 - 36) = 8, on
  // the side opposite the start. The next point is the pole, with radius 0. The starting angle of
  // 400 degrees begins the helix at a height of about 4.4, below both.
  EXPECT_LT(ZOLMeasure::Distance(onSphere, {-8, 0, 6}), 1e-4);
  EXPECT_LT(ZOLMeasure::Distance(onSphere, {0, 0, 10}), 1e-4);

  // The profile runs from the top down and the start point lies inside it, so its direction must
  // not decide the climb. Its corner at height 10 splits the helix into two edges. At height 20,
  // after 4 turns, the sloped part has radius 10 + 10 / 2 = 15.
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
  // The bent profile lies in the plane y = 0 and ends at height 8, so a start at y = 1 is off its
  // plane and a height of 9 runs past its end. With 0 turns, height over turns is not finite. A
  // start on the axis has no radius, and a taper of 45 degrees uses up the radius of 10 before
  // height 11.
  const std::pair<model::Helix, const char*> cases[] = {
      {{.pitch = 0}, "RKNMODELINPUT_ERR_2400"},
      {{.height = -1}, "RKNMODELINPUT_ERR_2400"},
      {{.mode = kPitchAndRevolutions, .startingAngle = 400}, "RKNMODELINPUT_ERR_2500"},
      {{.mode = kPitchAndRevolutions, .lawType = ZOLRKNBasicLawType::kSType, .revolutions = -1},
       "RKNMODELINPUT_ERR_2500"},
      {{.startPoint = PointAt(document, 10, 1, 0), .profile = bent}, "RKNMODELINPUT_ERR_2410"},
      {{.profile = document.Add(model::Bodiless{})}, "RKNMODELINTERNAL_ERR_1100"},
      {{.mode = static_cast<ZOLHelixMode>(99)}, "RKNMODELINTERNAL_ERR_1100"},
      {{.mode = kHeightAndRevolutions, .revolutions = 0}, "ModelerInput_ERR_NotFinite"},
      {{.startPoint = PointAt(document, 0, 0, 1)}, "ModelerInput_ERR_TooSmall"},
      {{.profile = bent, .height = 9}, "TopOpInHelix_ERR_Profile"},
      {{.height = 11, .taperAngle = 45}, "TopOpInHelix_ERR_Taper"},
      {{.height = 1e9}, "ModelerInput_ERR_TooLarge"},
  };
  for (const auto& [helix, key] : cases) EXPECT_TRUE(FailsWith(Add(helix), key));

  // A start point that had to be laid down on the profile's plane and came back as nothing.
  const ResultlessOperator resultless("LayDownOperator");
  const auto onSphere = [&](double y) {
    return document.Add(model::Helix{.startPoint = PointAt(document, 10, y, 0),
                                     .axis = document.Add(model::InfiniteLine{.direction = {0, 0, 1}}),
                                     .profile = document.Add(model::Arc{.radius = 10, .normal = {0, -1, 0}, .end = 90}),
                                     .height = 10,
                                     .pitch = 4},
                        model::LayDownTolerance{0.1});
  };
  // At y = 0 the point already lies in the profile's plane, and the build succeeds without a
  // result from the operator. At y = 0.05, within the tolerance of 0.1, that result is needed, and
  // its absence must end in an error.
  EXPECT_TRUE(Builds(onSphere(0)));
  EXPECT_TRUE(FailsWith(onSphere(0.05), "RKNMODELINTERNAL_ERR_1100"));
}

/// A helix about an axis through `center` along z, from center + (20, 0, 0), climbing 10 a turn for three turns, its
/// radius growing by `slope` times the height. Position, tangent and curvature come from the formula.
class TrueHelixTest : public ModelTest {
 protected:
  // `kRise` is the climb per radian, 10 / (2 pi) or about 1.59, because the formulas below
  // differentiate by the angle.
  static constexpr double kRadius = 20, kPitch = 10, kTurns = 3, kRise = kPitch / (2 * kPi);

  ZOLISpecObject_var Add(const ZOLMathPoint& center, double taper = 0, const model::Feature& profile = {}) {
    return document.Add(model::Helix{.startPoint = document.Add(model::Point{center + ZOLMathVector{kRadius, 0, 0}}),
                                     .axis = document.Add(model::InfiniteLine{center, {0, 0, 1}}),
                                     .profile = profile,
                                     .height = kPitch * kTurns,
                                     .pitch = kPitch,
                                     .taperAngle = taper,
                                     .taperOutward = true});
  }
  /// The same cone as a taper of 30 degrees, as a profile that reaches beyond the helix.
  ZOLISpecObject_var AddOnProfile(const ZOLMathPoint& center) {
    // The profile is 45 high and the helix 30, so the helix ends inside it. The slope 1 / sqrt(3)
    // is the tangent of 30 degrees.
    const double height = 1.5 * kPitch * kTurns;
    return Add(center, 0,
               Line(document, center + ZOLMathVector{kRadius, 0, 0},
                    center + ZOLMathVector{kRadius + height / std::sqrt(3.0), 0, height}));
  }

  /// Its pitch grows from 2 to 6 over its three turns along 10 s^3 - 15 s^4 + 6 s^5, which is the S law.
  ZOLISpecObject_var AddWithPitchLaw(const ZOLMathPoint& center) {
    return document.Add(model::Helix{.startPoint = document.Add(model::Point{center + ZOLMathVector{kRadius, 0, 0}}),
                                     .axis = document.Add(model::InfiniteLine{center, {0, 0, 1}}),
                                     .mode = ZOLHelixMode::kPitchAndRevolutions,
                                     .lawType = ZOLRKNBasicLawType::kSType,
                                     .pitch = 2,
                                     .endPitch = 6,
                                     .revolutions = kTurns});
  }

  /// The height by the angle, with its first two derivatives.
  using Climb = std::function<std::array<double, 3>(double)>;
  static std::array<double, 3> Steady(double angle) { return {kRise * angle, kRise, 0}; }
  // Here `s` runs from 0 to 1 over the whole helix, `slope` is the derivative of `law` by `s`, and
  // `integral` its integral from 0. At the end `law` is 1 and `integral` is 2.5 - 3 + 1 = 0.5, so
  // the height is 2 x 3 + 4 x 3 x 0.5 = 12, three turns at the mean pitch of 4.
  static std::array<double, 3> Growing(double angle) {
    const double whole = 2 * kPi * kTurns, s = angle / whole;
    const double law = s * s * s * (10 - 15 * s + 6 * s * s), slope = 30 * s * s * (1 - 2 * s + s * s);
    const double integral = s * s * s * s * (2.5 - 3 * s + s * s);
    return {(2 * angle + 4 * whole * integral) / (2 * kPi), (2 + 4 * law) / (2 * kPi), 4 * slope / (whole * 2 * kPi)};
  }

  /// At an angle, with the radius kRadius + slope * height.
  struct Place {
    ZOLMathPoint point;
    ZOLMathVector first, second;  ///< By the angle.
  };
  // Radius and height both depend on the angle, so the derivatives follow from the product rule.
  // `growth` is the first derivative of the radius, and `ddr` is its second derivative less the
  // radius itself, the part that points to the axis. With a slope of 0 they are 0 and -20, as for
  // a plain helix.
  static Place At(const ZOLMathPoint& center, double slope, double angle, const Climb& climb = Steady) {
    const double c = std::cos(angle), s = std::sin(angle);
    const auto [height, rise, bend] = climb(angle);
    const double radius = kRadius + slope * height, growth = slope * rise, ddr = slope * bend - radius;
    return {center + ZOLMathVector{radius * c, radius * s, height},
            {growth * c - radius * s, growth * s + radius * c, rise},
            {ddr * c - 2 * growth * s, ddr * s + 2 * growth * c, bend}};
  }

  /// Checks the helix at many angles, its ends among them, within 1e-6 relative.
  void ExpectTrue(const ZOLBody_var& helix, const ZOLMathPoint& center, double slope, const Climb& climb = Steady) {
    // 97 is prime, so no place between the ends falls on a whole or quarter turn. The loop
    // includes 97 itself and so reaches the far end.
    constexpr int kPlaces = 97;
    for (int i = 0; i <= kPlaces; ++i) {
      const double angle = 2 * kPi * kTurns * i / kPlaces;
      const auto [point, first, second] = At(center, slope, angle, climb);
      // This vector points to the centre of curvature, and its length is the curvature. The double
      // cross product drops the part of the second derivative along the tangent, so the result
      // does not depend on the angle being the parameter.
      const ZOLMathVector bend = Cross(Cross(first, second), first) / std::pow(first.Norm(), 4);
      EXPECT_LT(ZOLMeasure::Distance(helix, point), 1e-6 * kRadius) << angle;
      EXPECT_LT(GetTangent(helix, point)->tangent.GetAngleTo(first), 1e-6) << angle;
      const ZOLCurvatureData curvature = GetCurvatureData(helix, point);
      EXPECT_NEAR(1 / curvature.radius, bend.Norm(), 1e-6 * bend.Norm()) << angle;
      EXPECT_LT(curvature.normal.GetAngleTo(bend), 1e-6) << angle;
    }
  }
};

TEST_F(TrueHelixTest, HasTheTruePositionTangentAndCurvatureEverywhere) {
  // This ties r / (r^2 + rise^2), here 20 / 402.53, to the number that the next test expects.
  EXPECT_NEAR(kRadius / (kRadius * kRadius + kRise * kRise), 0.04968536, 1e-8);
  // The tolerances are the same 60000 away from the origin in each coordinate, so digits lost to
  // large coordinates would show.
  for (const ZOLMathPoint& center : {ZOLMathPoint{0, 0, 0}, ZOLMathPoint{6e4, -6e4, 6e4}}) {
    ExpectTrue(Built(Add(center)), center, 0);
    ExpectTrue(Built(Add(center, 30)), center, std::tan(kPi / 6));
    ExpectTrue(Built(AddOnProfile(center)), center, std::tan(kPi / 6));
    ExpectTrue(Built(AddWithPitchLaw(center)), center, 0, Growing);
  }
}

TEST_F(TrueHelixTest, ACurvatureContinuousConnectStartsWithItsCurvature) {
  for (const ZOLMathPoint& center : {ZOLMathPoint{0, 0, 0}, ZOLMathPoint{6e4, -6e4, 6e4}}) {
    const ZOLISpecObject_var helix = Add(center);
    // Three whole turns end above the start, at center + {20, 0, 30}. From there the axis lies
    // towards -x, which is the normal expected below.
    const ZOLMathPoint end = At(center, 0, 2 * kPi * kTurns).point;
    const ZOLBody_var connect =
        BodyOf(model::Connect{{helix, document.Add(model::Point{end}), ZOLConnectContinuity::kCurvature},
                              {Line(document, end + ZOLMathVector{-10, 40, 20}, end + ZOLMathVector{-10, 40, 30}),
                               document.Add(model::Point{end + ZOLMathVector{-10, 40, 20}})}});
    const ZOLCurvatureData curvature = GetCurvatureData(connect, end);
    EXPECT_NEAR(1 / curvature.radius, 0.04968536, 1e-6 * 0.0497);
    EXPECT_LT(curvature.normal.GetAngleTo({-1, 0, 0}), 1e-6);
  }
}

using SpiralTest = ModelTest;

// From radius 5 to 15 at pitch 5 takes two turns, whichever two values define the spiral, so one
// answer serves all types and a 99 in the value not read changes nothing. A quarter turn on, the
// radius is 5 + 5 / 4 = 6.25, and clockwise that point lies at y = -6.25.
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

  // The edits from here on add up, and the error shows which check comes first: the unknown type
  // is reported although the end radius is still -5, and the reference direction although the type
  // is still unknown.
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

TEST_F(SpiralTest, ManyTightTurnsAreFittedEvenly) {
  const ZOLISpecObject_var spiral = Write("SpiralByAngleAndEndRadius");
  // The scene's angle adds one turn to the 1000. The mean radius is 10, so the length is 1001 x 20
  // pi = 20020 pi.
  spiral->Edit<model::Spiral>().revolutions = 1000;
  // From radius 5 to 15 through 1001 turns, so the radius changes too slowly to lengthen it measurably.
  EXPECT_TRUE(Gives(spiral, {.dimension = kCurveDimension, .size = 20020 * kPi, .tolerance = kFitted}));
}

using CurveEquationsTest = ModelTest;

TEST_F(CurveEquationsTest, RunsOverTheDomainOfTheLastLaw) {
  const auto identity = document.Add(model::Law{[](double t) { return t; }});
  // Only this law states a domain, -3 to 4, and the curve takes it. With x = y = t and z = |t|,
  // each unit of t is sqrt(3) long on both sides of the kink, which must lie on the curve at the
  // origin.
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
  // The first formula jumps, the second is not finite at 0, and a constant in all three laws gives
  // a single point.
  const std::function<double(double)> formulas[] = {[](double t) { return std::floor(3 * t); },
                                                    [](double t) { return std::log(t); }, [](double) { return 1; }};
  for (const auto& formula : formulas) {
    EXPECT_TRUE(FailsWith(withAll(document.Add(model::Law{formula})), "RKNMODELINTERNAL_ERR_2400"));
  }
  // A law without a formula is blamed by its name, while a null one has no name to give and gets
  // the general internal error.
  EXPECT_TRUE(FailsWith(withAll(document.Add("Empty", model::Law{})), "RKNMODELINTERNAL_ERR_2100", {"Empty"}));
  EXPECT_TRUE(FailsWith(withAll(nullptr), "RKNMODELINTERNAL_ERR_1100"));
}

}  // namespace
