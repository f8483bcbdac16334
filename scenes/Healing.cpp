#include "shape/features/Healing.h"

#include "Scene.h"

namespace scenes {
namespace {

const Register kScenes{
    // The first square becomes a ramp that rises by 0.5 over 10.
    {"HealingToAFrozenFace",
     [](ZOLDocument& document) {
       const auto upper = Rectangle(document, 10, 0, 20, 10, 0.5);
       return document.Add(model::Healing{
           .elements = {Rectangle(document, 0, 0, 10, 10), upper}, .cellElements = {upper}, .mergingDistance = 1});
     },
     {.size = 100 + 10 * std::sqrt(100.25), .through = {{0, 5, 0}, {5, 5, 0.25}, {10, 0, 0.5}, {15, 5, 0.5}}}},
    // Both tubes get the borders of cones that meet at the radius 10.15, and a fair fit between them.
    {"HealingHalfway",
     [](ZOLDocument& document) {
       const auto circle = document.Add(model::Arc{.center = {0, 0, 10}, .radius = 10.3, .end = 90});
       return document.Add(
           model::Healing{.elements = {Tube(document, 10, 10, 0, 90), document.Add(model::Prism{circle, {0, 0, 10}})},
                          .mergingDistance = 1});
     },
     {.size = kPi / 2 * (10.075 + 10.225) * std::hypot(10, 0.15),
      .through = {{10.15, 0, 10}, {0, 10.075, 5}},
      .tolerance = kFitted}},
};

}  // namespace
}  // namespace scenes
