/*
 * Registers scenes that find the part of a shape lying farthest in given directions, or the
 * extreme point of a curve in polar terms. OfBlock and Polar return builders, so that several
 * entries share one model and differ in an argument.
 */
#include "shape/features/Extremum.h"

#include "Scene.h"
#include "shape/features/ExtremumPolar.h"

namespace scenes {
namespace {

/// The box's highest part; then its part of greatest x; then of least y.
auto OfBlock(int directions) {
  // The builder runs after OfBlock has returned, so it captures the count by value.
  return [=](ZOLDocument& document) {
    // Ranks beyond the count get a null direction, which leaves that criterion out.
    const auto direction = [&](int rank, const ZOLMathVector& vector) {
      return rank <= directions ? document.Add(model::Direction{vector}) : nullptr;
    };
    // Each further direction narrows the last result: the top face of 10 * 20, its edge at x = 10
    // of length 20, then the vertex at y = 0, as the third direction seeks the minimum.
    return document.Add(model::Extremum{.element = document.Add(model::Box{{0, 0, 0}, {10, 20, 30}}),
                                        .direction = direction(1, {0, 0, 1}),
                                        .direction2 = direction(2, {1, 0, 0}),
                                        .direction3 = direction(3, {0, 1, 0}),
                                        .minMax3 = ZOLMinMax::kMin});
  };
}

/// Of the circle of radius 5 about (10, 0, 0).
auto Polar(ZOLPolarExtremumType type) {
  // Seen from the origin, the nearest point is at 10 - 5 = 5. The greatest angle is that of the
  // tangent, with sine 5 / 10, so 30 degrees; it touches at the distance sqrt 75, at (7.5, 2.5
  // sqrt 3).
  return [=](ZOLDocument& document) {
    return document.Add(model::ExtremumPolar{.element = document.Add(model::Arc{.center = {10, 0, 0}, .radius = 5}),
                                             .support = document.Add(model::Plane{}),
                                             .origin = PointAt(document, 0, 0),
                                             .type = type,
                                             .direction = document.Add(model::Direction{{1, 0, 0}})});
  };
}

// A single vertex has size 1. The polar scenes expect no journal and must say so, as the default
// is a complete one.
Answer At(const ZOLMathPoint& point, Journal journal = Journal::kComplete) {
  return {.dimension = kPointDimension, .size = 1, .center = point, .journal = journal};
}

const Register kScenes{
    {"ExtremumOfCircle",
     [](ZOLDocument& document) {
       // The farthest point along the diagonal has equal coordinates, 10 / sqrt 2 = sqrt 50.
       return document.Add(
           model::Extremum{document.Add(model::Arc{.radius = 10}), document.Add(model::Direction{{1, 1, 0}})});
     },
     At({std::sqrt(50), std::sqrt(50), 0})},
    {"ExtremumFace", OfBlock(1), {.size = 200, .center = {{5, 10, 30}}}},
    {"ExtremumEdge", OfBlock(2), {.dimension = kCurveDimension, .size = 20, .center = {{10, 10, 30}}}},
    {"ExtremumVertex", OfBlock(3), At({10, 0, 30})},
    {"ExtremumPolarRadius", Polar(ZOLPolarExtremumType::kMinRadius), At({5, 0, 0}, Journal::kNone)},
    {"ExtremumPolarAngle", Polar(ZOLPolarExtremumType::kMaxAngle), At({7.5, 2.5 * std::sqrt(3), 0}, Journal::kNone)},
};

}  // namespace
}  // namespace scenes
