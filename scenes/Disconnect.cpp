/*
 * Registers two scenes that cut a surface, or one face of a solid, along a line that does not
 * touch it, and expect the total size to be unchanged.
 */
#include "shape/features/Disconnect.h"

#include "Scene.h"
#include "shape/Reference.h"

namespace scenes {
namespace {

const Register kScenes{
    {"DisconnectSurface",
     [](ZOLDocument& document) {
       // The line stands at y = 30, off the half tube of radius 10, and overshoots its height of
       // 40 by 5 at both ends. Both sides are kept: 10 pi * 40 = 400 pi.
       return document.Add(model::Disconnect{Tube(document, 10, 40, 0, 180), Line(document, {0, 30, -5}, {0, 30, 45})});
     },
     {.size = 400 * kPi}},
    {"DisconnectFaceOfSolid",
     [](ZOLDocument& document) {
       const auto block = document.Add(model::Box{{0, 0, 0}, {10, 20, 30}});
       const auto top = document.Add(model::Reference{block, kSurfaceDimension, {5, 10, 30}});
       return document.Add(model::Disconnect{top, Line(document, {4, -5, 40}, {4, 25, 40})});
     },
     {.dimension = kVolumeDimension, .size = 6000}},
};

}  // namespace
}  // namespace scenes
