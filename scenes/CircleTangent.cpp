// The kinds of circle that touch other elements.
#include "Scene.h"
#include "shape/features/CircleBitangentPoint.h"
#include "shape/features/CircleBitangentRadius.h"
#include "shape/features/CircleCenterTangent.h"
#include "shape/features/CircleTritangent.h"

namespace scenes {
namespace {

// Keeps the arc from one touched element to the other, or for three elements from the first to the
// last.
const model::Circle kTrimmed{.limitation = ZOLCircleLimitation::kTrimmed};
constexpr int kCounterClockwise = ZOLIQBLTopCorner::kCounterClockwise, kClockwise = ZOLIQBLTopCorner::kClockwise;

// By default the axes cross at the origin. From 0 they only meet there, and form a corner that can
// be trimmed.
model::Feature XAxis(ZOLDocument& document, double from = -20) { return Line(document, {from, 0}, {20, 0}); }
model::Feature YAxis(ZOLDocument& document, double from = -20) { return Line(document, {0, from}, {0, 20}); }
model::Feature Ground(ZOLDocument& document) { return document.Add(model::Plane{}); }

const Register kScenes{
    {"CircleBitangentRadiusWhole",
     [](ZOLDocument& document) {
       // Four circles of radius 5 touch both lines. The default solution is the one to the left of
       // both: above the x axis and, as the y axis runs upwards, at negative x.
       return document.Add(
           model::Circle{},
           model::CircleBitangentRadius{
               .first = XAxis(document), .second = YAxis(document), .support = Ground(document), .radius = 5});
     },
     {.dimension = kCurveDimension, .size = 10 * kPi, .center = {{-5, 5}}}},
    {"CircleBitangentRadiusTrimmingInItsOwnPlane",
     [](ZOLDocument& document) {
       // With no support, the plane is given by its normal, which must be turned by the document's
       // placement like the rest of the scene. The arc leads counter-clockwise from (0, 5) to (5,
       // 0), so the wire starts at the far end of the second line. Each line keeps 15 of its 20.
       return document.Add(
           kTrimmed, model::CircleBitangentRadius{.first = XAxis(document, 0),
                                                  .second = YAxis(document, 0),
                                                  .radius = 5,
                                                  .solution = {{1, -1}, {1, -1}, 1, kCounterClockwise},
                                                  .trimMode = ZOLRKNCornerTrimMode::kBoth,
                                                  .planeNormal = document.GetPlacement() * ZOLMathVector{0, 0, 1}});
     },
     {.dimension = kCurveDimension, .size = 30 + 2.5 * kPi, .start = {{0, 20}}, .end = {{20, 0}}}},
    // Of the two circles through (1, 2), that of radius 5 passes it clockwise.
    {"CircleBitangentPoint",
     [](ZOLDocument& document) {
       // A centre (r, r) at the distance r from (1, 2) needs r^2 - 6r + 5 = 0, so r is 1 or 5.
       // From the x axis to the y axis, the small circle passes the point counter-clockwise, which
       // leaves the large one for kClockwise.
       return document.Add(kTrimmed, model::CircleBitangentPoint{.first = XAxis(document),
                                                                 .second = YAxis(document),
                                                                 .point = PointAt(document, 1, 2),
                                                                 .support = Ground(document),
                                                                 .solution = {{-1, 1}, {-1, 1}, 1, kClockwise}});
     },
     {.dimension = kCurveDimension, .size = 2.5 * kPi, .through = {{1, 2}}, .start = {{5, 0}}, .end = {{0, 5}}}},
    {"CircleCenterTangentAboutPoint",
     [](ZOLDocument& document) {
       // No radius is given: it is the distance 4 from the centre to the line. Angle 0 is the
       // point of contact (3, 0).
       return document.Add(
           model::Circle{ZOLCircleLimitation::kAngles, 0, 90},
           model::CircleCenterTangent{
               .center = PointAt(document, 3, 4), .tangent = XAxis(document), .support = Ground(document)});
     },
     {.dimension = kCurveDimension, .size = 2 * kPi, .start = {{3, 0}}, .end = {{7, 4}}}},
    {"CircleCenterTangentOnCurve",
     [](ZOLDocument& document) {
       // The centre is only bound to the y axis, so the diameter of 8 allows (0, 4) and (0, -4).
       // The solution picks the one to the right of the x axis.
       return document.Add(model::Circle{}, model::CircleCenterTangent{.center = YAxis(document),
                                                                       .tangent = XAxis(document),
                                                                       .support = Ground(document),
                                                                       .diameter = 8,
                                                                       .diameterMode = true,
                                                                       .solution = {{1, -1}, {1, -1}, 1}});
     },
     {.dimension = kCurveDimension, .size = 8 * kPi, .center = {{0, -4}}}},
    // The circle inside the triangle (0, 0), (40, 0), (0, 30); three quarters of it lead from leg to leg.
    {"CircleTritangentTrimming",
     [](ZOLDocument& document) {
       // The radius is (30 + 40 - 50) / 2 = 10 and the centre (10, 10). From (10, 0) the arc
       // passes the long side at (16, 18) and reaches the third line at (0, 10). Trimming with
       // kSecond adds only the rest of that line, 15 long, down to (0, -5); the first line adds
       // nothing.
       return document.Add(kTrimmed, model::CircleTritangent{.first = Line(document, {0, 0}, {40, 0}),
                                                             .second = Line(document, {40, 0}, {0, 30}),
                                                             .third = Line(document, {0, 30}, {0, -5}),
                                                             .support = Ground(document),
                                                             .solution = {.rank = 1, .choice = kCounterClockwise},
                                                             .trimMode = ZOLRKNCornerTrimMode::kSecond});
     },
     {.dimension = kCurveDimension,
      .size = 15 + 15 * kPi,
      .through = {{16, 18}},
      .start = {{10, 0}},
      .end = {{0, -5}}}},
    {"CircleTritangentThroughPoints",
     [](ZOLDocument& document) {
       // Without a support the points themselves fix the plane, here y = 0. The way from the first
       // to the third leads through the second, so it takes three quarters of the circle.
       return document.Add(kTrimmed, model::CircleTritangent{PointAt(document, 5, 0), PointAt(document, 0, 0, -5),
                                                             PointAt(document, 0, 0, 5)});
     },
     {.dimension = kCurveDimension, .size = 7.5 * kPi, .through = {{-5, 0}}, .start = {{5, 0}}, .end = {{0, 0, 5}}}},
};

}  // namespace
}  // namespace scenes
