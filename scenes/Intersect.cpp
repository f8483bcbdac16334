/*
 * Registers four intersections with answers from plain geometry: closed curves, a filled section
 * and isolated points.
 */
#include "shape/features/Intersect.h"

#include "Scene.h"

namespace scenes {
namespace {

model::Feature Block(ZOLDocument& document) { return document.Add(model::Box{{0, 0, 0}, {10, 20, 30}}); }
model::Feature Level(ZOLDocument& document, double z) { return document.Add(model::Plane{{0, 0, z}}); }

const Register kScenes{
    {"IntersectSphereWithPlane",
     [](ZOLDocument& document) {
       // The plane z = 6 cuts the radius 10 in a circle of radius sqrt(100 - 36) = 8, so the
       // length is 16 pi.
       const auto sphere = document.Add(model::Shell{{document.Add(model::Ball{.radius = 10})}});
       return document.Add(model::Intersect{sphere, Level(document, 6)});
     },
     {.dimension = kCurveDimension, .size = 16 * kPi, .center = {{0, 0, 6}}}},
    {"IntersectVolumeOutline",
     [](ZOLDocument& document) {
       // The mode is left at its default, so the result is the border of the 10 by 20 section: 2 *
       // (10 + 20) = 60.
       return document.Add(model::Intersect{Block(document), Level(document, 5)});
     },
     {.dimension = kCurveDimension, .size = 60, .center = {{5, 10, 5}}}},
    {"IntersectSurfaceInsideVolume",
     [](ZOLDocument& document) {
       return document.Add(model::Intersect{Block(document), Level(document, 5), /*volumeSurfaceMode=*/true});
     },
     {.size = 200, .center = {{5, 10, 5}}}},
    {"IntersectCurves",
     [](ZOLDocument& document) {
       // At x = 3 the circle has y = 4 and y = -4; the size of a point result is its count.
       return document.Add(model::Intersect{document.Add(model::Arc{.radius = 5}), Line(document, {3, -9}, {3, 9})});
     },
     {.dimension = kPointDimension, .domains = 2, .size = 2, .through = {{3, 4}, {3, -4}}}},
};

}  // namespace
}  // namespace scenes
