#include "shape/features/CurvePar.h"

#include "Scene.h"

namespace scenes {
namespace {

/// It turns left, so its inside is the positive side.
model::Feature Ell(ZOLDocument& document) { return document.Add(model::Segments{{{0, 0}, {20, 0}, {20, 20}}}); }

model::CurvePar OnEquator(ZOLDocument& document, double offset, bool geodesic) {
  return {.curve = document.Add(model::Arc{.radius = 10}),
          .support = document.Add(model::Shell{{document.Add(model::Ball{.radius = 10})}}),
          .offset = offset,
          .geodesic = geodesic};
}

/// Poles on the z axis, and the seam in the xz plane.
model::Feature Ball(ZOLDocument& document) {
  return document.Add(model::Shell{{document.Add(model::Ball{.radius = 10})}});
}

/// z = (x^2 + y^2) / 10 up to z = 10, about the z axis, with its pole at the origin.
model::Feature Paraboloid(ZOLDocument& document) {
  return document.Add(model::Revolved{.profile = document.Add(model::Bezier{{{0, 0, 0}, {5, 0, 0}, {10, 0, 10}}})});
}

/// The length along that paraboloid from its pole to the circle of that radius.
double FromPole(double radius) { return radius / 2 * std::hypot(1, radius / 5) + 2.5 * std::asinh(radius / 5); }

const Register kScenes{
    {"CurveParInsideCorner",
     [](ZOLDocument& document) { return document.Add(model::CurvePar{.curve = Ell(document), .offset = 2}); },
     {.dimension = kCurveDimension, .size = 36, .through = {{18, 2}}, .start = {{0, 2}}, .end = {{18, 20}}}},
    {"CurveParRoundCorner",
     [](ZOLDocument& document) {
       return document.Add(model::CurvePar{
           .curve = Ell(document), .support = document.Add(model::Plane{}), .offset = 2, .otherSide = true});
     },
     {.dimension = kCurveDimension, .size = 40 + kPi, .through = {{21.2, -1.6}}}},
    {"CurveParThroughPoint",
     [](ZOLDocument& document) {
       return document.Add(model::CurvePar{.curve = Ell(document),
                                           .passingPoint = PointAt(document, 5, -2),
                                           .cornerType = ZOLParallelCornerType::kSharp});
     },
     {.dimension = kCurveDimension, .size = 44, .through = {{5, -2}, {22, -2}}}},
    {"CurveParLinearLaw",
     [](ZOLDocument& document) {
       return document.Add(model::CurvePar{.curve = Line(document, {0, 0}, {4, 0}),
                                           .support = Rectangle(document, -9, -9, 9, 9),
                                           .offset = 1,
                                           .endOffset = 4,
                                           .lawType = ZOLRKNBasicLawType::kLinear});
     },
     {.dimension = kCurveDimension, .size = 5, .start = {{0, 1}}, .end = {{4, 4}}}},
    {"CurveParLawFeature",
     [](ZOLDocument& document) {
       return document.Add(model::CurvePar{.curve = Line(document, {0, 0}, {4, 0}),
                                           .support = document.Add(model::Plane{}),
                                           .lawFeatureMode = true,
                                           .law = document.Add(model::Law{[](double t) { return 1 + 3 * t; }}),
                                           .lawInverted = true});
     },
     {.dimension = kCurveDimension, .size = 5, .start = {{0, 4}}, .end = {{4, 1}}}},
    {"CurveParGeodesic",
     [](ZOLDocument& document) { return document.Add(OnEquator(document, 5 * kPi / 3, true)); },
     {.dimension = kCurveDimension, .size = 2 * kPi * std::sqrt(75), .center = {{0, 0, 5}}}},
    // About the y axis from 60 to 120 degrees: two of the ways go over a pole, and half of them over the seam.
    {"CurveParGeodesicOverPoles",
     [](ZOLDocument& document) {
       return document.Add(model::CurvePar{
           .curve = document.Add(model::Arc{.center = {0, 5, 0}, .radius = std::sqrt(75), .normal = {0, 1, 0}}),
           .support = Ball(document),
           .offset = -10 * kPi / 3,
           .geodesic = true});
     },
     {.dimension = kCurveDimension, .size = 2 * kPi * std::sqrt(75), .center = {{0, -5, 0}}}},
    // From the circle of radius 5 to that of radius 0.05 round the pole.
    {"CurveParGeodesicNearAPole",
     [](ZOLDocument& document) {
       return document.Add(model::CurvePar{.curve = document.Add(model::Arc{.center = {0, 0, 2.5}, .radius = 5}),
                                           .support = Paraboloid(document),
                                           .offset = FromPole(0.05) - FromPole(5),
                                           .geodesic = true});
     },
     {.dimension = kCurveDimension, .size = 0.1 * kPi, .center = {{0, 0, 0.00025}}}},
    {"CurveParEuclidean",
     [](ZOLDocument& document) { return document.Add(OnEquator(document, 10, false)); },
     {.dimension = kCurveDimension, .size = 10 * kPi, .center = {{0, 0, std::sqrt(75)}}}},
};

}  // namespace
}  // namespace scenes
