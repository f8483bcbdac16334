/*
 * Checks that four lines in a plane, each running 2 beyond its neighbours, are cut at their
 * crossings into one closed contour.
 */
#include "shape/features/Contour.h"

#include "Scene.h"

namespace scenes {
namespace {

const Register kScenes{
    {"ContourOfOverhangingSides",
     [](ZOLDocument& document) {
       // The overhangs must not count: the perimeter is 2 * (20 + 10) = 60, and start and end
       // coincide where the last line meets the first.
       return document.Add(
           model::Contour{.support = document.Add(model::Plane{}),
                          .curves = {Line(document, {-2, 0}, {22, 0}), Line(document, {20, -2}, {20, 12}),
                                     Line(document, {-2, 10}, {22, 10}), Line(document, {0, -2}, {0, 12})},
                          .value = 0});
     },
     {.dimension = kCurveDimension, .size = 60, .center = {{10, 5}}, .start = {{0, 0}}, .end = {{0, 0}}}},
};

}  // namespace
}  // namespace scenes
