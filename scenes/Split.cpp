/*
 * Registers scenes that cut wires, surfaces and volumes and keep one side. A cutter with -1 keeps
 * the opposite side from the default, and a scene can name a face to keep instead. Rod, Block and
 * Level add a fresh feature at each call.
 */
#include "shape/features/Split.h"

#include "Scene.h"
#include "shape/Reference.h"

namespace scenes {
namespace {

model::Feature Rod(ZOLDocument& document) { return document.Add("Rod", model::Segment{{0, 0}, {100, 0}}); }
model::Feature Block(ZOLDocument& document) { return document.Add("Block", model::Box{{0, 0, 0}, {10, 20, 30}}); }
model::Feature Level(ZOLDocument& document, double z) { return document.Add(model::Plane{{0, 0, z}}); }

const Register kScenes{
    {"SplitWire",
     [](ZOLDocument& document) {
       return document.Add(model::Split{Rod(document), {{PointAt(document, 30, 0)}}});
     },
     {.dimension = kCurveDimension, .size = 30, .start = {{0, 0}}}},
    {"SplitWireOnSupport",
     [](ZOLDocument& document) {
       // Only the last cutter counts, and what lies to its right is kept.
       return document.Add(
           model::Split{.element = Rod(document),
                        .cutters = {{Line(document, {30, -5}, {30, 5})}, {Line(document, {80, -5}, {80, 5})}},
                        .support = Level(document, 0)});
     },
     {.dimension = kCurveDimension, .size = 20, .start = {{80, 0}}}},
    {"SplitClosedWire",
     [](ZOLDocument& document) {
       // The two cuts together remove the quarter between the points and leave 270 degrees, from
       // (-10, 0) through the bottom to (0, 10): 15 pi.
       return document.Add(model::Split{document.Add(model::Arc{.radius = 10}),
                                        {{PointAt(document, 0, 10)}, {PointAt(document, -10, 0), -1}}});
     },
     {.dimension = kCurveDimension, .size = 15 * kPi, .start = {{-10, 0}}, .end = {{0, 10}}}},
    {"SplitSurface",
     [](ZOLDocument& document) {
       // The cut is z = 15 + x / 2, and the side its normal points to is kept. Round the tube its
       // height averages 15, so 25 of the 40 remain: 20 pi * 25 = 500 pi.
       return document.Add(
           model::Split{Tube(document, 10, 40), {{document.Add(model::Plane{{0, 0, 15}, {-1, 0, 2}})}}});
     },
     {.size = 500 * kPi, .through = {{-10, 0, 10}, {10, 0, 40}}}},
    {"SplitSurfaceByShortCurve",
     [](ZOLDocument& document) {
       // The line stops 2 short of either border, yet the cut is expected to run right across and
       // to keep what lies left of x = 4.
       return document.Add(model::Split{Rectangle(document, 0, 0, 10, 10), {{Line(document, {4, 2}, {4, 8})}}});
     },
     {.size = 40, .center = {{2, 5}}}},
    {"SplitUnboundedPlane",
     [](ZOLDocument& document) {
       // The circle alone bounds the result, as its inside is kept.
       return document.Add(model::Split{Level(document, 0), {{document.Add(model::Arc{.radius = 10})}}});
     },
     {.size = 100 * kPi}},
    {"SplitHoledPlate",
     [](ZOLDocument& document) {
       // Four holes are cut one after the other, each far from the others, then the plate is cut between the second
       // and the third, keeping the side of the last two, which lie evenly about its middle.
       std::vector<model::SplitCutter> cutters;
       for (const double x : {10, 30, 60, 90}) {
         // With -1 the plate outside the circle stays and the disc goes.
         cutters.push_back({document.Add(model::Arc{.center = {x, 10, 0}, .radius = 3}), -1});
       }
       // The line runs past both borders, and -1 keeps the side x > 50. That half is 1000, less
       // two holes of 9 pi.
       cutters.push_back({Line(document, {50, -5}, {50, 25}), -1});
       return document.Add(model::Split{Rectangle(document, 0, 0, 100, 20), std::move(cutters)});
     },
     {.size = 1000 - 18 * kPi, .center = {{75, 10, 0}}}},
    {"SplitVolume",
     [](ZOLDocument& document) {
       // The part above z = 12 stays: 10 * 20 * 18 = 3600.
       return document.Add(
           model::Split{.element = Block(document), .cutters = {{Level(document, 12)}}, .staysVolume = true});
     },
     {.dimension = kVolumeDimension, .size = 3600, .center = {{5, 10, 21}}}},
    {"SplitVolumeByFaceToKeep",
     [](ZOLDocument& document) {
       // Held in a variable because the element and the reference must share one box; calling
       // Block twice would make two. Naming the bottom face keeps the lower part, where the
       // previous scene kept the upper one: 10 * 20 * 12 = 2400.
       const auto block = Block(document);
       return document.Add(model::Split{.element = block,
                                        .cutters = {{Level(document, 12)}},
                                        .keep = {document.Add(model::Reference{block, kSurfaceDimension, {5, 10, 0}})},
                                        .staysVolume = true});
     },
     {.dimension = kVolumeDimension, .size = 2400, .center = {{5, 10, 6}}}},
};

}  // namespace
}  // namespace scenes
