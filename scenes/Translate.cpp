/*
 * Moves the same block by a direction and a distance, from point to point, and by coordinates in a
 * frame. Size does not change under a translation, so the centre is what tells the three apart. It
 * is 2200, the area of the skin, unless a volume is asked for.
 */
#include "shape/features/Translate.h"

#include "Scene.h"
#include "shape/AxisSystem.h"

namespace scenes {
namespace {

/// Its centre is (5, 10, 15).
model::Feature Block(ZOLDocument& document) { return document.Add(model::Box{{0, 0, 0}, {10, 20, 30}}); }

const Register kScenes{
    {"TranslateAlongDirection",
     [](ZOLDocument& document) {
       // The direction has the length 5 and counts as a unit vector, so the block moves by (0, 6,
       // 8), not by (0, 30, 40).
       return document.Add(model::Translate{
           .element = Block(document), .direction = document.Add(model::Direction{{0, 3, 4}}), .distance = 10});
     },
     {.size = 2200, .center = {{5, 16, 23}}}},
    {"TranslatePointToPoint",
     [](ZOLDocument& document) {
       return document.Add(model::Translate{.element = Block(document),
                                            .mode = ZOLTranslateMode::kPointToPoint,
                                            .startPoint = PointAt(document, 1, 2, 3),
                                            .endPoint = PointAt(document, 4, 6, 3),
                                            .resultMode = ZOLTransfoResultMode::kVolume});
     },
     {.dimension = kVolumeDimension, .size = 6000, .center = {{8, 14, 15}}}},
    {"TranslateByCoordinates",
     [](ZOLDocument& document) {
       // The frame gives its axes but not its origin: (1, 2, 3) becomes 1 * y - 2 * x + 3 * z =
       // (-2, 1, 3), and the 100 plays no part.
       const auto frame = document.Add(model::AxisSystem{{100, 0, 0}, {0, 1, 0}, {-1, 0, 0}});
       return document.Add(model::Translate{.element = Block(document),
                                            .mode = ZOLTranslateMode::kCoordinates,
                                            .x = 1,
                                            .y = 2,
                                            .z = 3,
                                            .axisSystem = frame});
     },
     {.size = 2200, .center = {{3, 11, 18}}}},
};

}  // namespace
}  // namespace scenes
