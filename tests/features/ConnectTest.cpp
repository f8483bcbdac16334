/*
 * Checks the feature that joins two curves by a spline, either with a chosen continuity at its
 * ends or in the likeness of a base curve, and optionally trims the curves and joins them to it.
 * Tests copy the inputs of a scene, change them and add a new feature through Connect, which also
 * fixes the level of the spline flag. Expected values come from geometry that can be worked out by
 * hand, mostly straight lines and circles. Operators that fail or are absent stand in for the
 * spline operator to show how its errors are passed on.
 */
#include "modeler/WireQueries.h"
#include "shape/features/Connect.h"
#include "support/Support.h"

namespace {

using namespace ZOLRynUtilitiesBody;
using enum ZOLConnectContinuity;

constexpr std::string_view kSplineFlag = "ModifRKNTopStableSpline";

class ConnectTest : public ModelTest {
 protected:
  ZOLISpecObject_var Connect(const model::Connect& inputs, int splineLevel = 2) {
    return AtLevel(document.Add(inputs), kSplineFlag, splineLevel);
  }
  // Returns a copy, so a test can change the inputs freely and use them for several features
  // without touching the scene.
  model::Connect InputsOf(std::string_view scene) { return Write(scene)->Edit<model::Connect>(); }
};

TEST_F(ConnectTest, TheSecondTangentFollowsItsCurveFromLevel2) {
  for (const int level : {0, 1, 2}) {
    for (const ZOLOrientation orientation : {kPositive, kNegative}) {
      model::Connect inputs = InputsOf("ConnectTangent");
      inputs.second.orientation = orientation;
      const ZOLBody_var body = Built(Connect(inputs, level));
      EXPECT_TRUE(IsNear(GetTangent(body, 0.0)->tangent, {1, 0}));
      // At level 2 the spline arrives along +x for a positive orientation and along -x for a
      // negative one. Levels 0 and 1 do the reverse: positive gives -x and negative gives +x.
      EXPECT_TRUE(IsNear(GetTangent(body, 1.0)->tangent, {(level == 2) == (orientation == kPositive) ? 1.0 : -1.0, 0}))
          << level;
    }
  }
}

// The middle of a cubic lies an eighth of the difference of its end derivatives from that of its chord.
TEST_F(ConnectTest, TensionScalesTheTangentAndZeroLeavesItUnit) {
  // Pairs of the tension given and the factor that takes effect: 0 counts as 1, while a negative
  // tension turns the tangent round.
  for (const auto& [tension, factor] : {std::pair{2.5, 2.5}, {0, 1}, {-1, -1}}) {
    model::Connect inputs = InputsOf("ConnectTangent");
    inputs.first.tension = tension;
    inputs.first.continuity = static_cast<ZOLConnectContinuity>(5);
    // The chord from (0, 0) to (20, 10) has its middle at (10, 5) and the length sqrt 500 = 22.36,
    // which is also the length of a unit end derivative. A factor of 2.5 moves the middle by 1.5 *
    // 22.36 / 8 = 4.19 along x, a factor of 1 not at all.
    EXPECT_NEAR(ZOLMeasure::Distance(Built(Connect(inputs)), {10 + (factor - 1) * std::sqrt(500) / 8, 5}), 0, 1e-6);
  }
}

TEST_F(ConnectTest, TakesOnTheCurvatureOfBothCurves) {
  // This arc ends at (0, 0) with its centre above, and the next passes (20, 10) at 90 degrees with
  // its centre below. The normals must point to these centres. The tension of 0.5 at the first end
  // must not alter the radius of 4.
  const auto first = document.Add(model::Arc{.center = {0, 4}, .radius = 4, .start = 180, .end = 270});
  const auto second = document.Add(model::Arc{.center = {20, 2}, .radius = 8, .start = 30, .end = 120});
  for (const int level : {0, 2}) {
    const ZOLBody_var body = Built(Connect(
        {{first, PointAt(document, 0, 0), kCurvature, 0.5}, {second, PointAt(document, 20, 10), kCurvature}}, level));
    EXPECT_NEAR(GetCurvatureData(body, {0, 0}).radius, 4, 1e-6);
    EXPECT_TRUE(IsNear(GetCurvatureData(body, {0, 0}).normal, {0, 1}));
    EXPECT_NEAR(GetCurvatureData(body, {20, 10}).radius, 8, 1e-6);
    EXPECT_TRUE(IsNear(GetCurvatureData(body, {20, 10}).normal, {0, -1}));
  }
}

// The spline is the 20 between the points. The curves have 10 and 5, and 3 and 7, before and after their points.
TEST_F(ConnectTest, TrimsKeepThePartsThatTheEndsAskFor) {
  const auto along = [&](ZOLOrientation sense, double at, double before, double after) {
    // The orientation serves as a sign of 1 or -1. A negative one turns the line round, and
    // following that line backwards leads along +x again, so the spline stays straight and 20 long
    // for both.
    const double sign = sense, x0 = at - sign * before, x1 = at + sign * after;
    return model::ConnectEnd{Line(document, {x0, 0}, {x1, 0}), PointAt(document, at, 0), kTangency, 1, sense};
  };
  // A line square to the spline, joined by position only, so its direction cannot bend the spline.
  const auto across = [&](ZOLOrientation sense, double at, double before, double after) {
    return model::ConnectEnd{Line(document, {at, -before}, {at, after}), PointAt(document, at, 0), kPoint, 1, sense};
  };
  for (const ZOLOrientation a : {kPositive, kNegative}) {
    for (const ZOLOrientation b : {kPositive, kNegative}) {
      SCOPED_TRACE(testing::Message() << a << ", " << b);
      // A positive first end keeps the 10 before its point and a negative one the 5 after it. For
      // the second curve, before and after hold the part kept when the end asks for position and
      // when it asks for tangency. With both ends positive this gives 20 + 10 + 3 = 33 and 20 + 10
      // + 7 = 37.
      const double head = 20 + (a == kPositive ? 10 : 5), before = b == kPositive ? 3 : 7, after = 10 - before;
      const auto gives = [&](const model::ConnectEnd& first, const model::ConnectEnd& second, double size, int level) {
        const auto feature = Connect({first, second, /*trim=*/true}, level);
        const auto result = Gives(feature, {.dimension = kCurveDimension, .size = size});
        // The journal is checked only once the geometry is right, so a wrong size is reported as
        // such.
        return result ? NoneOf(CheckJournal(feature, Journal::kComplete)) : result;
      };
      EXPECT_TRUE(gives(across(a, 0, 10, 5), across(b, 20, 3, 7), head + before, 2));
      EXPECT_TRUE(gives(along(a, 0, 10, 5), across(b, 20, 3, 7), head + before, 2));
      EXPECT_TRUE(gives(across(a, 0, 10, 5), along(b, 20, 3, 7), head + after, 2));
      EXPECT_TRUE(gives(along(a, 0, 10, 5), along(b, 20, 3, 7), head + after, 2));
      EXPECT_TRUE(gives(along(a, 0, 10, 5), across(b, 20, 3, 7), head + before, 0));
    }
  }
}

TEST_F(ConnectTest, ClosesACurveBetweenTwoOfItsOwnPoints) {
  // A rectangle of 40 by 10 whose lower side is open from x = 5 to x = 15. The spline from (0, 0)
  // to (20, 0) replaces the 5 beyond each point and closes the gap, which gives the full perimeter
  // of 100.
  const auto curve = document.Add(model::Segments{{{15, 0}, {30, 0}, {30, 10}, {-10, 10}, {-10, 0}, {5, 0}}});
  const auto loop = Connect({{curve, PointAt(document, 0, 0)}, {curve, PointAt(document, 20, 0)}, /*trim=*/true});
  ASSERT_TRUE(Gives(loop, {.dimension = kCurveDimension, .size = 100, .center = {{10, 5}}}));
  EXPECT_TRUE(ZOLWire_var(loop->GetBody()->GetDomain(1))->IsClosed());
}

TEST_F(ConnectTest, FindsTheTangentOnALaterWireFromLevel1) {
  model::Connect inputs = InputsOf("ConnectTangent");
  // The line put in front lies far from the point and runs along +y. A start tangent of (0, 1)
  // therefore shows that level 0 took the first wire of the group, and (1, 0) that the wire at the
  // point was found.
  inputs.first.curve = document.Add(model::Group{{Line(document, {-50, 0}, {-50, 9}), inputs.first.curve}});
  EXPECT_TRUE(IsNear(GetTangent(Built(Connect(inputs)), 0.0)->tangent, {1, 0}));
  EXPECT_TRUE(IsNear(GetTangent(Built(AtLevel(Connect(inputs), "ModifRKNConnectBuild2", 0)), 0.0)->tangent, {0, 1}));
}

TEST_F(ConnectTest, ReportsTheCurvesAsCopiedWhenTrimmedOrOld) {
  const auto keyOfFirstCurve = [&](bool trim, int level) {
    model::Connect inputs = InputsOf("ConnectPointsTrimmed");
    inputs.trim = trim;
    const auto feature = Connect(inputs, level);
    // This builds the feature, and the report is read only afterwards.
    EXPECT_TRUE(Gives(feature, {.dimension = kCurveDimension, .size = trim ? 75.0 : 50.0}));
    return feature->GetStoredReport()->inputs.First().key;
  };
  EXPECT_EQ(keyOfFirstCurve(false, 2), kNoCopy);
  EXPECT_EQ(keyOfFirstCurve(true, 2), kCopy);
  EXPECT_EQ(keyOfFirstCurve(false, 0), kCopy);
}

TEST_F(ConnectTest, NamesTheInputAtFault) {
  const auto off = PointAt(document, 20, 11), circle = document.Add(model::Arc{.radius = 5});
  const auto twoPoints = document.Add(model::Group{{PointAt(document, 0, 0), off}});
  const auto spoiled = [&](std::string_view scene, const auto& spoil) {
    model::Connect inputs = InputsOf(scene);
    spoil(inputs);
    return Connect(inputs);
  };
  EXPECT_TRUE(FailsWith(spoiled("ConnectTangent", [&](auto& in) { in.second.point = off; }), "RKNMODELINPUT_ERR_9503",
                        {off->GetName()}));
  EXPECT_TRUE(FailsWith(spoiled("ConnectTangent", [&](auto& in) { in.first.point = twoPoints; }),
                        "RKNMODELINPUT_ERR_700", {twoPoints->GetName()}));
  EXPECT_TRUE(FailsWith(spoiled("ConnectLikeBaseCurve", [&](auto& in) { in.baseCurve = circle; }),
                        "RKNMODELINPUT_ERR_9500", {circle->GetName()}));
  EXPECT_TRUE(FailsWith(spoiled("ConnectLikeBaseCurveCarriedAndTrimmed", [&](auto& in) { in.first.point = off; }),
                        "RKNMODELINPUT_ERR_9501", {off->GetName()}));
}

TEST_F(ConnectTest, AnUnknownContinuityIsTangency) {
  model::Connect continued = InputsOf("ConnectTangent");
  continued.first.continuity = static_cast<ZOLConnectContinuity>(99);
  continued.second.continuity = static_cast<ZOLConnectContinuity>(-1);
  EXPECT_TRUE(Gives(Connect(continued), Named("ConnectTangent").answer));
}

TEST_F(ConnectTest, TranslatesTheFailuresOfTheSpline) {
  {
    // The replacement lasts as long as this object, so the block ends it before the same operator
    // is made unavailable below.
    const FailingOperator failing("TopStableSplineOperator",
                                  ModelerError<ZOLTopOpInError>("TopOpInCurve_ERR_SameEnds"));
    EXPECT_TRUE(FailsWith(Write("ConnectTangent"), "RKNMODELINTERNAL_ERR_1100"));
  }
  const MissingOperator missing("TopStableSplineOperator");
  EXPECT_TRUE(FailsWith(Write("ConnectTangent"), "RKNMODELINPUT_ERR_9502"));
}

TEST_F(ConnectTest, TurnsABaseCurveRightRoundInItsPlane) {
  model::Connect inputs = InputsOf("ConnectLikeBaseCurve");
  std::swap(inputs.first, inputs.second);
  // The expected curves are half circles, of radius 15 and then of radius 10: the shape of the
  // base curve is kept while its size and direction follow the two ends.
  EXPECT_TRUE(Gives(Connect(inputs), {.dimension = kCurveDimension, .size = 15 * kPi, .through = {{15, 5}}}));
  inputs.second.point = PointAt(document, 30, 40);
  EXPECT_TRUE(Gives(Connect(inputs), {.dimension = kCurveDimension, .size = 10 * kPi, .through = {{20, 30}}}));
}

TEST_F(ConnectTest, AnUnknownTypeGivesAnEmptyBody) {
  model::Connect inputs = InputsOf("ConnectTangent");
  // Unlike an unknown type of a combine, this one is no error: the build succeeds with a body of
  // no domains.
  inputs.type = static_cast<ZOLConnectType>(2);
  EXPECT_EQ(Built(Connect(inputs))->GetNbDomains(), 0);
}

}  // namespace
