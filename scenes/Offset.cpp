#include "shape/features/Offset.h"

#include "Scene.h"

namespace scenes {
namespace {

/// Two plates of 20 by 10, with their normals out of the corner.
model::Feature Ell(ZOLDocument& document) {
  return document.Add(model::Prism{document.Add(model::Segments{{{0, 0}, {20, 0}, {20, 20}}}), {0, 0, 10}});
}

/// A plate of 20 by 10 on y = -3 that runs into a quarter cylinder of radius 3 about the z axis.
model::Feature Hook(ZOLDocument& document) {
  const auto bend = document.Add(model::Arc{.radius = 3, .start = 270, .end = 360});
  const auto profile = document.Add(model::Chain{{Line(document, {-20, -3}, {0, -3}), bend}});
  return document.Add(model::Prism{profile, {0, 0, 10}});
}

const Register kScenes{
    {"OffsetHalfCylinder",
     [](ZOLDocument& document) {
       return document.Add(model::Offset{.surface = Tube(document, 10, 20, 0, 180), .offset = 3});
     },
     {.size = 260 * kPi, .through = {{0, 13, 10}}}},
    {"OffsetSharpCorner",
     [](ZOLDocument& document) { return document.Add(model::Offset{.surface = Ell(document), .offset = 2}); },
     {.size = 440, .through = {{22, -2, 5}}}},
    {"OffsetWithoutTightFace",
     [](ZOLDocument& document) {
       return document.Add(
           model::Offset{.surface = Hook(document), .offset = 5, .alongNormal = false, .automaticFaceRemoval = true});
     },
     {.size = 200, .center = {{-10, 2, 5}}}},
    {"OffsetRough",
     [](ZOLDocument& document) {
       return document.Add(model::Offset{
           .surface = Tube(document, 10, 20, 0, 180), .offset = 5, .mode = ZOLOffsetMode::kRough, .deviation = 2});
     },
     {.size = 300 * kPi, .through = {{0, 15, 10}}}},
};

}  // namespace
}  // namespace scenes
