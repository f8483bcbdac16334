// The kinds of circle that are given a centre or an axis.
#include "Scene.h"
#include "shape/features/CircleCenterAxis.h"
#include "shape/features/CircleCtrPt.h"
#include "shape/features/CircleCtrRad.h"

namespace scenes {
namespace {

// Angles are in degrees. Where they count from depends on the kind of circle: a given point or,
// with only a centre and a radius, the axes.
model::Circle Between(double start, double end) { return {ZOLCircleLimitation::kAngles, start, end}; }

// The shell turns the solid ball into a surface that can serve as a support.
model::Feature BallSurface(ZOLDocument& document) {
  return document.Add(model::Shell{{document.Add(model::Ball{.radius = 10})}});
}

/// Of radius 2 across the z axis, at the height of (3, 4, 7).
auto AcrossAxis(bool isWhole, bool projectionMode) {
  // With projectionMode the centre is the foot (0, 0, 7) on the axis, and angle 0 points towards
  // the given point: 2 * (3, 4) / 5 = (1.2, 1.6). Without it the centre is the point itself and
  // angle 0 points back to the axis, at (3 - 1.2, 4 - 1.6) = (1.8, 2.4).
  return [=](ZOLDocument& document) {
    return document.Add(isWhole ? model::Circle{} : Between(0, 90),
                        model::CircleCenterAxis{.axis = Line(document, {0, 0, 0}, {0, 0, 1}),
                                                .point = PointAt(document, 3, 4, 7),
                                                .radius = 2,
                                                .projectionMode = projectionMode});
  };
}

/// Of radius 7.5, tangent to a ball of radius 10: seen from the ball's centre it is a cone of slope 3 to 4.
auto OnBall(bool geodesic) {
  // The centre (0, 10) lies on the ball. Not geodesic, the circle stays in the tangent plane y =
  // 10 with its radius of 7.5. Geodesic, it lies on the ball where that cone meets it: radius 10 *
  // 3/5 = 6 about (0, 8).
  return [=](ZOLDocument& document) {
    return document.Add(
        model::Circle{},
        model::CircleCtrRad{
            .center = PointAt(document, 0, 10), .support = BallSurface(document), .radius = 7.5, .geodesic = geodesic});
  };
}

/// About the foot of the point, the circle is made from points of its own, which come from no input.
constexpr Journal kFromItsOwnPoints = Journal::kPruned;

const Register kScenes{
    {"CircleCenterAxisArc",
     AcrossAxis(false, true),
     {.dimension = kCurveDimension,
      .size = kPi,
      .start = {{1.2, 1.6, 7}},
      .end = {{-1.6, 1.2, 7}},
      .journal = kFromItsOwnPoints}},
    {"CircleCenterAxisArcAboutPoint",
     AcrossAxis(false, false),
     {.dimension = kCurveDimension, .size = kPi, .start = {{1.8, 2.4, 7}}, .end = {{4.6, 2.8, 7}}}},
    {"CircleCenterAxisWhole",
     AcrossAxis(true, true),
     {.dimension = kCurveDimension,
      .size = 4 * kPi,
      .center = {{0, 0, 7}},
      .through = {{2, 0, 7}, {0, 2, 7}},
      .journal = kFromItsOwnPoints}},
    {"CircleCtrPtArc",
     [](ZOLDocument& document) {
       // The radius is the distance of the two points, hypot(3, 4) = 5, and angles count from the
       // second one. A turn of 90 degrees takes (3, 4) to (-4, 3), so the arc starts at (-3, 5).
       return document.Add(Between(90, 180), model::CircleCtrPt{PointAt(document, 1, 2), PointAt(document, 4, 6),
                                                                document.Add(model::Plane{})});
     },
     {.dimension = kCurveDimension, .size = 2.5 * kPi, .start = {{-3, 5}}, .end = {{-2, -2}}}},
    {"CircleCtrPtGeodesic",
     [](ZOLDocument& document) {
       // The second point lies off the ball, at 12.5 from its centre. Drawn in to 10 it becomes
       // (6, 8), so this is the same circle as in CircleCtrRadGeodesic.
       return document.Add(model::Circle{}, model::CircleCtrPt{PointAt(document, 0, 10), PointAt(document, 7.5, 10),
                                                               BallSurface(document), true});
     },
     {.dimension = kCurveDimension, .size = 12 * kPi, .center = {{0, 8}}, .tolerance = kFitted}},
    {"CircleCtrRadArc",
     [](ZOLDocument& document) {
       // No point fixes angle 0 here, so it follows the x axis: the arc starts at (1 + 5, 2). That
       // is why the answer is marked as dependent on the absolute axes.
       return document.Add(Between(0, 90), model::CircleCtrRad{.center = PointAt(document, 1, 2),
                                                               .support = document.Add(model::Plane{}),
                                                               .diameter = 10,
                                                               .diameterMode = true});
     },
     {.dimension = kCurveDimension,
      .size = 2.5 * kPi,
      .start = {{6, 2}},
      .end = {{1, 7}},
      .dependsOnAbsoluteAxes = true}},
    {"CircleCtrRadTangentToBall",
     OnBall(false),
     {.dimension = kCurveDimension, .size = 15 * kPi, .center = {{0, 10}}, .through = {{7.5, 10}, {0, 10, 7.5}}}},
    {"CircleCtrRadGeodesic",
     OnBall(true),
     {.dimension = kCurveDimension, .size = 12 * kPi, .center = {{0, 8}}, .tolerance = kFitted}},
};

}  // namespace
}  // namespace scenes
