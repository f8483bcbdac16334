/*
 * Registers scenes that sweep a conic section along two to five upright guides. The fewer the
 * guides, the more the tangent planes and the parameter have to settle.
 */
#include "shape/features/SweepConic.h"

#include "Scene.h"

namespace scenes {
namespace {

/// Along upright lines through the points, tangent to the planes x = `right` and y = 10.
auto Through(const model::Points& points, double right, std::optional<double> parameter = {}) {
  // The points are copied into the function, since the caller's list is gone when it runs.
  return [=](ZOLDocument& document) {
    model::SweepConic conic{.first = {document.Add(model::Plane{{right, 0, 0}, {1, 0, 0}}), {0}},
                            .last = {document.Add(model::Plane{{0, 10, 0}, {0, 1, 0}}), {0}}};
    if (parameter) conic.parameter = {*parameter};
    for (const ZOLMathPoint& point : points) conic.guides.Append(Line(document, point, {point.x, point.y, 100}));
    return document.Add(model::Sweep{}, conic);
  };
}

/// Of the ellipse with the half axes 20 and 10.
const double kQuarterArea = 100 * 20 * std::comp_ellint_2(std::sqrt(0.75));

// The parameter is the arc's height over that of the tangents' corner, both from the middle of the
// chord: for the circle (7.071 - 5) / (10 - 5) = sqrt(2) - 1. The points of the other scenes lie
// on one ellipse: for (16, 6), 256 / 400 + 36 / 100 = 1.
const Register kScenes{
    {"SweepConicTwoGuides",
     Through({{10, 0}, {0, 10}}, 10, std::sqrt(2) - 1),
     {.size = 500 * kPi, .through = {{6, 8, 50}}}},
    {"SweepConicThreeGuides",
     Through({{20, 0}, {16, 6}, {0, 10}}, 20),
     {.size = kQuarterArea, .through = {{12, 8, 50}}}},
    {"SweepConicFourGuides", Through({{20, 0}, {16, 6}, {12, 8}, {0, 10}}, 20), {.size = kQuarterArea}},
    {"SweepConicFiveGuides",
     Through({{20, 0}, {16, 6}, {0, 10}, {-16, 6}, {-20, 0}}, 20),
     {.size = 2 * kQuarterArea, .through = {{-12, 8, 50}}}},
};

}  // namespace
}  // namespace scenes
