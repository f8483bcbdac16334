/*
 * Lists scenes that span a surface between two parallel lines of length 10. Since nothing changes
 * along x, each expected area is 10 times the length of the section in the yz plane.
 */
#include "shape/features/Blend.h"

#include "Scene.h"

namespace scenes {
namespace {

model::Feature AlongX(ZOLDocument& document, double y, double z = 0) { return Line(document, {0, y, z}, {10, y, z}); }

/// Of the cubic from (0, 0) to (3, 4) that leaves and arrives along the first axis at the speed 5.
double LengthOfStep() {
  // Midpoint rule over the speed of the cubic. Its derivative is (5 - 12t(1 - t), 24t(1 - t)),
  // which integrates to the step (3, 4).
  constexpr int kSteps = 2000;
  double length = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double t = (i + 0.5) / kSteps;
    length += std::hypot(5 - 12 * t * (1 - t), 24 * t * (1 - t)) / kSteps;
  }
  return length;
}

const Register kScenes{
    {"BlendRuled",
     [](ZOLDocument& document) {
       // The section is the straight step (3, 4) of length 5, hence the area of 50.
       return document.Add(model::Blend{{AlongX(document, 0)}, {AlongX(document, 3, 4)}});
     },
     {.size = 50, .center = {{5, 1.5, 2}}}},
    {"BlendTangent",
     [](ZOLDocument& document) {
       // The supports are level, at z = 0 and z = 4, so the section leaves and arrives along y. At
       // t = 1/4 the cubic gives y = 0.9375 and z = 0.625, the second point of the answer.
       model::Blend blend{{.curve = AlongX(document, 0), .support = Rectangle(document, 0, -10, 10, 0)},
                          {.curve = AlongX(document, 3, 4), .support = Rectangle(document, 0, 3, 10, 13, 4)}};
       blend.first.continuity = blend.second.continuity = ZOLBlendContinuity::kTangency;
       return document.Add(blend);
     },
     {.size = 10 * LengthOfStep(), .through = {{5, 1.5, 2}, {2, 0.9375, 0.625}}}},
    {"BlendTrimmed",
     [](ZOLDocument& document) {
       // All lies in z = 0. The supports overshoot the curves by 2 each, and trimming cuts those
       // strips off: what remains runs from y = -10 to 20 without overlap, 30 * 10 = 300.
       model::Blend blend{{.curve = AlongX(document, 0),
                           .support = Rectangle(document, 0, -10, 10, 2),
                           .supportOrientation = kNegative},
                          {.curve = AlongX(document, 6), .support = Rectangle(document, 0, 4, 10, 20)}};
       blend.first.trimMode = blend.second.trimMode = ZOLBlendTrimMode::kTrim;
       return document.Add(blend);
     },
     {.size = 300, .center = {{5, 5, 0}}}},
};

}  // namespace
}  // namespace scenes
