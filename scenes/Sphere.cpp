/*
 * Registers scenes of spheres, whole or cut by latitudes and longitudes, most of them written by
 * the function that Limited returns.
 */
#include "shape/features/Sphere.h"

#include "Scene.h"
#include "shape/AxisSystem.h"

namespace scenes {
namespace {

/// Radius 10 at (1, 2, 3), between latitudes and longitudes in degrees.
auto Limited(double south, double north, double west, double east, const model::AxisSystem& axes = {}) {
  // The angles and the axis system are captured by value, because the function runs after this
  // call has returned.
  return [=](ZOLDocument& document) {
    return document.Add(model::Sphere{.center = PointAt(document, 1, 2, 3),
                                      .axisSystem = document.Add(axes),
                                      .radius = 10,
                                      .mode = ZOLSphereMode::kLimited,
                                      .startLatitude = south,
                                      .endLatitude = north,
                                      .startLongitude = west,
                                      .endLongitude = east});
  };
}

// A zone's area is the radius squared, times the difference of the latitudes' sines, times the
// longitude span: for the patch 100 * 0.5 * pi / 2 = 25 pi. Angles out of range are expected to
// give the whole sphere: latitudes stop at the poles, and 540 degrees of longitude count as one
// turn. The half sphere has its centre of gravity at half the radius, 5 along +x.
const Register kScenes{
    {"SphereWhole",
     [](ZOLDocument& document) {
       return document.Add(model::Sphere{.center = PointAt(document, 1, 2, 3), .radius = 10});
     },
     {.size = 400 * kPi, .center = {{1, 2, 3}}, .journal = Journal::kNone}},
    {"SpherePatch",
     Limited(0, 30, 0, 90),
     {.size = 25 * kPi, .through = {{11, 2, 3}, {1, 12, 3}}, .journal = Journal::kNone}},
    {"SphereAnglesOutOfRange", Limited(-115, 172, -180, 360), {.size = 400 * kPi, .journal = Journal::kNone}},
    // The frame's origin plays no part; its third direction is +x, so this is the half with x > 1.
    {"SphereInAxisSystem",
     Limited(0, 90, 0, 360, {{50, 0, 0}, {0, 1, 0}, {0, 0, 1}}),
     {.size = 200 * kPi, .center = {{6, 2, 3}}, .journal = Journal::kNone}},
};

}  // namespace
}  // namespace scenes
