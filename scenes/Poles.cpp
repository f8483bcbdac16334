// Surfaces that come to a pole or close on a seam, made as a user's models make them: from curves fitted through
// computed points, and from sizes that come within the resolution of a point or an axis. Each is the exact shape
// within the fit, so its answer is the exact shape's.
#include <cmath>

#include "Scene.h"
#include "shape/Sketch.h"
#include "shape/features/Assemble.h"
#include "shape/features/Loft.h"
#include "shape/features/Revol.h"
#include "shape/features/Sphere.h"
#include "shape/features/Sweep.h"
#include "shape/features/SweepCircle.h"

namespace scenes {
namespace {

model::Feature ZAxis(ZOLDocument& document) { return Line(document, {0, 0, 0}, {0, 0, 1}); }

/// The spline through the points of the meridian of radius 10 in the plane y = 0 at the latitudes from `from` to `to`
/// in steps of 15 degrees: its ends are on the axis and on the equator only to the rounding of the cosines.
model::Feature Meridian(ZOLDocument& document, int from, int to, double radius = 10) {
  model::Points points;
  const int step = from < to ? 15 : -15;
  for (int latitude = from; latitude != to + step; latitude += step) {
    const double angle = latitude * kPi / 180;
    points.push_back({radius * std::cos(angle), 0, radius * std::sin(angle)});
  }
  return document.Add(model::Spline{points});
}

model::Feature Dome(ZOLDocument& document, int from = 90, int to = 0) {
  return document.Add(model::Revol{
      .profile = Meridian(document, from, to), .axis = ZAxis(document), .firstAngle = 360, .secondAngle = 0});
}

/// The cone of base radius 5 on z = 0 and height 10, whose apex lies that far from the axis.
model::Feature Cone(ZOLDocument& document, double offAxis) {
  return document.Add(model::Revol{.profile = Line(document, {5, 0, 0}, {offAxis, 0, 10}),
                                   .axis = ZAxis(document),
                                   .firstAngle = 360,
                                   .secondAngle = 0});
}

const double kConeSide = 5 * std::sqrt(125.0);

const Register kScenes{
    // A hemisphere of radius 10 with its pole at (0, 0, 10).
    {"RevolSplineThroughAxis",
     [](ZOLDocument& document) { return Dome(document); },
     {.size = 200 * kPi, .center = {{0, 0, 5}}, .through = {{0, 0, 10}, {10, 0, 0}}, .tolerance = kFitted}},
    // A Bezier curve that leaves the axis at a right angle, and stays within 3e-3 of the quarter circle of radius 10:
    // a smooth pole, on a dome whose area is within 6e-4 of the hemisphere's.
    {"RevolBezierSmoothPole",
     [](ZOLDocument& document) {
       const double k = 10 * 4 * (std::sqrt(2.0) - 1) / 3;
       const auto meridian = document.Add(model::Bezier{{{0, 0, 10}, {k, 0, 10}, {10, 0, k}, {10, 0, 0}}});
       return document.Add(
           model::Revol{.profile = meridian, .axis = ZAxis(document), .firstAngle = 360, .secondAngle = 0});
     },
     {.size = 200 * kPi, .through = {{0, 0, 10}, {10, 0, 0}}, .tolerance = kFitted}},
    // The same dome turned through a turn less 1e-5 degrees: its two sides lie 2e-6 apart, within the resolution.
    {"RevolNearlyFullTurn",
     [](ZOLDocument& document) {
       return document.Add(model::Revol{
           .profile = Meridian(document, 90, 0), .axis = ZAxis(document), .firstAngle = 360 - 1e-5, .secondAngle = 0});
     },
     {.size = 200 * kPi, .center = {{0, 0, 5}}, .through = {{0, 0, 10}, {0, -10, 0}}, .tolerance = kFitted}},
    // The upper and the lower dome, joined along the equator: a sphere with two poles.
    {"AssembleTwoFittedDomes",
     [](ZOLDocument& document) {
       return document.Add(model::Assemble{.elements = {Dome(document, 90, 0), Dome(document, 0, -90)}});
     },
     {.size = 400 * kPi, .center = {{0, 0, 0}}, .through = {{0, 0, 10}, {0, 0, -10}}, .tolerance = kFitted}},
    // The solid between the domes of radius 10 and 8: the profile goes down the outer meridian, in along the equator
    // and up the inner one, and the axis closes it between the two poles. A volume of 2 pi / 3 (10^3 - 8^3), whose
    // centre lies at 3 / 8 (10^4 - 8^4) / (10^3 - 8^3) above the equator.
    {"RevolShellBetweenTwoDomes",
     [](ZOLDocument& document) {
       const auto outer = Meridian(document, 90, 0, 10), inner = Meridian(document, 0, 90, 8);
       const auto profile = document.Add(model::Chain{{outer, Line(document, {10, 0, 0}, {8, 0, 0}), inner}});
       return document.Add(model::Revol{.profile = profile,
                                        .axis = ZAxis(document),
                                        .firstAngle = 360,
                                        .secondAngle = 0,
                                        .context = ZOLProfileContext::kVolume});
     },
     {.dimension = kVolumeDimension,
      .size = 2 * kPi / 3 * 488,
      .center = {{0, 0, 3.0 / 8 * 5904 / 488}},
      .tolerance = kFitted,
      .journal = Journal::kPruned}},
    // The side of a cone of radius 5 and height 10, of area pi r sqrt(r^2 + h^2), with its apex at (0, 0, 10).
    {"RevolConeApexOffAxis",
     [](ZOLDocument& document) { return Cone(document, 1e-12); },
     {.size = kConeSide * kPi, .through = {{0, 0, 10}, {5, 0, 0}}}},
    // The same apex 4e-4 from the axis, within the resolution, is on it.
    {"RevolConeApexNearAxis",
     [](ZOLDocument& document) { return Cone(document, 4e-4); },
     {.size = kConeSide * kPi, .through = {{0, 0, 10}, {-5, 0, 0}}, .tolerance = 1e-4}},
    // From the circle of radius 10 on z = 0 to one of radius 0.01 on z = 10: the side of a truncated cone, of area
    // pi (R + r) sqrt((R - r)^2 + h^2).
    {"LoftToSmallCircle",
     [](ZOLDocument& document) {
       const auto base = document.Add(model::Arc{.radius = 10});
       const auto top = document.Add(model::Arc{.center = {0, 0, 10}, .radius = 0.01});
       return document.Add(model::Loft{.sections = {{base}, {top}}});
     },
     {.size = kPi * 10.01 * std::hypot(9.99, 10), .through = {{10, 0, 0}, {0, 0.01, 10}}, .tolerance = kFitted}},
    // A circle of radius from 5 to 0 about the z axis from 0 to 10: the side of the cone above.
    {"SweepCircleRadiusToZero",
     [](ZOLDocument& document) {
       return document.Add(model::Sweep{}, model::SweepCircle{.subType = ZOLSweepCircleSubType::kCenterAndRadius,
                                                              .curves = {Line(document, {0, 0, 0}, {0, 0, 10})},
                                                              .radius = {5, 0, ZOLRKNBasicLawType::kLinear}});
     },
     {.size = kConeSide * kPi, .through = {{0, 0, 10}, {5, 0, 0}}, .tolerance = kFitted}},
    // The zone of the sphere of radius 10 from latitude -30 degrees to 1e-7 degrees short of the pole, where its
    // border is a circle of radius 2e-8: the zone up to the pole, of area 2 pi R^2 (sin 90 - sin -30).
    {"SphereZoneNearPole",
     [](ZOLDocument& document) {
       return document.Add(model::Sphere{.center = PointAt(document, 0, 0, 0),
                                         .radius = 10,
                                         .mode = ZOLSphereMode::kLimited,
                                         .startLatitude = -30,
                                         .endLatitude = 89.9999999,
                                         .startLongitude = 0,
                                         .endLongitude = 360});
     },
     {.size = 300 * kPi, .through = {{0, 0, 10}, {0, -10, 0}}, .journal = Journal::kNone}},
};

}  // namespace
}  // namespace scenes
