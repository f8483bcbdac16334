/*
 * Registers sweeps of a profile along a guide, with answers worked out by hand. A scene's lambda
 * writes the inputs and then the sweep into the document it is given, and the last braces hold the
 * size and points that the result must show. Where no dimension is given, the size is an area.
 */
#include "shape/features/SweepUnspec.h"

#include "Scene.h"
#include "shape/AxisSystem.h"
#include "shape/Context.h"
#include "shape/features/PositionTransfo.h"

namespace scenes {
namespace {

// Runs from (50, 0) to (0, 50) and is 25 pi long.
model::Feature Quarter(ZOLDocument& document) { return document.Add(model::Arc{.radius = 50, .end = 90}); }
model::Feature Upright(ZOLDocument& document) { return Line(document, {}, {0, 0, 100}); }

const Register kScenes{
    {"SweepUnspecOneGuide",
     [](ZOLDocument& d) {
       // The profile straddles the guide's start at (50, 0), so it sweeps a quarter ring: (55^2 -
       // 45^2) pi / 4 = 250 pi. The point (33, 44) lies on the outer rim, as its distance from the
       // origin is 55.
       return d.Add(model::Sweep{}, model::SweepUnspec{.profile = Line(d, {45, 0}, {55, 0}), .guide = Quarter(d)});
     },
     {.size = 250 * kPi, .through = {{0, 45}, {33, 44}}}},
    {"SweepUnspecSolid",
     [](ZOLDocument& d) {
       // The square stands upright with its middle on the guide's start, so the volume is its area
       // times the guide's length: 100 * 25 pi.
       const auto square = d.Add(model::Segments{{{45, 0, -5}, {55, 0, -5}, {55, 0, 5}, {45, 0, 5}}, true});
       return d.Add(model::Sweep{}, model::SweepUnspec{.profile = square, .guide = Quarter(d), .isSolid = true});
     },
     {.dimension = kVolumeDimension, .size = 2500 * kPi}},
    // A helicoid: the integral of sqrt(100^2 + (pi r / 2)^2) over r from 0 to 10.
    {"SweepUnspecTurned",
     [](ZOLDocument& d) {
       // The angle grows from 0 to 90 along the guide, which takes the profile's outer end from
       // (10, 0, 0) to (0, 10, 100).
       return d.Add(model::Sweep{}, model::SweepUnspec{.profile = Line(d, {}, {10, 0}),
                                                       .guide = Upright(d),
                                                       .referenceSurface = d.Add(model::Plane{{}, {0, 1, 0}}),
                                                       .angle = {0, 90, ZOLRKNBasicLawType::kLinear}});
     },
     {.size = 1004.097, .through = {{10, 0, 0}, {0, 10, 100}}}},
    {"SweepUnspecTwoGuides",
     [](ZOLDocument& d) {
       // The guides start at the two ends of the half circle, (0, 0) and (20, 0). At the top they
       // are 40 apart instead of 20, so the section has doubled and its crest has moved from (10,
       // 10, 0) to (20, 20, 100).
       return d.Add(model::Sweep{},
                    model::SweepUnspec{.subType = ZOLSweepUnspecSubType::kTwoGuides,
                                       .profile = d.Add(model::Arc{.center = {10, 0}, .radius = 10, .end = 180}),
                                       .guide = Upright(d),
                                       .secondGuide = Line(d, {20, 0}, {40, 0, 100})});
     },
     {.size = 4747.478, .through = {{10, 10, 0}, {20, 20, 100}}}},
    // The guide lies within the lay-down tolerance of the tube, 5 above the origin, and the direction keeps the
    // sections level: a quarter ring at that height.
    {"SweepUnspecAlongDirection",
     [](ZOLDocument& d) {
       // The guide's radius is 0.05 more than the tube's, which the tolerance of 0.1 passed below
       // allows.
       const model::SweepUnspec inputs{.profile = Line(d, {45, 0, 5}, {55, 0, 5}),
                                       .guide = d.Add(model::Arc{.center = {0, 0, 5}, .radius = 50.05, .end = 90}),
                                       .referenceKind = ZOLSweepReferenceKind::kDirection,
                                       .referenceSurface = Tube(d, 50, 9, -30, 120),
                                       .referenceDirection = d.Add(model::Direction{{0, 0, 1}})};
       return d.Add(model::Sweep{}, inputs, model::LayDownTolerance{0.1});
     },
     {.size = 250 * kPi, .through = {{0, 55, 5}, {45, 0, 5}, {25 * std::sqrt(2), 25 * std::sqrt(2), 5}}}},
    {"SweepUnspecPositioned",
     [](ZOLDocument& d) {
       const auto circle = d.Add(model::Arc{.radius = 5});
       // Its first two axes are z and x, so its third is +y, the tangent of the guide at (50, 0).
       const auto start = d.Add(model::AxisSystem{{50, 0}, {0, 0, 1}, {1, 0, 0}});
       const auto placed =
           d.Add(model::PositionTransfo{circle, ZOLPositionMode::kAxisToAxis, d.Add(model::AxisSystem{}), start});
       // The area is the circle's length times the guide's: 10 pi * 25 pi.
       return d.Add(model::Sweep{},
                    model::SweepUnspec{.profile = circle, .positionedProfile = placed, .guide = Quarter(d)});
     },
     {.size = 250 * kPi * kPi, .through = {{0, 50, 5}}}},
};

}  // namespace
}  // namespace scenes
