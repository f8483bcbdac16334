/*
 * Lists scenes that put a circle through the same three points and vary how much of it is kept and
 * whether a support is given. All expected lengths are parts of the full 10 pi.
 */
#include "shape/features/Circle3Points.h"

#include "Scene.h"

namespace scenes {
namespace {

/// Through three points of the circle of radius 5 about the origin.
auto Through3Points(ZOLCircleLimitation limitation, std::optional<model::Plane> support = {}) {
  // The order of the points matters: the trimmed arc runs from the first through the second to the
  // third. Without a support the last input is null.
  return [=](ZOLDocument& document) {
    return document.Add(model::Circle{.limitation = limitation},
                        model::Circle3Points{PointAt(document, 5, 0), PointAt(document, 3, 4), PointAt(document, 0, 5),
                                             support ? document.Add(*support) : nullptr});
  };
}

// The quarter from (5, 0) to (0, 5) has the length 2.5 pi, and its complement the other 7.5 pi. A
// support at z = 7 lifts the circle to that height, although the points lie at 0.
const Register kScenes{
    {"Circle3PointsTrimmed",
     Through3Points(ZOLCircleLimitation::kAngles),
     {.dimension = kCurveDimension, .size = 2.5 * kPi, .through = {{3, 4}}, .start = {{5, 0}}, .end = {{0, 5}}}},
    {"Circle3PointsWhole",
     Through3Points(ZOLCircleLimitation::kWhole),
     {.dimension = kCurveDimension, .size = 10 * kPi, .center = {{0, 0}}}},
    {"Circle3PointsComplement",
     Through3Points(ZOLCircleLimitation::kComplement),
     {.dimension = kCurveDimension, .size = 7.5 * kPi, .through = {{-5, 0}}}},
    {"Circle3PointsOnSupport",
     Through3Points(ZOLCircleLimitation::kWhole, model::Plane{{0, 0, 7}}),
     {.dimension = kCurveDimension, .size = 10 * kPi, .through = {{-3, 4, 7}}, .tolerance = kFitted}},
};

}  // namespace
}  // namespace scenes
