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

/// A floor whose far border runs from (0, 10, 0) to (20, 15, 0), and a wall 14 long, with a fillet of radius 4 that
/// trims both. The line of contact on the floor, x = 4, leaves it at y = 11; that on the wall, z = 4, at y = 14. A
/// point of a section is (4 - 4 sin a, y, 4 - 4 cos a), a from 0 on the floor to pi / 2 on the wall. The floor keeps
/// 250 - 42 = 208 wherever the ribbon ends, as none of it below x = 4 lies beyond y = 11; the wall keeps 280 - 56 = 224
/// where the ribbon reaches its end y = 14.
ZOLISpecObject_var Staggered(ZOLDocument& document, ZOLFilletRelimitation relimitation) {
  const auto floor = document.Add(model::Polygon{{{0, 0, 0}, {20, 0, 0}, {20, 15, 0}, {0, 10, 0}}});
  return document.Add(model::Fillet{}, model::FilletBiTangent{.first = floor,
                                                              .second = Wall(document, 0, 14, 0, 20),
                                                              .radius = 4,
                                                              .trim = kBoth,
                                                              .relimitation = relimitation});
}
constexpr double kStaggeredSupports = 208 + 224;
const double kRoot2 = std::sqrt(2), kRoot3 = std::sqrt(3);

const Register kScenes{
    // The ribbon stops where the floor does, and the wall keeps its strip 11 <= y <= 14 below z = 4 besides.
    {"FilletEndsAtTheFirstBorder",
     [](ZOLDocument& document) { return Staggered(document, ZOLFilletRelimitation::kMinimum); },
     {.size = 22 * kPi + kStaggeredSupports + 12,
      .through = {{4 - 2 * kRoot2, 11, 4 - 2 * kRoot2}, {0, 14, 4}, {0, 12.5, 2}, {0, 11, 0}}}},
    // It runs on over the floor's plane to where the wall stops.
    {"FilletEndsAtTheLastBorder",
     [](ZOLDocument& document) { return Staggered(document, ZOLFilletRelimitation::kMaximum); },
     {.size = 28 * kPi + kStaggeredSupports, .through = {{4 - 2 * kRoot2, 14, 4 - 2 * kRoot2}, {4, 14, 0}}}},
    // The plane through (4, 11, 0) and (0, 14, 4), normal to (1, 2, -1) less its part along them, cuts the sections at
    // y = 11 + 3 / 2 (sin a + 1 - cos a), whose mean over a quarter turn is 12.5.
    {"FilletEndsStraight",
     [](ZOLDocument& document) { return Staggered(document, ZOLFilletRelimitation::kStraight); },
     {.size = 25 * kPi + kStaggeredSupports,
      .through = {{4 - 2 * kRoot2, 12.5, 4 - 2 * kRoot2}, {2, 11 + 1.5 * (1.5 - kRoot3 / 2), 4 - 2 * kRoot3}}}},
    // Along the floor's border (1, 1/4, 0) a share s of the section's length 2 pi moves y by -pi/2, along the wall's
    // it stays: y = 11 h00(s) - pi/2 h10(s) + 14 h01(s), with the cubics of Hermite, whose means are 1/2, 1/12, 1/2.
    {"FilletEndsSmooth",
     [](ZOLDocument& document) { return Staggered(document, ZOLFilletRelimitation::kSmooth); },
     {.size = 25 * kPi - kPi * kPi / 12 + kStaggeredSupports,
      .through = {{4 - 2 * kRoot2, 12.5 - kPi / 16, 4 - 2 * kRoot2}}}},
    // In a wedge of 60 degrees the normals make 120 degrees, so a chord of 6 is that of a radius of 2 sqrt 3, whose
    // centre is at (6, y, 2 sqrt 3). The wall rises from the y axis along (1/2, 0, sqrt 3 / 2).
    {"FilletWithChord",
     [](ZOLDocument& document) {
       const auto wall = document.Add(model::Polygon{{{0, 0, 0}, {0, 10, 0}, {5, 10, 5 * kRoot3}, {5, 0, 5 * kRoot3}}});
       return document.Add(model::Fillet{}, model::FilletBiTangent{.first = Rectangle(document, 0, 0, 20, 10),
                                                                   .second = wall,
                                                                   .radius = 6,
                                                                   .radiusType = ZOLFilletRadiusType::kChord});
     },
     {.size = 40 * kPi / kRoot3, .through = {{6, 5, 0}, {3, 5, 3 * kRoot3}, {3, 5, kRoot3}}}},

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
