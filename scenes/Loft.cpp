/*
 * Registers lofts whose areas and volumes have closed forms, from bare sections to ones steered by
 * tangent supports, guides, a spine, a law or a given end face. Small helpers build the sections,
 * and two scenes start from one frustum and change its inputs before adding it. Two different ways
 * of making a quarter torus share one answer, so they must agree with each other as well as with
 * the formula.
 */
#include "shape/features/Loft.h"

#include "Scene.h"
#include "shape/Context.h"

namespace scenes {
namespace {

model::LoftSection Ring(ZOLDocument& document, double radius, double z) {
  return {document.Add(model::Arc{.center = {0, 0, z}, .radius = radius})};
}

// The corners run counterclockwise from (-half, -half), so squares of different sides pair up
// corner by corner; the final true closes the outline.
model::LoftSection Square(ZOLDocument& document, double side, double z) {
  const double half = side / 2;
  return {
      document.Add(model::Segments{{{-half, -half, z}, {half, -half, z}, {half, half, z}, {-half, half, z}}, true})};
}

model::Feature QuarterArc(ZOLDocument& document, double radius, double z = 0) {
  return document.Add(model::Arc{.center = {0, 0, z}, .radius = radius, .end = 90});
}

/// The two ends of a quarter of the torus with the radii 10 and 2.
model::LoftSection BendStart(ZOLDocument& document) {
  // The third value follows the torus at this end and the fourth points away from the z axis, as
  // in BendEnd, so that both circles are placed alike.
  return {document.Add(model::Arc{{10, 0, 0}, 2, {0, 1, 0}, {1, 0, 0}})};
}
model::LoftSection BendEnd(ZOLDocument& document) {
  return {document.Add(model::Arc{{0, 10, 0}, 2, {-1, 0, 0}, {0, 1, 0}})};
}
// A quarter of 4 pi^2 * 10 * 2. The points are the top of the tube, 10 from the axis, and its
// inner side, 8 from it. It must stay above kScenes, whose initialisation reads it.
const Answer kBend{.size = 20 * kPi * kPi, .through = {{6, 8, 2}, {4.8, 6.4, 0}}, .tolerance = 1e-5};

// The slant is hypot(5, 12) = 13, which gives the side pi * (10 + 5) * 13 = 195 pi.
model::Loft Frustum(ZOLDocument& document) { return {.sections = {Ring(document, 10, 0), Ring(document, 5, 12)}}; }

const Register kScenes{
    {"LoftFrustum",
     [](ZOLDocument& document) { return document.Add(Frustum(document)); },
     {.size = 195 * kPi, .through = {{4.5, 6, 6}}}},
    // The radius is the parabola 15 - 5 s^2 for s from -1 to 1.
    {"LoftThreeCircles",
     [](ZOLDocument& document) {
       return document.Add(model::Loft{
           .sections = {Ring(document, 10, 0), Ring(document, 15, 10), Ring(document, 10, 20)}, .isClosed = true});
     },
     {.dimension = kVolumeDimension, .size = 3600 * kPi, .center = {{0, 0, 10}}}},
    // Cubic ribs that leave at the speed 13: with s = 3 t^2 - 2 t^3, r = 10 - 5 s and z = 13 t - s.
    {"LoftTangent",
     [](ZOLDocument& document) {
       model::Loft loft = Frustum(document);
       // The sections count from 1 but the tangencies from 0. Each support is a cylinder that
       // leads away from the loft, which makes the ribs start and end parallel to z.
       loft.tangencies[0].support = document.Add(model::Prism{loft.sections[1].curve, {0, 0, -5}});
       loft.tangencies[1].support = document.Add(model::Prism{loft.sections[2].curve, {0, 0, 5}});
       loft.isClosed = true;
       // The volume is pi times the integral of r^2 dz: 13 * (100 - 50 + 25 * 13 / 35) = 650 + 845
       // / 7 from 13 t, less 100 - 50 + 25 / 3 = 175 / 3 from s.
       return document.Add(loft);
     },
     {.dimension = kVolumeDimension, .size = (650 + 845.0 / 7 - 175.0 / 3) * kPi, .tolerance = 1e-5}},
    {"LoftTwoGuides",
     [](ZOLDocument& document) {
       // The guides join the ends of the two upright lines, at z = 0 and z = 5, so the surface is
       // a quarter cylinder of area 5 pi * 5.
       return document.Add(
           model::Loft{.sections = {{Line(document, {10, 0, 0}, {10, 0, 5})}, {Line(document, {0, 10, 0}, {0, 10, 5})}},
                       .guides = {{QuarterArc(document, 10)}, {QuarterArc(document, 10, 5)}}});
     },
     {.size = 25 * kPi, .through = {{6, 8, 2}, {8, 6, 4}}, .tolerance = 1e-5}},
    {"LoftOneSection",
     [](ZOLDocument& document) {
       // The guide has radius 12 because it must start on the section, at its outermost point (12,
       // 0, 0).
       return document.Add(model::Loft{.sections = {BendStart(document)}, .guides = {{QuarterArc(document, 12)}}});
     },
     kBend},
    {"LoftSpine",
     [](ZOLDocument& document) {
       return document.Add(
           model::Loft{.sections = {BendStart(document), BendEnd(document)}, .spine = QuarterArc(document, 10)});
     },
     kBend},
    {"LoftAreaLaw",
     [](ZOLDocument& document) {
       // The law acts as the radius: 5 at both ends, as in the sections, and 7 halfway. Squaring
       // it and integrating over t gives 25 + 80 / 6 + 64 / 30.
       return document.Add(model::Loft{.sections = {Ring(document, 5, 0), Ring(document, 5, 20)},
                                       .isClosed = true,
                                       .law = document.Add(model::Law{[](double t) { return 5 + 8 * t * (1 - t); }}),
                                       .lawTolerance = 0.1});
     },
     {.dimension = kVolumeDimension, .size = 20 * kPi * (25 + 80.0 / 6 + 64.0 / 30)}},
    {"LoftPocket",
     [](ZOLDocument& document) {
       // The expected size is that of the tapered tool, 10 / 3 * (100 + 40 + 16) = 520, not of
       // what is left of the block.
       return document.Add(model::Loft{.sections = {Square(document, 10, 0), Square(document, 4, 10)},
                                       .operation = ZOLLoftBoolean::kRemove},
                           model::ShapeFeature{document.Add("Block", model::Box{{-20, -20, 0}, {20, 20, 10}})});
     },
     {.dimension = kVolumeDimension, .size = 520}},
    {"LoftOnEndFace",
     [](ZOLDocument& document) {
       model::Loft loft = Frustum(document);
       // The face is built on the first section's own curve, so its border fits the loft. The
       // volume is pi * 12 / 3 * (100 + 50 + 25) = 700 pi.
       loft.endFaces[0].face = document.Add("Base", model::Face{loft.sections[1].curve});
       loft.isClosed = true;
       return document.Add(loft);
     },
     {.dimension = kVolumeDimension, .size = 700 * kPi}},
};

}  // namespace
}  // namespace scenes
