/*
 * Changes the top face of a block and checks the solid that results. The face is moved, turned,
 * thickened or replaced while the walls stretch or shrink to meet it. The top measures 200, so a
 * level change of height h must change the volume of 6000 by 200 h and the centre's height by h /
 * 2.
 */
#include "shape/features/TweakFace.h"

#include "Scene.h"
#include "shape/AxisSystem.h"
#include "shape/Reference.h"

namespace scenes {
namespace {

/// The top of a block of 10 by 20 by 30.
model::Features Top(ZOLDocument& document) {
  const auto block = document.Add(model::Box{{0, 0, 0}, {10, 20, 30}});
  // The face is picked by a point in its middle, away from the edges that it shares with the
  // walls.
  return {document.Add(model::Reference{block, kSurfaceDimension, {5, 10, 30}})};
}

const Register kScenes{
    {"TweakFaceTranslated",
     [](ZOLDocument& document) {
       return document.Add(model::TweakFace{
           .faces = Top(document), .direction = document.Add(model::Direction{{0, 0, 1}}), .distance = 5});
     },
     {.dimension = kVolumeDimension, .size = 7000, .center = {{5, 10, 17.5}}}},
    {"TweakFaceRotated",
     [](ZOLDocument& document) {
       // The hinge is the edge at y = 0. The far wall stays at y = 20, so the face rises there by
       // 20 tan 30 = 20 / sqrt(3), and the wedge added is 10 * 20 * 20 / sqrt(3) / 2.
       return document.Add(model::TweakFace{.faces = Top(document),
                                            .transformation = ZOLTweakTransformation::kRotation,
                                            .axis = Line(document, {0, 0, 30}, {10, 0, 30}),
                                            .angle = 30});
     },
     {.dimension = kVolumeDimension, .size = 6000 + 2000 / std::sqrt(3), .through = {{5, 20, 30 + 20 / std::sqrt(3)}}}},
    {"TweakFaceAxisToAxis",
     [](ZOLDocument& document) {
       // The systems differ by 5 along z alone, so this must give the same solid as the
       // translation.
       return document.Add(model::TweakFace{.faces = Top(document),
                                            .transformation = ZOLTweakTransformation::kAxisToAxis,
                                            .firstAxisSystem = document.Add(model::AxisSystem{{1, 2, 3}}),
                                            .secondAxisSystem = document.Add(model::AxisSystem{{1, 2, 8}})});
     },
     {.dimension = kVolumeDimension, .size = 7000, .center = {{5, 10, 17.5}}}},
    {"TweakFaceThickened",
     [](ZOLDocument& document) {
       return document.Add(model::TweakFace{.faces = Top(document), .mode = ZOLTweakMode::kThickness, .thickness = 2});
     },
     {.dimension = kVolumeDimension, .size = 6400, .center = {{5, 10, 16}}}},
    {"TweakFaceReplaced",
     [](ZOLDocument& document) {
       // The plane faces down, against the outward normal of the top, and the block must still
       // keep the part below it: 200 * 24.
       return document.Add(model::TweakFace{.faces = Top(document),
                                            .mode = ZOLTweakMode::kReplace,
                                            .replacing = document.Add(model::Plane{{0, 0, 24}, {0, 0, -1}})});
     },
     {.dimension = kVolumeDimension, .size = 4800, .center = {{5, 10, 12}}}},
};

}  // namespace
}  // namespace scenes
