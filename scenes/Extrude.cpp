/*
 * Registers scenes that sweep a profile along a direction, by lengths on both sides or up to a
 * limiting element, and one that builds a cylinder from its centre, axis and radius. The answers
 * are areas, apart from the sketch that is swept into a solid.
 */
#include "shape/features/Extrude.h"

#include "Scene.h"
#include "shape/Sketch.h"

namespace scenes {
namespace {

model::Feature Up(ZOLDocument& document) { return document.Add(model::Direction{{0, 0, 1}}); }
// Its length of 10 pi times the mean height gives the areas of the two scenes that use it.
model::Feature Ring(ZOLDocument& document) { return document.Add(model::Arc{.radius = 5}); }

const Register kScenes{
    {"ExtrudeSegment",
     [](ZOLDocument& document) {
       // The vector has length 5 but serves as a direction only: 10 along it leads to (0, 6, 8),
       // and 5 against it to (0, -3, -4). The area is 10 * (10 + 5).
       return document.Add(model::Extrude{.profile = Line(document, {0, 0, 0}, {10, 0, 0}),
                                          .direction = document.Add(model::Direction{{0, 3, 4}}),
                                          .firstLength = 10,
                                          .secondLength = 5});
     },
     {.size = 150, .through = {{0, -3, -4}, {10, 6, 8}}}},
    {"ExtrudeSketchToVolume",
     [](ZOLDocument& document) {
       // The closed outline is wrapped in a sketch, and the direction is left undefined. The sweep
       // then goes along the normal of the sketch's plane, as the centre at z = 2.5 shows, and the
       // volume context makes it a solid of 10 * 20 * 5.
       const auto outline = document.Add(model::Segments{{{0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {0, 20, 0}}, true});
       return document.Add(model::Extrude{.profile = document.Add(model::Sketch{{outline}}),
                                          .direction = document.Add(model::Direction{.defined = false}),
                                          .firstLength = 5,
                                          .secondLength = 0,
                                          .context = ZOLProfileContext::kVolume});
     },
     {.dimension = kVolumeDimension, .size = 1000, .center = {{5, 10, 2.5}}, .journal = Journal::kPruned}},
    {"ExtrudeUpToPoint",
     [](ZOLDocument& document) {
       // The limit overrides the first length of 2. The point (3, 4, 7) is on the swept wall, so
       // the height is 7 and the area 10 pi * 7.
       return document.Add(model::Extrude{.profile = Ring(document),
                                          .direction = Up(document),
                                          .firstLength = 2,
                                          .firstLimit = model::UpTo(PointAt(document, 3, 4, 7))});
     },
     {.size = 70 * kPi, .center = {{0, 0, 3.5}}}},
    {"ExtrudeUpToTiltedPlane",
     [](ZOLDocument& document) {
       // The plane is z = 10 + x / 2, from 7.5 to 12.5 over the circle. By symmetry the mean
       // height is 10, so the area is 10 pi * 10.
       return document.Add(
           model::Extrude{.profile = Ring(document),
                          .direction = Up(document),
                          .firstLimit = model::UpTo(document.Add(model::Plane{{0, 0, 10}, {-1, 0, 2}}))});
     },
     {.size = 100 * kPi, .through = {{5, 0, 12.5}, {-5, 0, 7.5}}}},
    {"Cylinder",
     [](ZOLDocument& document) {
       // The wall is 10 + 2 long, without end faces: 10 pi * 12 = 120 pi. Its middle lies (10 - 2)
       // / 2 = 4 along the axis from the given centre.
       return document.Add(model::Cylinder{.center = PointAt(document, 1, 2, 3),
                                           .direction = document.Add(model::Direction{{1, 1, 1}}),
                                           .radius = 5,
                                           .firstLength = 10,
                                           .secondLength = 2});
     },
     {.size = 120 * kPi, .center = ZOLMathPoint{1, 2, 3} + 4 * ZOLMathDirection(1, 1, 1)}},
};

}  // namespace
}  // namespace scenes
