/*
 * Lists scenes that draw the short arc of radius 5 between two fixed points, with the support
 * given as a plane, a direction or a line. The support and the orientation together decide on
 * which side of the chord the arc bulges.
 */
#include "shape/features/Circle2PointsRad.h"

#include "Scene.h"
#include "shape/Direction.h"

namespace scenes {
namespace {

/// Of diameter 10, from (-3, 0, 0) to (3, 0, 0). In the xy plane its centre is (0, 4, 0) or (0, -4, 0).
template <class Support>
auto OnChord(Support support, int orientation, bool geodesic = false) {
  // Captures by copy, because the returned function runs after the parameters are gone.
  return [=](ZOLDocument& document) {
    return document.Add(model::Circle{.limitation = ZOLCircleLimitation::kTrimmed},
                        model::Circle2PointsRad{.point1 = PointAt(document, -3, 0),
                                                .point2 = PointAt(document, 3, 0),
                                                .support = document.Add(support),
                                                .diameter = 10,
                                                .diameterMode = true,
                                                .geodesic = geodesic,
                                                .orientation = orientation});
  };
}

// The half chord of 3 at radius 5 spans asin(0.6) to either side. A centre at y = -4 gives an arc
// through y = 1, and one at y = 4 an arc through y = -1.
Answer ArcThrough(double y, double tolerance = kExact) {
  return {.dimension = kCurveDimension,
          .size = 10 * std::asin(0.6),
          .through = {{0, y}},
          .start = {{-3, 0}},
          .end = {{3, 0}},
          .tolerance = tolerance};
}

// Only the part of a direction across the chord counts: (1, 0, 1) acts as +z, while the line runs
// along (1, 0, -1) and acts as -z, so the same orientation gives opposite sides.
const Register kScenes{
    {"Circle2PointsRadOnPlane", OnChord(model::Plane{}, -1), ArcThrough(1)},
    {"Circle2PointsRadAcrossDirection", OnChord(model::Direction{{1, 0, 1}}, 1), ArcThrough(-1)},
    {"Circle2PointsRadAcrossLine", OnChord(model::Segments{{{7, 7, 7}, {8, 7, 6}, {9, 7, 5}}}, 1), ArcThrough(1)},
    {"Circle2PointsRadGeodesic", OnChord(model::Plane{{0, 0, 9}}, 1, true), ArcThrough(-1, kFitted)},
};

}  // namespace
}  // namespace scenes
