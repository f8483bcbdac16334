/*
 * Lists scenes that offset a curve sideways, seen along z, and round the corners of the result. A
 * positive offset goes to the right of the curve, so the sign decides whether a bend gets shorter
 * or longer.
 */
#include "shape/features/CurveOffset3D.h"

#include "Scene.h"

namespace scenes {
namespace {

/// Across z, with corners of radius 3.
template <class Curve>
auto OffsetOf(Curve curve, double offset) {
  // Copies the curve and the offset, since the function runs after OffsetOf has returned.
  return [=](ZOLDocument& document) {
    return document.Add(
        model::CurveOffset3D{document.Add(curve), document.Add(model::Direction{{0, 0, 1}}), offset, 3, 1});
  };
}

/// The vertices inside the result have no entry.
constexpr Journal kEdgesAndEnds = Journal::kPruned;

// It turns right, so a positive offset lies inside the bend.
const model::Segments kBend{{{0, 0}, {50, 0}, {50, -50}}};

// Each rounded corner takes 2 * 3 off the straight parts and adds 1.5 pi. Inside the bend that is
// 2 * 45 - 6 = 84, outside 2 * 55 - 6 = 104. The closed rectangle runs counter-clockwise, so -5
// shrinks it to 30 by 20: 100 - 4 * 6 = 76.
const Register kScenes{
    {"CurveOffset3DSmooth",
     [](ZOLDocument& document) { return OffsetOf(model::Arc{.radius = 20}, 5)(document); },
     {.dimension = kCurveDimension, .size = 50 * kPi, .center = {{0, 0}}, .journal = kEdgesAndEnds}},
    {"CurveOffset3DInsideBend",
     OffsetOf(kBend, 5),
     {.dimension = kCurveDimension,
      .size = 84 + 1.5 * kPi,
      .start = {{0, -5}},
      .end = {{45, -50}},
      .journal = kEdgesAndEnds}},
    {"CurveOffset3DOutsideBend",
     OffsetOf(kBend, -5),
     {.dimension = kCurveDimension,
      .size = 104 + 1.5 * kPi,
      .start = {{0, 5}},
      .end = {{55, -50}},
      .journal = kEdgesAndEnds}},
    {"CurveOffset3DClosed",
     OffsetOf(model::Segments{{{0, 0}, {40, 0}, {40, 30}, {0, 30}}, true}, -5),
     {.dimension = kCurveDimension, .size = 76 + 6 * kPi, .center = {{20, 15}}, .journal = kEdgesAndEnds}},
};

}  // namespace
}  // namespace scenes
