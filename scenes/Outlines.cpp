// Reflect lines, silhouettes and rolling offsets.
#include "Scene.h"
#include "shape/features/RollingOffset.h"
#include "shape/features/Silhouette.h"

namespace scenes {
namespace {

model::Feature Globe(ZOLDocument& document) { return document.Add(model::Ball{.radius = 10}); }

/// The circle of the globe at z = 5.
const Answer kThirtyNorth{.dimension = kCurveDimension, .size = 2 * kPi * std::sqrt(75.0), .center = {{0, 0, 5}}};

/// A ball of radius 10 at the origin, and one of radius 5 below it whose outline, seen from above, the first crosses at
/// x = 8.75. Of the small one's equator 2 acos(-1/4) radians are beyond the big one; of the big one's, 2 acos(7/8) are
/// above the small one.
model::Feature TwoBalls(ZOLDocument& document) {
  // The outlines cross where x^2 + y^2 = 100 and (x - 10)^2 + y^2 = 25, so 20 x = 175. Seen from
  // the centres, that is the cosine 8.75 / 10 = 7/8 on the big ball and (8.75 - 10) / 5 = -1/4 on
  // the small one.
  return document.Add(model::Group{{Globe(document), document.Add(model::Ball{.center = {10, 0, -30}, .radius = 5})}});
}
model::Feature Silhouette(ZOLDocument& document, const model::Feature& element, const ZOLMathVector& direction,
                          std::function<void(model::Silhouette&)> change) {
  model::Silhouette inputs{.element = element, .direction = document.Add(model::Direction{direction})};
  // The change runs before the feature is added, so the document receives the finished inputs. It
  // is called unconditionally: an empty function would throw.
  change(inputs);
  return document.Add(inputs);
}

const Register kScenes{
    {"ReflectLineAlongDirection",
     [](ZOLDocument& document) {
       // The normal makes 60 degrees with the z axis where z = 10 cos 60 = 5. The length of the
       // direction, 2, has no bearing on the angle.
       return document.Add(model::ReflectLine{
           .support = Globe(document), .direction = document.Add(model::Direction{{0, 0, 2}}), .angle = 60});
     },
     kThirtyNorth},
    {"ReflectLineFromEye",
     [](ZOLDocument& document) {
       // At 90 degrees the sight line touches the ball, which happens at z = 10^2 / 20 = 5, the
       // same circle as above.
       return document.Add(model::ReflectLine{.type = ZOLSightType::kConical,
                                              .support = Globe(document),
                                              .eyePoint = PointAt(document, 0, 0, 20),
                                              .angle = 90});
     },
     kThirtyNorth},
    {"SilhouetteAlongDirection",
     [](ZOLDocument& document) {
       // Seen along x, the tube shows its two sides at y = 10 and y = -10, each 30 long.
       return document.Add(model::Silhouette{.element = Tube(document, 10, 30),
                                             .direction = document.Add(model::Direction{{1, 0, 0}})});
     },
     {.dimension = kCurveDimension, .domains = 2, .size = 60, .through = {{0, 10, 0}, {0, -10, 30}}}},
    {"SilhouetteAboveAReference",
     [](ZOLDocument& document) {
       return Silhouette(document, Tube(document, 10, 30), {1, 0, 0}, [&](model::Silhouette& s) {
         s.reference = document.Add(model::Plane{{0, 0, 10}});
         // Keeps the part on the positive side of the plane, z from 10 to 30, so each line shrinks
         // to 20.
         s.referenceOrientation = kPositive;
       });
     },
     {.dimension = kCurveDimension, .domains = 2, .size = 40, .through = {{0, 10, 10}, {0, -10, 30}}}},
    {"SilhouetteAlongAReference",
     [](ZOLDocument& document) {
       return Silhouette(document, Globe(document), {0, 0, 1}, [&](model::Silhouette& s) {
         // No orientation is set here, and the plane then cuts nothing away: the whole equator is
         // expected, 20 pi long, although it lies below z = 5.
         s.reference = document.Add(model::Plane{{0, 0, 5}});
       });
     },
     {.dimension = kCurveDimension, .size = 20 * kPi, .center = {{0, 0, 0}}}},
    {"SilhouetteVisible",
     [](ZOLDocument& document) {
       // The big ball is nearer to the viewer, so its equator stays whole, even over the small
       // ball; the small one adds only its arc beyond the big one, 5 * 2 acos(-1/4).
       return Silhouette(document, TwoBalls(document), {0, 0, -1}, [](model::Silhouette& s) { s.mode = 1; });
     },
     {.dimension = kCurveDimension,
      .domains = 2,
      .size = 20 * kPi + 10 * std::acos(-0.25),
      .through = {{-10, 0, 0}, {10, 0, 0}, {15, 0, -30}}}},
    {"SilhouetteOutline",
     [](ZOLDocument& document) {
       // Only the outer border of both balls together is left: the big equator also loses its arc
       // above the small ball, 10 * 2 acos(7/8), and with it the point (10, 0, 0).
       return Silhouette(document, TwoBalls(document), {0, 0, -1}, [](model::Silhouette& s) { s.mode = 2; });
     },
     {.dimension = kCurveDimension,
      .domains = 2,
      .size = 20 * kPi - 20 * std::acos(0.875) + 10 * std::acos(-0.25),
      .through = {{-10, 0, 0}, {15, 0, -30}}}},
    {"SilhouetteFromEye",
     [](ZOLDocument& document) {
       return document.Add(model::Silhouette{
           .type = ZOLSightType::kConical, .element = Globe(document), .eyePoint = PointAt(document, 0, 0, 20)});
     },
     kThirtyNorth},
    {"RollingOffsetOfACorner",
     [](ZOLDocument& document) {
       const auto corner = document.Add(model::Segments{{{20, 0, 0}, {0, 0, 0}, {0, 20, 0}}});
       // The contour runs round both sides of the corner: 2 * 20 outside and 2 * 18 inside make
       // 76. A half circle of radius 2 at each end and a quarter round the outer corner add 5 pi,
       // while the inner corner stays sharp at (2, 2).
       return document.Add(model::RollingOffset{{corner}, document.Add(model::Plane{}), 2});
     },
     {.dimension = kCurveDimension, .size = 76 + 5 * kPi, .through = {{2, 2, 0}, {22, 0, 0}, {-1.2, -1.6, 0}}}},
};

}  // namespace
}  // namespace scenes
