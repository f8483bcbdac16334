// Reflect lines, silhouettes and rolling offsets.
#include "Scene.h"
#include "shape/features/RollingOffset.h"
#include "shape/features/Silhouette.h"

namespace scenes {
namespace {

model::Feature Globe(ZOLDocument& document) { return document.Add(model::Ball{.radius = 10}); }

/// The circle of the globe at z = 5.
const Answer kThirtyNorth{.dimension = kCurveDimension, .size = 2 * kPi * std::sqrt(75.0), .center = {{0, 0, 5}}};

const Register kScenes{
    {"ReflectLineAlongDirection",
     [](ZOLDocument& document) {
       return document.Add(model::ReflectLine{
           .support = Globe(document), .direction = document.Add(model::Direction{{0, 0, 2}}), .angle = 60});
     },
     kThirtyNorth},
    {"ReflectLineFromEye",
     [](ZOLDocument& document) {
       return document.Add(model::ReflectLine{.type = ZOLSightType::kConical,
                                              .support = Globe(document),
                                              .eyePoint = PointAt(document, 0, 0, 20),
                                              .angle = 90});
     },
     kThirtyNorth},
    {"SilhouetteAlongDirection",
     [](ZOLDocument& document) {
       return document.Add(model::Silhouette{.element = Tube(document, 10, 30),
                                             .direction = document.Add(model::Direction{{1, 0, 0}})});
     },
     {.dimension = kCurveDimension, .domains = 2, .size = 60, .through = {{0, 10, 0}, {0, -10, 30}}}},
    {"SilhouetteFromEye",
     [](ZOLDocument& document) {
       return document.Add(model::Silhouette{
           .type = ZOLSightType::kConical, .element = Globe(document), .eyePoint = PointAt(document, 0, 0, 20)});
     },
     kThirtyNorth},
    {"RollingOffsetOfACorner",
     [](ZOLDocument& document) {
       const auto corner = document.Add(model::Segments{{{20, 0, 0}, {0, 0, 0}, {0, 20, 0}}});
       return document.Add(model::RollingOffset{{corner}, document.Add(model::Plane{}), 2});
     },
     {.dimension = kCurveDimension, .size = 76 + 5 * kPi, .through = {{2, 2, 0}, {22, 0, 0}, {-1.2, -1.6, 0}}}},
};

}  // namespace
}  // namespace scenes
