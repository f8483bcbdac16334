/*
 * Registers scenes that prolong curves and surfaces beyond a border. Three helpers return the
 * inputs of a feature by value, not yet added, so that a scene can change continuity, limit,
 * support or assembly before it adds them. By default the answer covers the original together with
 * its prolongation; with assembly off it covers the added piece alone.
 */
#include "shape/features/Extrapol.h"

#include "Scene.h"

namespace scenes {
namespace {

constexpr auto kCurvature = ZOLExtrapolContinuity::kCurvature;

/// A quarter circle of radius 10, beyond its end at (0, 10).
model::Extrapol Quarter(ZOLDocument& document, double length) {
  // In tangency a length of 5 runs straight on from (0, 10) to (-5, 10), while a length of 5 pi
  // along the circle is another quarter turn, to (-10, 0).
  return {.element = document.Add(model::Arc{.radius = 10, .end = 90}),
          .first = {.boundary = PointAt(document, 0, 10), .length = length}};
}

/// The same as a wall of height 20, by 5.
model::Extrapol Wall(ZOLDocument& document) {
  // The wall's area is 5 pi * 20 = 100 pi, and the strip beyond its upright border adds 5 * 20 =
  // 100.
  return {.element = Tube(document, 10, 20, 0, 90),
          .first = {.boundary = Line(document, {0, 10, 0}, {0, 10, 20}), .length = 5}};
}

/// A plate of 20 by 10, beyond x = 20.
model::Extrapol Plate(ZOLDocument& document) {
  // The limit has no length yet; a scene must give it a length or an element to reach.
  return {.element = Rectangle(document, 0, 0, 20, 10), .first = {.boundary = Line(document, {20, 0}, {20, 10})}};
}

/// The length along the paraboloid z = (x^2 + y^2) / 10 from its pole to the circle of that radius.
double FromPole(double radius) { return radius / 2 * std::hypot(1, radius / 5) + 2.5 * std::asinh(radius / 5); }

const Register kScenes{
    {"ExtrapolCurveInTangency",
     [](ZOLDocument& document) { return document.Add(Quarter(document, 5)); },
     {.dimension = kCurveDimension, .size = 5 * kPi + 5, .start = {{10, 0}}, .end = {{-5, 10}}}},
    {"ExtrapolCurveInCurvatureAlone",
     [](ZOLDocument& document) {
       // Curvature carries the circle on, so the piece ends at (-10, 0). As it is not assembled,
       // it starts at (0, 10) instead of (10, 0).
       model::Extrapol inputs = Quarter(document, 5 * kPi);
       inputs.first.continuity = kCurvature;
       inputs.assemble = false;
       return document.Add(inputs);
     },
     {.dimension = kCurveDimension, .size = 5 * kPi, .start = {{0, 10}}, .end = {{-10, 0}}}},
    {"ExtrapolCurveOnSupport",
     [](ZOLDocument& document) {
       // The continuity is left as it is: the cylinder under the curve is what bends the
       // prolongation round to (-10, 0).
       model::Extrapol inputs = Quarter(document, 5 * kPi);
       inputs.support =
           document.Add(model::Prism{document.Add(model::Arc{.center = {0, 0, -5}, .radius = 10}), {0, 0, 10}});
       return document.Add(inputs);
     },
     {.dimension = kCurveDimension, .size = 10 * kPi, .end = {{-10, 0}}}},
    // A meridian of a ball from the equator to 30 degrees from the pole, on to 30 degrees beyond it.
    {"ExtrapolCurveOverAPole",
     [](ZOLDocument& document) {
       // The normal puts the arc in the xz plane, ending at (10 cos 60, 0, 10 sin 60) = (5, 0,
       // sqrt 75). The added 10 pi / 3 is 60 degrees of the ball, half of it before the pole and
       // half after.
       return document.Add(
           model::Extrapol{.element = document.Add(model::Arc{.radius = 10, .normal = {0, -1, 0}, .end = 60}),
                           .first = {.boundary = PointAt(document, 5, 0, std::sqrt(75)), .length = 10 * kPi / 3},
                           .support = document.Add(model::Ball{.radius = 10})});
     },
     {.dimension = kCurveDimension, .size = 20 * kPi / 3, .start = {{10, 0, 0}}, .end = {{-5, 0, std::sqrt(75)}}}},
    // A meridian of the paraboloid from the radius 5 to 2.5, on through its pole to 2.5 on the other side.
    {"ExtrapolCurveThroughThePoleOfARevolution",
     [](ZOLDocument& document) {
       // With these poles x = 10 t and z = 10 t^2, hence z = x^2 / 10, the profile of the
       // paraboloid.
       const auto profile = document.Add(model::Bezier{{{0, 0, 0}, {5, 0, 0}, {10, 0, 10}}});
       // The element is as long as FromPole(5) - FromPole(2.5). Going down to the pole and up the
       // other side adds twice FromPole(2.5), which gives the sum in the answer.
       return document.Add(
           model::Extrapol{.element = document.Add(model::Bezier{{{5, 0, 2.5}, {3.75, 0, 1.25}, {2.5, 0, 0.625}}}),
                           .first = {.boundary = PointAt(document, 2.5, 0, 0.625), .length = 2 * FromPole(2.5)},
                           .support = document.Add(model::Revolved{.profile = profile})});
     },
     {.dimension = kCurveDimension,
      .size = FromPole(5) + FromPole(2.5),
      .start = {{5, 0, 2.5}},
      .end = {{-2.5, 0, 0.625}}}},
    {"ExtrapolCurveAtBothEnds",
     [](ZOLDocument& document) {
       // Only the limit at (0, 0) is given; the other end takes the same length, so the line grows
       // to 5 + 10 + 5 = 20.
       return document.Add(model::Extrapol{.element = Line(document, {0, 0}, {10, 0}),
                                           .first = {.boundary = PointAt(document, 0, 0), .length = 5},
                                           .sameLimits = true});
     },
     {.dimension = kCurveDimension, .size = 20, .start = {{-5, 0}}, .end = {{15, 0}}}},
    {"ExtrapolSurfaceInTangency",
     [](ZOLDocument& document) { return document.Add(Wall(document)); },
     {.size = 100 * kPi + 100, .through = {{-5, 10, 20}}}},
    {"ExtrapolSurfaceInCurvatureAlone",
     [](ZOLDocument& document) {
       // A length of 5 on the radius 10 is an angle of 0.5, hence the sine and cosine of 0.5 in
       // the answer.
       model::Extrapol inputs = Wall(document);
       inputs.first.continuity = kCurvature;
       inputs.assemble = false;
       return document.Add(inputs);
     },
     {.size = 100, .through = {{-10 * std::sin(0.5), 10 * std::cos(0.5), 7}}}},
    {"ExtrapolSurfaceUpToPlane",
     [](ZOLDocument& document) {
       // The plane x = 32 sets the extent in place of a length. A flat plate stays flat in
       // curvature too, so the result is 32 by 10.
       model::Extrapol inputs = Plate(document);
       inputs.first.type = ZOLExtrapolLimitType::kUpTo;
       inputs.first.upTo = document.Add(model::Plane{{32, 0, 0}, {1, 0, 0}});
       inputs.first.continuity = kCurvature;
       return document.Add(inputs);
     },
     {.size = 320, .center = {{16, 5, 0}}}},
    {"ExtrapolSurfaceAtConstantDistance",
     [](ZOLDocument& document) {
       // Only the strip from x = 20 to 23 remains: 3 * 10 = 30, with its middle at x = 21.5.
       model::Extrapol inputs = Plate(document);
       inputs.first.length = 3;
       inputs.constantDistance = true;
       inputs.assemble = false;
       return document.Add(inputs);
     },
     {.size = 30, .center = {{21.5, 5, 0}}}},
};

}  // namespace
}  // namespace scenes
