/*
 * Registers scenes that project points, lines and circles onto curved and flat supports.
 * Constructing kScenes at program start only stores them; a model is built when its function is
 * called with a document.
 */
#include "shape/features/Project.h"

#include "Scene.h"

namespace scenes {
namespace {

// Along z the circle of radius 6 meets the ball of radius 10 at z = ±sqrt(100 - 36) = ±8. Each
// image is 12 pi long, so keeping both gives 24 pi in two domains, and the nearest is the one at z
// = 8.
model::Feature CircleOverBall(ZOLDocument& document, ZOLProjectSolutionMode solutions) {
  return document.Add(model::Project{.element = document.Add(model::Arc{{0, 0, 30}, 6}),
                                     .support = document.Add(model::Ball{.radius = 10}),
                                     .normal = false,
                                     .direction = document.Add(model::Direction{{0, 0, 1}}),
                                     .solutions = solutions});
}

const Register kScenes{
    {"ProjectNormalOnCylinder",
     [](ZOLDocument& document) {
       // Points move straight towards the axis, so the ends land 45 degrees either side of +y: a
       // quarter turn of radius 10, 5 pi.
       return document.Add(model::Project{Line(document, {-20, 20, 5}, {20, 20, 5}), Tube(document, 10, 20)});
     },
     {.dimension = kCurveDimension,
      .size = 5 * kPi,
      .through = {{0, 10, 5}},
      .start = {{-std::sqrt(50), std::sqrt(50), 5}}}},
    {"ProjectAlongDirectionAll",
     [](ZOLDocument& document) { return CircleOverBall(document, ZOLProjectSolutionMode::kAll); },
     {.dimension = kCurveDimension, .domains = 2, .size = 24 * kPi, .through = {{0, 6, 8}, {0, 6, -8}}}},
    {"ProjectAlongDirectionNearest",
     [](ZOLDocument& document) { return CircleOverBall(document, ZOLProjectSolutionMode::kNearest); },
     {.dimension = kCurveDimension, .size = 12 * kPi, .center = {{0, 0, 8}}}},
    {"ProjectPointOnNearestFace",
     [](ZOLDocument& document) {
       // The face x = 10 is 3 away; the next nearest, x = 0, is 7 away.
       return document.Add(
           model::Project{PointAt(document, 7, 8, 9), document.Add(model::Box{{0, 0, 0}, {10, 20, 30}})});
     },
     {.dimension = kPointDimension, .size = 1, .center = {{10, 8, 9}}}},
    // Onto a cap of a ball, 60 degrees round its pole, and on to its border both ways: one way goes over the pole.
    {"ProjectExtrapolatedOverAPole",
     [](ZOLDocument& document) {
       // The normal along -y makes the angles climb from +x towards +z: from the border at z = 5
       // to the pole.
       const auto meridian = document.Add(model::Arc{.radius = 10, .normal = {0, -1, 0}, .start = 30, .end = 90});
       // The extended image spans 120 degrees, 10 * 2 pi / 3, and starts at negative y because the
       // line runs towards +y.
       return document.Add(model::Project{.element = Line(document, {0, 1, 20}, {0, 3, 20}),
                                          .support = document.Add(model::Revolved{.profile = meridian}),
                                          .extrapolation = ZOLProjectExtrapolation::kTangency});
     },
     {.dimension = kCurveDimension,
      .size = 20 * kPi / 3,
      .start = {{0, -std::sqrt(75), 5}},
      .end = {{0, std::sqrt(75), 5}}}},
    {"ProjectExtrapolated",
     [](ZOLDocument& document) {
       return document.Add(model::Project{.element = Line(document, {-2, 0, 5}, {2, 0, 5}),
                                          .support = Rectangle(document, -10, -10, 10, 10),
                                          .extrapolation = ZOLProjectExtrapolation::kTangency});
     },
     {.dimension = kCurveDimension, .size = 20, .start = {{-10, 0}}, .end = {{10, 0}}}},
};

}  // namespace
}  // namespace scenes
