/*
 * Registers scenes of spines, curves that cross given planes at right angles or run midway between
 * guides.
 */
#include "shape/features/Spine.h"

#include "Scene.h"

namespace scenes {
namespace {

model::Feature Ring(ZOLDocument& document, const ZOLMathPoint& center, const ZOLMathVector& normal) {
  return document.Add(model::Arc{.center = center, .radius = 5, .normal = normal, .reference = {0, 0, 1}});
}

const Register kScenes{
    {"SpineThroughPlanes",
     [](ZOLDocument& d) {
       // Both planes hold the z axis, so the spine is a circle about it through the start point: a
       // quarter turn of radius 50, 25 pi.
       return d.Add(model::Spine{.sections = {d.Add(model::Plane{{}, {0, 1, 0}}), d.Add(model::Plane{{}, {1, 0, 0}})},
                                 .startPoint = PointAt(d, 50, 0)});
     },
     {.dimension = kCurveDimension, .size = 25 * kPi, .start = {{50, 0}}, .end = {{0, 50}}, .journal = Journal::kNone}},
    // 30 straight on, then a third of a turn, although the last plane is first met after a sixth the other way.
    {"SpineThroughCurves",
     [](ZOLDocument& d) {
       const double root = std::sqrt(3);
       // The rings count through their planes: the second is centred at (40, 0), yet the spine
       // crosses its plane at (50, 0). The second and third planes meet in the z axis, which is
       // the centre of the turn.
       return d.Add(model::Spine{.sections = {Ring(d, {50, -30}, {0, -1, 0}), Ring(d, {40, 0}, {0, 1, 0}),
                                              Ring(d, {-20, 20 * root}, {root, 1, 0})}});
     },
     {.dimension = kCurveDimension,
      .size = 30 + 100 * kPi / 3,
      .through = {{50, 0}, {0, 50}},
      .start = {{50, -30}},
      .journal = Journal::kNone}},
    {"SpineOfGuides",
     [](ZOLDocument& d) {
       // The second guide runs the other way round, from +y to +x. The spine starts at the first
       // one's start and lies halfway between them, at radius 50 and z = 5.
       return d.Add(model::Spine{.guides = {d.Add(model::Arc{.radius = 40, .end = 90}),
                                            d.Add(model::Arc{{0, 0, 10}, 60, {0, 0, -1}, {0, 1, 0}, 0, 90})}});
     },
     {.dimension = kCurveDimension, .size = 25 * kPi, .start = {{50, 0, 5}}, .journal = Journal::kNone}},
};

}  // namespace
}  // namespace scenes
