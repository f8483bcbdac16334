#include "shape/features/ToolPath.h"

#include "Scene.h"
#include "shape/Sketch.h"

namespace scenes {
namespace {

/// A tool that stands at the origin along +z, and goes to each of the offsets in turn.
auto Along(const std::vector<ZOLMathVector>& offsets, bool isBall = false) {
  return [=](ZOLDocument& document) {
    const model::Features outline =
        isBall ? model::Features{document.Add(model::Arc{.radius = 5, .start = -90, .end = 90}),
                                 Line(document, {0, 5}, {0, -5})}
               : model::Features{document.Add(model::Segments{{{0, 0}, {5, 0}, {5, 10}, {0, 10}}, true})};
    ZOLBodyMotion motion{{}};
    for (const ZOLMathVector& offset : offsets) motion.emplace_back(offset);
    return document.Add(model::ToolPath{.profile = document.Add(model::Sketch{outline}),
                                        .motion = document.Add(model::BodyMotion{motion}),
                                        .origin = PointAt(document, 0, 0),
                                        .direction = document.Add(model::Direction{{0, 0, 1}})});
  };
}

const Register kScenes{
    {"ToolPathAcrossAxis",
     Along({{40, 0, 0}}),
     {.dimension = kVolumeDimension, .size = 4000 + 250 * kPi, .center = {{20, 0, 5}}}},
    {"ToolPathAlongAxis",
     Along({{0, 0, -20}}, /*isBall=*/true),
     {.dimension = kVolumeDimension, .size = 500 * kPi + 500 * kPi / 3, .center = {{0, 0, -10}}}},
    // Two legs of 40 and 30: they overlap in a square of 5 and share three quarters of a disc at the corner.
    {"ToolPathRoundACorner",
     Along({{40, 0, 0}, {40, 30, 0}}),
     {.dimension = kVolumeDimension, .size = 10 * (700 - 25 + 1.25 * 25 * kPi)}},
};

}  // namespace
}  // namespace scenes
