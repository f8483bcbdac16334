// Helices, spirals and curves from equations.
#include "Scene.h"
#include "shape/features/CurveEquations.h"
#include "shape/features/Helix.h"
#include "shape/features/Spiral.h"

namespace scenes {
namespace {

/// The length of a curve whose radius and height both grow evenly with its angle.
double ConicalLength(double startRadius, double endRadius, double turns, double height) {
  // With the radius growing by a and the height by b per radian, c is hypot(a, b) and the length
  // is the integral of hypot(r, c) / a over r. The radii must differ, as their difference is a
  // divisor, so the cylinder's helix is unrolled into a straight line instead.
  const double angle = 2 * kPi * turns, c = std::hypot(endRadius - startRadius, height) / angle;
  const auto primitive = [c](double r) { return (r * std::hypot(r, c) + c * c * std::asinh(r / c)) / 2; };
  return (primitive(endRadius) - primitive(startRadius)) * angle / (endRadius - startRadius);
}

/// About the z axis, from (10, 0, 0).
model::Feature AddHelix(ZOLDocument& document, model::Helix helix) {
  // The helix comes by value, so the caller sets the rest, while any start point or axis it gives
  // is replaced here.
  helix.startPoint = PointAt(document, 10, 0, 0);
  helix.axis = Line(document, {0, 0, -3}, {0, 0, 4});
  return document.Add(helix);
}

// The taper is measured from the axis: over the height of 20 the radius grows by 20 tan 30, to
// about 21.5.
const double kTaperedRadius = 10 + 20 / std::sqrt(3.0);

const Register kScenes{
    {"HelixOnACylinder",
     [](ZOLDocument& document) { return AddHelix(document, {.height = 20, .pitch = 5}); },
     {.dimension = kCurveDimension,
      .size = std::hypot(80 * kPi, 20),
      .through = {{0, 10, 1.25}},
      .start = {{10, 0, 0}},
      .end = {{10, 0, 20}}}},
    {"HelixTapered",
     [](ZOLDocument& document) {
       // A height of 20 at a pitch of 5 makes 4 full turns, so the end lies above the x axis
       // again.
       return AddHelix(document, {.height = 20, .pitch = 5, .taperAngle = 30, .taperOutward = true});
     },
     {.dimension = kCurveDimension,
      .size = ConicalLength(10, kTaperedRadius, 4, 20),
      .end = {{kTaperedRadius, 0, 20}}}},
    {"HelixOnAProfile",
     [](ZOLDocument& document) {
       // The profile gives the radius at each height, 10 + z / 2, so after two turns the curve is
       // at (15, 0, 10).
       return AddHelix(document, {.profile = Line(document, {10, 0, 0}, {20, 0, 20}), .height = 20, .pitch = 5});
     },
     {.dimension = kCurveDimension,
      .size = ConicalLength(10, 20, 4, 20),
      .through = {{15, 0, 10}},
      .end = {{20, 0, 20}}}},
    // The pitch p is 2 + 4 s, where s has the mean 1/2 and the mean square 181/462. The length is the mean of
    // 3 hypot(20 pi, p), here to the second order in p.
    {"HelixWithPitchLaw",
     [](ZOLDocument& document) {
       // The mean pitch of 4 gives a height of 12 over 3 turns. Halfway the law has an integral of
       // 5/64, so the height there is 3 (2 / 2 + 4 * 5/64) = 3.9375; a linear law would give 4.5.
       return AddHelix(document, {.mode = ZOLHelixMode::kPitchAndRevolutions,
                                  .lawType = ZOLRKNBasicLawType::kSType,
                                  .pitch = 2,
                                  .endPitch = 6,
                                  .revolutions = 3});
     },
     {.dimension = kCurveDimension,
      .size = 60 * kPi + 3 * (12 + 16 * 181.0 / 462) / (40 * kPi),
      .through = {{-10, 0, 3.9375}},
      .end = {{10, 0, 12}},
      .tolerance = 1e-5}},
    {"SpiralByAngleAndEndRadius",
     [](ZOLDocument& document) {
       // The direction leans out of the plane, and its projection sets the start on the x axis.
       // The end angle is added to the revolution, which makes 2 turns and a growth of 5 for each,
       // so after a quarter turn the radius is 6.25.
       return document.Add(model::Spiral{.support = document.Add(model::Plane{}),
                                         .center = PointAt(document, 0, 0),
                                         .referenceDirection = document.Add(model::Direction{{2, 0, 1}}),
                                         .startRadius = 5,
                                         .revolutions = 1,
                                         .endAngle = 360,
                                         .endRadius = 15});
     },
     {.dimension = kCurveDimension,
      .size = ConicalLength(5, 15, 2, 0),
      .through = {{0, 6.25, 0}},
      .start = {{5, 0, 0}},
      .end = {{15, 0, 0}}}},
    {"CurveEquationsParabola",
     [](ZOLDocument& document) {
       // With t from 0 to 1 this is y = x^2 / 10, and the length is the integral of 10 sqrt(1 + 4
       // t^2).
       return document.Add(model::CurveEquations{document.Add(model::Law{[](double t) { return 10 * t; }}),
                                                 document.Add(model::Law{[](double t) { return 10 * t * t; }}),
                                                 document.Add(model::Law{[](double) { return 0; }})});
     },
     {.dimension = kCurveDimension,
      .size = 5 * std::sqrt(5.0) + 2.5 * std::asinh(2.0),
      .through = {{5, 2.5, 0}},
      .end = {{10, 10, 0}},
      .journal = Journal::kNone,
      .dependsOnAbsoluteAxes = true}},
};

}  // namespace
}  // namespace scenes
