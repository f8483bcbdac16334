#include "shape/features/SweepCircle.h"

#include "Scene.h"

namespace scenes {
namespace {

using enum ZOLSweepCircleSubType;

model::Feature Upright(ZOLDocument& document, double x, double y) { return Line(document, {x, y, 0}, {x, y, 100}); }
model::Feature PlaneY(ZOLDocument& document) { return document.Add(model::Plane{.normal = {0, 1, 0}}); }

/// Of radius 5, along a quarter circle of radius 50.
auto Elbow(bool isSolid) {
  return [=](ZOLDocument& document) {
    // The centre curve is 25 pi long, so the pipe has 10 pi * 25 pi of surface and the solid 25 pi
    // * 25 pi of volume.
    const auto center = document.Add(model::Arc{.radius = 50, .end = 90});
    return document.Add(model::Sweep{}, model::SweepCircle{kCenterAndRadius, {center}, {}, {5}, {}, isSolid});
  };
}

/// From the line (0, 10), between the heights given, to a strip of the plane y = 0 between x = -30 and 30 and up to
/// z = 100.
auto OntoStrip(ZOLSweepTrimOption trim, double low = 0, double high = 100) {
  return [=](ZOLDocument& document) {
    // This order of corners gives the strip a normal along +y, towards the guide.
    const auto strip = document.Add(model::Polygon{{{30, 0, 0}, {-30, 0, 0}, {-30, 0, 100}, {30, 0, 100}}});
    // A circle of radius 10 through (0, 10) that touches y = 0 does so at x = -10 or x = 10; the
    // answers take x = 10. The quarter arc is 5 pi long, and trimming keeps the strip from x = 10
    // to 30, another 2000.
    return document.Add(model::Sweep{}, model::SweepCircle{.subType = kGuideAndTangency,
                                                           .curves = {Line(document, {0, 10, low}, {0, 10, high})},
                                                           .support = strip,
                                                           .radius = {10},
                                                           .trim = trim});
  };
}

// Stands before kScenes, which uses it while being initialised, in the order of the file.
const double kDiagonal = std::sqrt(0.5);

const Register kScenes{
    {"SweepCirclePipe", Elbow(false), {.size = 250 * kPi * kPi, .through = {{55 * kDiagonal, 55 * kDiagonal}}}},
    {"SweepCircleSolid", Elbow(true), {.dimension = kVolumeDimension, .size = 625 * kPi * kPi}},
    {"SweepCircleThreeGuides",
     [](ZOLDocument& document) {
       // The three lines set a half circle of radius 10, whose centre of gravity is 2 * 10 / pi
       // from the diameter.
       return document.Add(model::Sweep{},
                           model::SweepCircle{.curves = {Upright(document, 10, 0), Upright(document, 0, 10),
                                                         Upright(document, -10, 0)}});
     },
     {.size = 1000 * kPi, .center = {{0, 20 / kPi, 50}}}},
    {"SweepCircleTwoGuidesAndRadius",
     [](ZOLDocument& document) {
       // The circle's centre is 8 off the chord of 12. The short arc is expected, with its lowest
       // point at y = 8 - 10 = -2 and half its angle asin(6 / 10).
       const model::Features guides{Upright(document, -6, 0), Upright(document, 6, 0)};
       return document.Add(model::Sweep{}, model::SweepCircle{kTwoGuidesAndRadius, guides, {}, {10}});
     },
     {.size = 2000 * std::asin(0.6), .through = {{0, -2, 50}}}},
    {"SweepCircleCenterAndAngles",
     [](ZOLDocument& document) {
       // The support gives the radius, 10, and the direction of angle 0. From 120 to 30 degrees is
       // a quarter turn, 5 pi.
       return document.Add(model::Sweep{}, model::SweepCircle{.subType = kCenterAndAngles,
                                                              .curves = {Upright(document, 0, 0)},
                                                              .support = Upright(document, 10, 0),
                                                              .angles = {{{120}, {30}}}});
     },
     {.size = 500 * kPi, .through = {{0, 10, 50}, {8, 6, 0}}}},
    {"SweepCircleTwoGuidesAndTangency",
     [](ZOLDocument& document) {
       // The first guide lies in the plane, so the arc touches it there: centre (0, 10), radius
       // 10, a quarter turn to (10, 10).
       const model::Features guides{Upright(document, 0, 0), Upright(document, 10, 10)};
       return document.Add(model::Sweep{}, model::SweepCircle{kTwoGuidesAndTangency, guides, PlaneY(document)});
     },
     {.size = 500 * kPi, .through = {{6, 2, 50}}}},
    {"SweepCircleLimitCurve",
     [](ZOLDocument& document) {
       // The arc leaves the tube along its tangent at (10, 0), with its centre outside at (15, 0),
       // and turns a quarter to (15, -5).
       return document.Add(model::Sweep{}, model::SweepCircle{.subType = kLimitCurveAndTangency,
                                                              .curves = {Upright(document, 10, 0)},
                                                              .support = Tube(document, 10, 100, -45, 45),
                                                              .radius = {5},
                                                              .angles = {{{0}, {90}}}});
     },
     {.size = 250 * kPi, .through = {{10, 0, 50}, {15, -5, 50}}}},
    {"SweepCircleOntoSkin", OntoStrip(ZOLSweepTrimOption::kNoTrim), {.size = 500 * kPi, .through = {{10, 0, 50}}}},
    {"SweepCircleOntoTrimmedSkin",
     OntoStrip(ZOLSweepTrimOption::kTrim),
     {.size = 500 * kPi + 2000, .through = {{4, 2, 50}, {30, 0, 50}}}},
    // The skin is cut along the whole line of contact x = 10, prolonged beyond the sweep's ends to its borders, and
    // keeps the side that carries on from the sweep, 20 x 100, whatever length of it the sweep covers: what the trim
    // takes away is the side that the sweep leaves, not only what it covers.
    {"SweepCircleShortOntoTrimmedSkin",
     OntoStrip(ZOLSweepTrimOption::kTrim, 20, 80),
     {.size = 300 * kPi + 2000, .through = {{4, 2, 50}, {20, 0, 10}, {20, 0, 90}}}},
    {"SweepCircleRelimited",
     [](ZOLDocument& document) {
       // The relimiting points lie on the spine, which is apart from the centre curve. They cut
       // the sweep to z from 20 to 70: 10 pi * 50.
       const model::Sweep between{.spine = Upright(document, 30, 0),
                                  .relimiters = {{{PointAt(document, 30, 0, 20)}, {PointAt(document, 30, 0, 70)}}}};
       return document.Add(between, model::SweepCircle{kCenterAndRadius, {Upright(document, 0, 0)}, {}, {5}});
     },
     {.size = 500 * kPi, .center = {{0, 0, 45}}}},
    {"SweepCircleTwistLeftOut",
     [](ZOLDocument& document) {
       // The bend's radius of 5 is less than the pipe's 10, so the pipe would fold over itself
       // there. What remains is the two straight pipes, each 20 pi * 50.
       const auto bend = document.Add(model::Arc{.radius = 5, .end = 90});
       const auto center =
           document.Add(model::Chain{{Line(document, {5, -50}, {5, 0}), bend, Line(document, {0, 5}, {-50, 5})}});
       return document.Add(model::Sweep{.twistedAreaMode = ZOLTwistedAreaMode::kStandard},
                           model::SweepCircle{kCenterAndRadius, {center}, {}, {10}});
     },
     {.domains = 2, .size = 2000 * kPi}},
};

}  // namespace
}  // namespace scenes
