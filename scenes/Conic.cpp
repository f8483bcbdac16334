/*
 * Lists one scene for each way to define a conic, all with the same inputs and the same expected
 * quarter circle. The inputs agree with each other, so whichever of them a type reads, the curve
 * must come out the same. A changed input has to stay consistent with the circle of radius 10.
 */
#include "shape/features/Conic.h"

#include "Scene.h"

namespace scenes {
namespace {

using enum ZOLConicType;

/// From (10, 0) to (0, 10), with all that any type needs to make the quarter circle about the origin.
Scene QuarterCircle(const std::string& name, ZOLConicType type) {
  // The end direction is reversed, as the curve arrives at (0, 10) towards negative x. The
  // parameter is the share of the way from the chord's middle (5, 5) to the tangent intersection
  // (10, 10) at which the curve passes: (7.071 - 5) / 5 = 0.414.
  const auto write = [type](ZOLDocument& document) {
    return document.Add(
        model::Conic{.type = type,
                     .support = document.Add(model::Plane{}),
                     .start = {PointAt(document, 10, 0), document.Add(model::Direction{{0, 1, 0}})},
                     .end = {PointAt(document, 0, 10), document.Add(model::Direction{{1, 0, 0}}), kNegative},
                     .passing = {{{PointAt(document, 9.6, 2.8)}, {PointAt(document, 8, 6)}, {PointAt(document, 6, 8)}}},
                     .tangentIntersection = PointAt(document, 10, 10),
                     .parameter = std::sqrt(2) - 1,
                     .tangentPointIndex = 4});
  };
  // The point (2.8, 9.6) is none of the passing points, so it tests the curve between them.
  return {
      name,
      write,
      {.dimension = kCurveDimension, .size = 5 * kPi, .through = {{2.8, 9.6}}, .start = {{10, 0}}, .end = {{0, 10}}}};
}

const Register kScenes{
    QuarterCircle("ConicTangentsAndPoint", kTangentsAndPoint),
    QuarterCircle("ConicTangentsAndParameter", kTangentsAndParameter),
    QuarterCircle("ConicTangentIntersectionAndPoint", kTangentIntersectionAndPoint),
    QuarterCircle("ConicTangentIntersectionAndParameter", kTangentIntersectionAndParameter),
    QuarterCircle("ConicThreePoints", kThreePoints),
    QuarterCircle("ConicTwoPointsAndTangent", kTwoPointsAndTangent),
};

}  // namespace
}  // namespace scenes
