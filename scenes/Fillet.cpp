#include "shape/features/Fillet.h"

#include "Scene.h"
#include "shape/features/IntegratedLaw.h"

namespace scenes {
namespace {

using enum ZOLFilletTrimMode;

/// In the plane at that x, facing +x, from y = 0.
model::Feature Wall(ZOLDocument& document, double x, double length, double bottom, double top) {
  return document.Add(model::Polygon{{{x, 0, bottom}, {x, length, bottom}, {x, length, top}, {x, 0, top}}});
}

/// Two sheets that cross along the y axis, with a fillet towards +x and +z.
model::FilletBiTangent Crossing(ZOLDocument& document) {
  return {.first = Rectangle(document, -20, 0, 20, 10), .second = Wall(document, 0, 10, -20, 20), .radius = 5};
}

const Register kScenes{
    {"FilletTrimmed",
     [](ZOLDocument& document) {
       model::FilletBiTangent fillet = Crossing(document);
       fillet.trim = kBoth;
       return document.Add(model::Fillet{}, fillet);
     },
     {.size = 25 * kPi + 300, .through = {{20, 0, 0}, {0, 10, 20}, {2, 5, 1}}}},
    // A quarter circle of radius 2 whose centre of gravity is 12 - 4 / pi from the axis.
    {"FilletAroundTube",
     [](ZOLDocument& document) {
       return document.Add(model::Fillet{},
                           model::FilletBiTangent{
                               .first = Tube(document, 10, 20), .second = document.Add(model::Plane{}), .radius = 2});
     },
     {.size = 2 * kPi * kPi * (12 - 4 / kPi), .through = {{0, 12, 0}, {-10, 0, 2}}, .tolerance = 1e-5}},
    // The radius is r = 2 + y / 5, and the area element r sqrt(1 + (cos a + sin a - 1)^2 / 25). With the integrals
    // pi - 3 and 17 pi / 4 - 40 / 3 of the second and fourth powers of the bracket, the series of the root gives this.
    {"FilletWithLaw",
     [](ZOLDocument& document) {
       model::FilletBiTangent fillet = Crossing(document);
       fillet.spine = Line(document, {0, 0, 0}, {0, 10, 0});
       fillet.radiusLaw = document.Add(model::IntegratedLaw{ZOLRKNBasicLawType::kLinear, 2, 4});
       fillet.lawFirstPoint = PointAt(document, 0, 0);
       fillet.lawSecondPoint = PointAt(document, 0, 10);
       return document.Add(model::Fillet{}, fillet);
     },
     {.size = 30 * (kPi / 2 + (kPi - 3) / 50 - (17 * kPi / 4 - 40.0 / 3) / 5000),
      .through = {{2, 0, 0}, {3, 5, 0}, {0, 10, 4}}}},
    {"FilletOnCurve",
     [](ZOLDocument& document) {
       model::FilletBiTangent fillet = Crossing(document);
       fillet.spine = Line(document, {0, 0, 0}, {0, 10, 0});
       fillet.supportCurve = Line(document, {4, 0, 0}, {4, 10, 0});
       return document.Add(model::Fillet{}, fillet);
     },
     {.size = 20 * kPi, .through = {{4, 0, 0}, {0, 10, 4}}}},
    {"FilletTriTangent",
     [](ZOLDocument& document) {
       return document.Add(model::Fillet{},
                           model::FilletTriTangent{.first = Wall(document, 0, 30, 0, 20),
                                                   .second = Wall(document, 10, 30, 0, 20),
                                                   .faceToRemove = Rectangle(document, 0, 0, 10, 30, 20),
                                                   .secondOrientation = -1,
                                                   .thirdOrientation = -1,
                                                   .trim = kBoth});
     },
     {.size = 150 * kPi + 900, .through = {{5, 15, 20}, {0, 0, 0}, {10, 30, 0}, {2, 10, 19}}}},
};

}  // namespace
}  // namespace scenes
