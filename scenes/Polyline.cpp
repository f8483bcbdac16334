/*
 * Registers polylines with sharp and rounded corners, closed and open. Through turns points and
 * radii into the builder of a scene, and the lengths follow from what each arc takes off its two
 * sides.
 */
#include "shape/features/Polyline.h"

#include "Scene.h"

namespace scenes {
namespace {

auto Through(model::Points points, std::vector<double> radii, bool closed = false) {
  // Captures by value, since the builder outlives the arguments of Through.
  return [=](ZOLDocument& document) {
    // Radii go by position, one for each point, with 0 for a sharp corner.
    model::Polyline polyline{.radii = {radii.begin(), radii.end()}, .closed = closed};
    for (const ZOLMathPoint& point : points) polyline.points.Append(document.Add(model::Point{point}));
    return document.Add(polyline);
  };
}

const model::Points kStair{{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {20, 20, 20}};
const model::Points kSquare{{0, 0}, {20, 0}, {20, 20}, {0, 20}};

// A right-angled corner of radius r replaces 2 r of the sides by pi r / 2. In the last scene two
// radii of 10 use up the side of 20 between them, so the arcs meet at (0, 10).
const Register kScenes{
    {"PolylineSharp",
     Through(kSquare, {0, 0, 0, 0}, true),
     {.dimension = kCurveDimension, .size = 80, .center = {{10, 10}}}},
    {"PolylineOneArc",
     Through(kStair, {0, 5, 0, 0}),
     {.dimension = kCurveDimension,
      .size = 50 + 2.5 * kPi,
      .through = {{18, 1}, {20, 20}},
      .start = {{0, 0}},
      .end = {{20, 20, 20}}}},
    {"PolylineRoundedSquare",
     Through(kSquare, {5, 5, 5, 5}, true),
     {.dimension = kCurveDimension, .size = 40 + 10 * kPi, .center = {{10, 10}}, .through = {{1, 2}, {1, 18}}}},
    {"PolylineRoundEnd",
     Through(kSquare, {10, 0, 0, 10}, true),
     {.dimension = kCurveDimension, .size = 40 + 10 * kPi, .through = {{0, 10}, {20, 10}}}},
};

}  // namespace
}  // namespace scenes
