/*
 * Turns a profile about an axis and compares the built result with an exact answer or an error
 * key. The fixture's helpers each change a few inputs of one stored scene, a quarter of a tube,
 * and Sector works out the piece of that tube to expect. Where a result depends on the level of a
 * flag, the feature is also built through AtLevel, so that the results of both levels stay fixed.
 */
#include "modeler/SurfaceQueries.h"
#include "shape/Sketch.h"
#include "shape/features/Inverse.h"
#include "shape/features/Revol.h"
#include "support/Support.h"

namespace {

using model::UpTo;
// An arc as axis is refused at level 2 of this flag but not at 1, and the axis of a sketch closes
// its profile at 11 but not at 10.
constexpr std::string_view kFlag = "ModifRKNRevoluteBuild";

class RevolTest : public ModelTest {
 protected:
  /// A quarter of the tube of radius 10 and height 5 about z, with a change.
  ZOLISpecObject_var Revol(const std::function<void(model::Revol&)>& change) {
    const auto feature = Write("RevolSegment");
    change(feature->Edit<model::Revol>());
    return feature;
  }
  // The first angle opens counter-clockwise from the profile and the second clockwise, so 30 and
  // 45 give the sector from -45 to 30.
  ZOLISpecObject_var Turned(double first, double second) {
    return Revol([&](auto& in) { in.firstAngle = first, in.secondAngle = second; });
  }
  ZOLISpecObject_var Of(const model::Feature& profile, ZOLProfileContext context = {}) {
    return Revol([&](auto& in) { in.profile = profile, in.context = context; });
  }
  ZOLISpecObject_var About(const model::Feature& axis) {
    return Revol([&](auto& in) { in.axis = axis; });
  }

  /// The part of the tube between two angles.
  static Answer Sector(double from, double to) {
    const auto at = [](double degrees) {
      return ZOLMathPoint{10 * std::cos(degrees * ZOLDegreeToRadian), 10 * std::sin(degrees * ZOLDegreeToRadian), 5};
    };
    // Radius 10 times height 5 times the angle in radians: from -45 to 30 that is 50 * 75 * pi /
    // 180, about 65.45. The middle point is needed because both halves of a full turn share the
    // same two ends.
    return {.size = 50 * (to - from) * ZOLDegreeToRadian, .through = {at(from), at((from + to) / 2), at(to)}};
  }
};

TEST_F(RevolTest, TurnsBetweenItsAngles) {
  EXPECT_TRUE(Gives(Turned(30, 45), Sector(-45, 30)));
  // Inverting the feature leaves the sector in place, unlike inverting its axis, which moves it to
  // -90 to 0.
  EXPECT_TRUE(Gives(Revol([](auto& in) { in.inverted = true; }), Sector(0, 90)));
  // The sum may pass 360 by a little: 360.0005 becomes one full turn, while 360.002 is refused
  // below.
  EXPECT_TRUE(Gives(Turned(200, 160.0005), Sector(0, 360)));
  EXPECT_TRUE(Gives(AtLevel(Turned(200, 200), kFlag, 9), Sector(0, 360)));
  EXPECT_TRUE(FailsWith(Turned(200, 160.002), "RKNMODELINPUT_ERR_12601"));
  EXPECT_TRUE(FailsWith(Turned(0.0004, 0), "RKNMODELINPUT_ERR_12601"));
  // Opposite angles cancel to no turn at all, which fails under another key than the tiny turn
  // above.
  EXPECT_TRUE(FailsWith(Turned(30, -30), "RKNMODELINTERNAL_ERR_900"));
  // Tangent x motion: z x y.
  EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(Built(Turned(30, 30))), ZOLMathVector{-1, 0, 0}));
}

TEST_F(RevolTest, StopsAtItsLimits) {
  // A limit replaces the angle of its own side only; an empty feature leaves that side at the
  // angle of the scene.
  const auto between = [&](const model::Feature& first, const model::Feature& second) {
    return Revol([&](auto& in) {
      if (first) in.firstLimit = UpTo(first);
      if (second) in.secondLimit = UpTo(second);
    });
  };
  const auto wall = document.Add(model::Plane{{5, 0, 0}, {1, 0, 0}});
  // The point (1, -1) is met at 315 degrees by the first side and at -45 by the second.
  EXPECT_TRUE(Gives(between(PointAt(document, 1, -1), {}), Sector(0, 315)));
  EXPECT_TRUE(Gives(between({}, PointAt(document, 1, -1)), Sector(-45, 90)));
  // The plane x = 5 meets the tube where 10 cos a = 5, at 60 degrees.
  EXPECT_TRUE(Gives(between(wall, {}), Sector(0, 60)));
  EXPECT_TRUE(Gives(between(PointAt(document, -1, -1), PointAt(document, 1, -1)), Sector(-45, 225)));
  // The plane z = 9 lies above the tube, which ends at 5, so no angle reaches it.
  EXPECT_TRUE(FailsWith(between(document.Add(model::Plane{{0, 0, 9}}), {}), "TopOpInPrism_ERR_LimitNotReached"));
  EXPECT_TRUE(FailsWith(between(PointAt(document, 0, 0, 3), {}), "RKNMODELINTERNAL_ERR_900"));

  const auto wedge = Write("RevolClosedByItsAxis");
  wedge->Edit<model::Revol>().firstLimit = UpTo(PointAt(document, -1, 1));
  // A full turn would give 36 pi, the volume of a ball of radius 3; the limit at (-1, 1) stops it
  // at 135 degrees, which leaves 13.5 pi.
  EXPECT_TRUE(Gives(wedge, {.dimension = kVolumeDimension, .size = 36 * kPi * 135 / 360}));
}

TEST_F(RevolTest, ReadsItsAxis) {
  const auto inverted = [&](const model::Feature& curve) { return document.Add(model::Inverse{curve}); };
  EXPECT_TRUE(Gives(About(inverted(Line(document, {0, 0, 0}, {0, 0, 1}))), Sector(-90, 0)));

  const auto arc = document.Add(model::Arc{.radius = 1, .end = 90});
  EXPECT_TRUE(FailsWith(AtLevel(About(arc), kFlag, 2), "RKNMODELINPUT_ERR_12600"));
  // The older level turns about the x direction: the end of the profile at z = 5 swings to y = -5
  // and sweeps a quarter disc of radius 5.
  EXPECT_TRUE(Gives(AtLevel(About(arc), kFlag, 1), {.size = 25 * kPi / 4, .through = {{10, -5, 0}}}));

  // Straight within the resolution only.
  const auto nearlyStraight = inverted(document.Add(model::Bezier{{{0, 0, 0}, {5e-4, 0, 5}, {0, 0, 10}}}));
  EXPECT_TRUE(Gives(About(nearlyStraight), Sector(-90, 0)));
  // The middle control point is off by 5e-4, so the curve strays from its chord by 2.5e-4. At
  // level 12 it turns the profile as if it had not been inverted.
  EXPECT_TRUE(Gives(AtLevel(About(nearlyStraight), kFlag, 12), Sector(0, 90)));
}

TEST_F(RevolTest, TakesTheAxisOfASketch) {
  model::Sketch inputs{
      .curves = {Line(document, {10, 0, 0}, {10, 0, 5})}, .v = {0, 0, 1}, .axis = Line(document, {0, 0, 0}, {0, 0, 1})};
  const auto sketch = document.Add(inputs);
  EXPECT_TRUE(Gives(About(sketch), Sector(0, 90)));
  const auto ofInverse = [&] {
    // With no axis given, the one of the sketch has to be found through the inverse, which level
    // 11 does not do.
    return Revol([&](auto& in) { in.profile = document.Add(model::Inverse{sketch}), in.axis = nullptr; });
  };
  EXPECT_TRUE(Gives(ofInverse(), Sector(0, 90)));
  EXPECT_TRUE(FailsWith(AtLevel(ofInverse(), kFlag, 11), "RKNMODELINTERNAL_ERR_1100"));
  inputs.support = Tube(document, 10, 5);
  EXPECT_TRUE(FailsWith(About(document.Add(inputs)), "RKNMODELINPUT_ERR_8110"));
}

TEST_F(RevolTest, TheAxisOfASketchClosesItFromLevelEleven) {
  const auto ball = [&](int level) {
    const auto feature = AtLevel(Write("RevolClosedByItsAxis"), kFlag, level);
    model::Revol& in = feature->Edit<model::Revol>();
    // The sketch reads the axis of the feature, so it must be made before that axis is cleared.
    in.profile = document.Add(model::Sketch{.curves = {in.profile}, .v = {0, 0, 1}, .axis = in.axis});
    in.axis = nullptr;
    return feature;
  };
  EXPECT_TRUE(Gives(ball(11), Named("RevolClosedByItsAxis").answer));
  EXPECT_TRUE(FailsWith(ball(10), "RKNMODELINPUT_ERR_8104"));
}

TEST_F(RevolTest, GivesTheSkinOfWhatASurfaceSweeps) {
  const auto square = document.Add(model::Polygon{{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}});
  // The side on the axis sweeps nothing. The others give two end squares of 4, two quarter discs
  // of pi and a quarter cylinder of 2 pi.
  EXPECT_TRUE(Gives(Of(square), {.size = 8 + 4 * kPi}));
  EXPECT_TRUE(Gives(Of(square, ZOLProfileContext::kVolume), {.dimension = kVolumeDimension, .size = 2 * kPi}));
}

TEST_F(RevolTest, RefusesProfilesThatItCannotTurn) {
  using enum ZOLProfileContext;
  const auto ring = document.Add(model::Arc{.radius = 5});
  // The ring and the rectangle lie flat across the axis, so turning them encloses no volume. The
  // line from (-1, 0, 0) crosses the axis at z = 1.
  const std::tuple<model::Feature, ZOLProfileContext, std::string_view> cases[] = {
      {document.Add(model::Arc{.center = {9, 0, 0}, .radius = 2, .normal = {0, 1, 0}, .end = 90}), kVolume,
       "RKNMODELINPUT_ERR_8104"},
      {ring, kVolume, "RKNMODELINPUT_ERR_8105"},
      {Rectangle(document, 1, 1, 2, 2), kVolume, "RKNMODELINPUT_ERR_8105"},
      {PointAt(document, 1, 0), kVolume, "RKNMODELINPUT_ERR_8102"},
      {document.Add(model::Box{{1, 1, 1}, {2, 2, 2}}), kVolume, "RKNMODELINPUT_ERR_8100"},
      {document.Add(model::InfiniteLine{{1, 0, 0}, {0, 0, 1}}), kSurface, "RKNMODELINPUT_ERR_8100"},
      {Line(document, {-1, 0, 0}, {2, 0, 3}), kSurface, "TopOpInRevol_ERR_CrossesAxis"},
      {Line(document, {0, 0, 0}, {0, 0, 3}), kSurface, "TopOpInRevol_ERR_OnAxis"},
      {ring, kSurface, "TopOpInRevol_ERR_WithinItself"}};
  for (const auto& [profile, context, key] : cases) EXPECT_TRUE(FailsWith(Of(profile, context), key)) << key;
}

// An end of the profile within the resolution of the axis, and a turn whose sides lie within the resolution of one
// another, make the pole and the seam of the exact case: a circle of radius 4e-4 at the apex, or a gap of 2e-6
// between two meridians, would be left for the features that follow to trip on.
TEST_F(RevolTest, ClosesOnTheAxisAndOnTheSeamWithinTheResolution) {
  for (const std::string_view scene : {"RevolConeApexNearAxis", "RevolNearlyFullTurn"}) {
    const auto revol = Write(scene);
    EXPECT_TRUE(Gives(revol, Named(scene).answer)) << scene;
    // The border, and the seam that the face meets twice.
    EXPECT_EQ(revol->GetBody()->GetAllCells(kCurveDimension).Size(), 2) << scene;
  }
}

}  // namespace
