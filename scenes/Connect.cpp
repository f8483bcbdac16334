/*
 * Lists scenes that bridge two points with a curve: a smooth one, a straight one or a scaled copy
 * of a base curve. Trimmed scenes expect the kept parts of both input curves in the length as
 * well, and start and end on those curves instead of at the points.
 */
#include "shape/features/Connect.h"

#include "Scene.h"

namespace scenes {
namespace {

using enum ZOLConnectContinuity;

/// The upper half of the circle on (0, 0) and (10, 0), from the origin.
model::Feature Bow(ZOLDocument& document) {
  // The normal points down, so the arc turns clockwise seen from above: from the reference at the
  // origin over (5, 5) to (10, 0).
  return document.Add(
      model::Arc{.center = {5, 0}, .radius = 5, .normal = {0, 0, -1}, .reference = {-1, 0}, .end = 180});
}

const Register kScenes{
    // With c = sqrt 500, the poles are (0, 0), (c / 3, 0), (20 - c / 3, 10) and (20, 10). The length is the integral of
    // the speed of that cubic.
    {"ConnectTangent",
     [](ZOLDocument& document) {
       // The first line ends and the second starts at its point, both along x. The curve is
       // symmetric about its middle, hence (10, 5).
       return document.Add(model::Connect{{Line(document, {-10, 0}, {0, 0}), PointAt(document, 0, 0)},
                                          {Line(document, {20, 10}, {30, 10}), PointAt(document, 20, 10)}});
     },
     {.dimension = kCurveDimension, .size = 22.812625, .through = {{10, 5}}, .start = {{0, 0}}, .end = {{20, 10}}}},
    {"ConnectPointsTrimmed",
     [](ZOLDocument& document) {
       // The bridge is the straight way from (0, 0) to (30, 40), 50 long. The first line keeps 10
       // and the second its part below the point, 15, so the wire ends at (30, 25).
       return document.Add(model::Connect{{Line(document, {-10, 0}, {5, 0}), PointAt(document, 0, 0), kPoint},
                                          {Line(document, {30, 25}, {30, 60}), PointAt(document, 30, 40), kPoint},
                                          /*trim=*/true});
     },
     {.dimension = kCurveDimension, .size = 75, .start = {{-10, 0}}, .end = {{30, 25}}}},
    {"ConnectTangentTrimmed",
     [](ZOLDocument& document) {
       // Everything lies on y = 0, so even with curvature continuity the bridge is straight: 10 +
       // 20 + 10. The overshoots beyond the points, 5 on each line, are dropped.
       return document.Add(model::Connect{{Line(document, {-10, 0}, {5, 0}), PointAt(document, 0, 0)},
                                          {Line(document, {15, 0}, {30, 0}), PointAt(document, 20, 0), kCurvature},
                                          /*trim=*/true});
     },
     {.dimension = kCurveDimension, .size = 40, .start = {{-10, 0}}, .end = {{30, 0}}}},
    {"ConnectLikeBaseCurve",
     [](ZOLDocument& document) {
       // The ends are points without curves. The bow's chord of 10 is stretched to 30, so its
       // radius becomes 15 and its top lies at 20 + 15.
       return document.Add(model::Connect{.first = {.point = PointAt(document, 0, 20)},
                                          .second = {.point = PointAt(document, 30, 20)},
                                          .type = ZOLConnectType::kBaseCurve,
                                          .baseCurve = Bow(document)});
     },
     {.dimension = kCurveDimension, .size = 15 * kPi, .through = {{15, 35}}, .start = {{0, 20}}}},
    // The first point is the base curve's start, and is carried along y = 0 to (-10, 0).
    {"ConnectLikeBaseCurveCarriedAndTrimmed",
     [](ZOLDocument& document) {
       // From (-10, 0) to (20, 0) the chord is 30, so the bow has the radius 15 about (5, 0).
       // Trimming adds the lower parts of the lines, 7 and 3.
       return document.Add(model::Connect{.first = {Line(document, {-10, -7}, {-10, 4}), PointAt(document, 0, 0)},
                                          .second = {Line(document, {20, -3}, {20, 9}), PointAt(document, 20, 0)},
                                          .trim = true,
                                          .type = ZOLConnectType::kBaseCurve,
                                          .baseCurve = Bow(document)});
     },
     {.dimension = kCurveDimension,
      .size = 10 + 15 * kPi,
      .through = {{5, 15}},
      .start = {{-10, -7}},
      .end = {{20, -3}}}},
};

}  // namespace
}  // namespace scenes
