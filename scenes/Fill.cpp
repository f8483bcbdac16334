#include "shape/features/Fill.h"

#include "Scene.h"

namespace scenes {
namespace {

const Register kScenes{
    {"FillOvershootingLines",
     [](ZOLDocument& document) {
       return document.Add(model::Fill{{{Line(document, {-1, 0, 0}, {11, 0, 0})},
                                        {Line(document, {10, 21, 0}, {10, -1, 0})},
                                        {Line(document, {-1, 20, 0}, {11, 20, 0})},
                                        {Line(document, {0, -1, 0}, {0, 21, 0})}}});
     },
     {.size = 200, .center = {{5, 10, 0}}}},
    {"FillWithHole",
     [](ZOLDocument& document) {
       const auto square = document.Add(model::Segments{{{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}, true});
       const model::FillBorder hole{document.Add(model::Arc{{10, 10, 0}, 3})};
       return document.Add(model::Fill{.boundary = {{square}}, .additionalBoundaries = {model::FillBoundary{hole}}});
     },
     {.size = 400 - 9 * kPi, .center = {{10, 10, 0}}}},
    // So slight a warp adds some 3e-5 to the area of the square, and by symmetry the middle is at half the height.
    {"FillWarpedSquare",
     [](ZOLDocument& document) {
       const auto loop = document.Add(model::Segments{{{0, 0, 0}, {10, 0, 0.1}, {10, 10, 0}, {0, 10, 0.1}}, true});
       return document.Add(model::Fill{{{loop}}});
     },
     {.size = 100, .through = {{10, 0, 0.1}, {5, 5, 0.05}}, .tolerance = kFitted}},
};

}  // namespace
}  // namespace scenes
