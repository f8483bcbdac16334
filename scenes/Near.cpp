/*
 * Checks that the nearest part of a group is chosen; the segments lie 5, 2 and 9 from the origin
 * and have different lengths, so the size identifies the choice.
 */
#include "shape/features/Near.h"

#include "Scene.h"

namespace scenes {
namespace {

const Register kScenes{
    {"NearOfThreeSegments",
     [](ZOLDocument& document) {
       const auto segments = document.Add(model::Group{
           {Line(document, {5, 0}, {6, 0}), Line(document, {0, 2}, {0, 4}), Line(document, {-9, 0}, {-12, 0})}});
       return document.Add(model::Near{segments, PointAt(document, 0, 0)});
     },
     {.dimension = kCurveDimension, .size = 2, .center = {{0, 3}}}},
};

}  // namespace
}  // namespace scenes
