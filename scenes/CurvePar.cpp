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
    {"CurveParEuclidean",
     [](ZOLDocument& document) { return document.Add(OnEquator(document, 10, false)); },
     {.dimension = kCurveDimension, .size = 10 * kPi, .center = {{0, 0, std::sqrt(75)}}}},
};

}  // namespace
}  // namespace scenes
