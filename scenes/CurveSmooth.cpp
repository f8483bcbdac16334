/*
 * Registers two scenes that smooth a polyline with a slight corner. Each pairs a builder, which
 * adds the input curve and then the smoothing to a document, with the length, points and tolerance
 * expected of the result.
 */
#include "shape/features/CurveSmooth.h"

#include "Scene.h"
#include "shape/Context.h"
#include "shape/Reference.h"

namespace scenes {
namespace {

// It lies 10 from (10, 0, 0), turned 5 degrees off x, so both legs at the slight corner are 10
// long.
const ZOLMathPoint kBentEnd{10 + 10 * std::cos(5 * ZOLDegreeToRadian), 10 * std::sin(5 * ZOLDegreeToRadian), 0};

// Rounding a slight corner within 0.01 shortens a curve by far less than the tolerance of a fit.
const Register kScenes{
    {"CurveSmoothKink",
     [](ZOLDocument& document) {
       return document.Add(model::CurveSmooth{.curve = document.Add(model::Segments{{{0, 0, 0}, {10, 0, 0}, kBentEnd}}),
                                              .mode = ZOLCurveSmoothMode::kTangent,
                                              .maximumDeviation = 0.01});
     },
     {.dimension = kCurveDimension, .size = 20, .start = {{0, 0, 0}}, .end = kBentEnd, .tolerance = kFitted}},
    {"CurveSmoothOnSupportWithAKeptVertex",
     [](ZOLDocument& document) {
       // This lies at z = 0 and the support at z = 0.05, a gap within the lay-down tolerance of
       // 0.1, so the answer's points are on z = 0.05.
       const auto curve = document.Add(model::Segments{{{0, -10, 0}, {0, 0, 0}, {10, 0, 0}, kBentEnd}});
       // Keeps the right-angled corner at the origin, which the result must still pass through at
       // (0, 0, 0.05).
       const auto corner = document.Add(model::Reference{.owner = curve, .dimension = kPointDimension});
       return document.Add(model::CurveSmooth{.curve = curve,
                                              .support = Rectangle(document, -20, -20, 30, 20, 0.05),
                                              .mode = ZOLCurveSmoothMode::kTangent,
                                              .maximumDeviation = 0.5,
                                              .keptVertices = {corner}},
                           model::LayDownTolerance{0.1});
     },
     {.dimension = kCurveDimension,
      .size = 30,
      .through = {{0, 0, 0.05}},
      .start = {{0, -10, 0.05}},
      .tolerance = kFitted}},
};

}  // namespace
}  // namespace scenes
