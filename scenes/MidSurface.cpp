/*
 * Registers mid-surfaces found from a pair of faces, from an offset and from the solid alone. The
 * first two share a plate and differ in the height of the result, which the expected centre
 * checks.
 */
#include "shape/features/MidSurface.h"

#include "Scene.h"
#include "shape/Reference.h"

namespace scenes {
namespace {

/// A plate of 40 by 20 by 2 with its top chosen.
model::MidSurface OfPlate(ZOLDocument& document, ZOLMidSurfaceMode mode) {
  const auto plate = document.Add(model::Box{{0, 0, 0}, {40, 20, 2}});
  // The point picks the face: it is the middle of the top, at z = 2.
  const auto top = document.Add(model::Reference{plate, kSurfaceDimension, {20, 10, 2}});
  return {.element = plate, .mode = mode, .value = 0, .faces = {top}};
}

const Register kScenes{
    {"MidSurfaceOfFacePair",
     [](ZOLDocument& document) {
       model::MidSurface inputs = OfPlate(document, ZOLMidSurfaceMode::kFacePairs);
       // The partner must be a face of the same plate, hence inputs.element; halfway between z = 0
       // and z = 2 is z = 1.
       inputs.oppositeFaces = {document.Add(model::Reference{inputs.element, kSurfaceDimension, {20, 10, 0}})};
       return document.Add(inputs);
     },
     {.size = 800, .center = {{20, 10, 1}}}},
    {"MidSurfaceByOffset",
     [](ZOLDocument& document) {
       model::MidSurface inputs = OfPlate(document, ZOLMidSurfaceMode::kFacesToOffset);
       // Measured from the top into the plate: 2 - 0.5 = 1.5.
       inputs.offset = 0.5;
       return document.Add(inputs);
     },
     {.size = 800, .center = {{20, 10, 1.5}}}},
    {"MidSurfaceAutomatic",
     [](ZOLDocument& document) {
       // The wall runs from radius 10 to 12, so its middle is a half cylinder of radius 11: area
       // 11 pi * 20, centre at 2 * 11 / pi.
       const auto section = document.Add(model::Polygon{{{10, 0, 0}, {12, 0, 0}, {12, 0, 20}, {10, 0, 20}}});
       return document.Add(model::MidSurface{document.Add(model::Revolved{.profile = section, .angle = 180})});
     },
     {.size = 220 * kPi, .center = {{0, 22 / kPi, 10}}}},
};

}  // namespace
}  // namespace scenes
