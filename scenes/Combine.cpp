#include "shape/features/Combine.h"

#include "Scene.h"
#include "shape/Sketch.h"

namespace scenes {
namespace {

const Register kScenes{
    // The plane z = x cuts the cylinder in an ellipse with half axes of 10 and 10 sqrt 2.
    {"CombineAlongDirections",
     [](ZOLDocument& document) {
       return document.Add(model::Combine{.firstCurve = document.Add(model::Arc{.radius = 10}),
                                          .secondCurve = Line(document, {-20, 0, -20}, {20, 0, 20}),
                                          .type = ZOLCombineType::kAlongDirections,
                                          .firstDirection = document.Add(model::Direction{{0, 0, 1}}),
                                          .secondDirection = document.Add(model::Direction{{0, 1, 0}})});
     },
     {.dimension = kCurveDimension, .size = 76.403956, .center = {{0, 0, 0}}, .through = {{10, 0, 10}, {0, -10, 0}}}},
    // The prism of a circle of radius 10 about (0, 0, 3) meets the plane x = 6 at z = 3 - 8 and at z = 3 + 8.
    {"CombineNearestOfNormalPrisms",
     [](ZOLDocument& document) {
       const auto line = document.Add(model::Segments{{{6, -4, 0}, {6, 1, 0}, {6, 4.5, 0}}});
       const auto sketch = document.Add(model::Sketch{{line}});
       const auto circle = document.Add(model::Arc{.center = {0, 0, 3}, .radius = 10, .normal = {0, 1, 0}});
       return document.Add(model::Combine{.firstCurve = sketch, .secondCurve = circle});
     },
     {.dimension = kCurveDimension, .size = 8.5, .center = {{6, 0.25, -5}}}},
};

}  // namespace
}  // namespace scenes
