/*
 * Moves, mirrors and stretches points and simple solids, and states where they must land. Scenes
 * on a point are judged by its position alone, which shows a wrong angle, side or axis directly.
 * Scenes on a solid are judged by volume together with a centre or points on the skin, since a
 * volume alone would not tell a mirrored block from an unmoved one.
 */
#include "Scene.h"
#include "shape/AxisSystem.h"
#include "shape/features/Affinity.h"
#include "shape/features/AxisToAxis.h"
#include "shape/features/PositionTransfo.h"
#include "shape/features/Rotate.h"
#include "shape/features/Scaling.h"
#include "shape/features/Symmetry.h"

namespace scenes {
namespace {

constexpr auto kVolume = ZOLTransfoResultMode::kVolume;

// Its volume is 6000 and its centre (5, 10, 15).
model::Feature Block(ZOLDocument& document) { return document.Add(model::Box{{0, 0, 0}, {10, 20, 30}}); }

Answer At(const ZOLMathPoint& point) { return {.dimension = kPointDimension, .size = 1, .center = point}; }

template <class Reference>
auto SymmetryOfPoint(const Reference& reference) {
  // The reference is captured by value, because the scene is written long after the argument is
  // gone. The point (1, 2, 3) goes to (1, 0, -1) through (1, 1, 1). About the line x = y it goes
  // to (2, 1, -3), and in the plane x + y + z = 3 it loses 2 in each coordinate.
  return [=](ZOLDocument& document) {
    return document.Add(model::Symmetry{PointAt(document, 1, 2, 3), document.Add(reference)});
  };
}

// The third axes follow as z and y. Seen from the first system, (1, 2, 3) has the coordinates (2,
// 0, 3), and in the second these give (0, 0, 5) + 2 z + 3 y = (0, 3, 7).
const model::AxisSystem kFrom{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, kOnto{{0, 0, 5}, {0, 0, 1}, {1, 0, 0}};

const Register kScenes{
    {"RotateByAngle",
     [](ZOLDocument& document) {
       return document.Add(model::Rotate{
           .element = PointAt(document, 10, 0), .axis = Line(document, {5, 0, 0}, {5, 0, 1}), .angle = 90});
     },
     At({5, 5, 0})},
    {"RotateBetweenElements",
     [](ZOLDocument& document) {
       // The second element is farther from the axis than the first and 5 higher, but just the
       // quarter turn between them counts.
       return document.Add(model::Rotate{.element = PointAt(document, 10, 0),
                                         .mode = ZOLRotateMode::kAxisAndTwoElements,
                                         .axis = Line(document, {0, 0, 0}, {0, 0, 1}),
                                         .firstElement = PointAt(document, 1, 0),
                                         .secondElement = PointAt(document, 0, 2, 5)});
     },
     At({0, 10, 0})},
    {"RotateByThreePoints",
     [](ZOLDocument& document) {
       // The second point is the corner of the angle, so the turn is a quarter about (1, 1), and
       // the element keeps its height of 7.
       return document.Add(model::Rotate{.element = PointAt(document, 3, 1, 7),
                                         .mode = ZOLRotateMode::kThreePoints,
                                         .firstPoint = PointAt(document, 2, 1),
                                         .secondPoint = PointAt(document, 1, 1),
                                         .thirdPoint = PointAt(document, 1, 4)});
     },
     At({1, 3, 7})},
    {"SymmetryThroughPoint", SymmetryOfPoint(model::Point{{1, 1, 1}}), At({1, 0, -1})},
    {"SymmetryAboutLine", SymmetryOfPoint(model::Segment{{0, 0, 0}, {1, 1, 0}}), At({2, 1, -3})},
    {"SymmetryInPlane", SymmetryOfPoint(model::Plane{{1, 1, 1}, {1, 1, 1}}), At({-1, 0, 1})},
    {"SymmetryOfSolidInFace",
     [](ZOLDocument& document) {
       // The face is smaller than the block, so it stands for its whole plane: the centre goes
       // from 15 to -5 - 20 = -25.
       return document.Add(model::Symmetry{Block(document), Rectangle(document, 0, 0, 1, 1, -5), kVolume});
     },
     {.dimension = kVolumeDimension, .size = 6000, .center = {{5, 10, -25}}}},
    {"ScalingAboutPoint",
     [](ZOLDocument& document) {
       return document.Add(model::Scaling{Block(document), PointAt(document, 10, 0), 2, kVolume});
     },
     {.dimension = kVolumeDimension, .size = 48000, .center = {{0, 20, 30}}}},
    {"ScalingFromPlane",
     [](ZOLDocument& document) {
       // Scaling from a plane stretches along its normal alone, so the volume doubles instead of
       // growing eightfold. The negative ratio also flips the block: its centre, 5 above the
       // plane, ends 10 below it.
       return document.Add(model::Scaling{Block(document), document.Add(model::Plane{{0, 0, 10}}), -2, kVolume});
     },
     {.dimension = kVolumeDimension, .size = 12000, .center = {{5, 10, 0}}}},
    {"AffinityOfBall",
     [](ZOLDocument& document) {
       // The ratios 2, 1 and 0.5 multiply to 1, so the volume stays that of the ball and the
       // points must show the stretch.
       return document.Add(model::Affinity{document.Add(model::Ball{.radius = 10}), PointAt(document, 0, 0),
                                           document.Add(model::Plane{}), Line(document, {0, 0}, {1, 0}), 2, 1, 0.5,
                                           kVolume});
     },
     {.dimension = kVolumeDimension, .size = 4000 * kPi / 3, .through = {{20, 0, 0}, {0, 10, 0}, {0, 0, 5}}}},
    {"AxisToAxis",
     [](ZOLDocument& document) {
       return document.Add(model::AxisToAxis{PointAt(document, 1, 2, 3), document.Add(kFrom), document.Add(kOnto)});
     },
     At({0, 3, 7})},
    {"PositionAxisToAxis",
     [](ZOLDocument& document) {
       return document.Add(model::PositionTransfo{PointAt(document, 1, 2, 3), ZOLPositionMode::kAxisToAxis,
                                                  document.Add(kFrom), document.Add(kOnto)});
     },
     At({0, 3, 7})},
};

}  // namespace
}  // namespace scenes
