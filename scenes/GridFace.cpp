#include "shape/features/GridFace.h"

#include "Scene.h"

namespace scenes {
namespace {

/// An infinite plane measures as the square that stands for it.
constexpr double kSide = 2e5;

const Register kScenes{
    {"GridFace",
     [](ZOLDocument& document) {
       return document.Add(
           model::GridFace{document.Add(model::Direction{{0, 0, 2}}), false, PointAt(document, 1, 2, 3), 5});
     },
     {.size = kSide * kSide,
      .center = {{1, 2, -2}},
      .through = {{900, -700, -2}},
      .tolerance = 1e-9,
      .journal = Journal::kNone}},
};

}  // namespace
}  // namespace scenes
