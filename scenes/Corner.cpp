/*
 * Lists scenes that round the corner between two elements or at the vertices of a single wire. In
 * the latter case onVertex is set and only the first element is given.
 */
#include "shape/features/Corner.h"

#include "Scene.h"
#include "shape/Reference.h"

namespace scenes {
namespace {

using enum ZOLRKNCornerTrimMode;

// Each leg of 50 loses 10 to the corner. The arc has its centre at (10, 10), and (4, 2) is at (-6,
// -8) from it. Defined before the table, which reads it while being initialised.
const Answer kRoundedAngle{
    .dimension = kCurveDimension, .size = 80 + 5 * kPi, .through = {{4, 2}}, .start = {{50, 0}}, .end = {{0, 50}}};

const Register kScenes{
    {"CornerTrimmed",
     [](ZOLDocument& document) {
       // The first line ends where the second starts, so the result runs on from (50, 0) to (0,
       // 50).
       return document.Add(model::Corner{.first = Line(document, {50, 0}, {0, 0}),
                                         .second = Line(document, {0, 0}, {0, 50}),
                                         .radius = 10,
                                         .trimMode = kBoth});
     },
     kRoundedAngle},
    {"CornerThroughPoint",
     [](ZOLDocument& document) {
       // The centre is 10 above the line and 10 from (0, 4), so at x = 8 or -8. Counter-clockwise
       // from the point to the line picks x = 8, which touches at (8, 0) after a turn of
       // asin(0.8).
       return document.Add(model::Corner{.first = PointAt(document, 0, 4),
                                         .second = Line(document, {-50, 0}, {50, 0}),
                                         .support = document.Add(model::Plane{}),
                                         .radius = 10,
                                         .solution = {.mode = 1, .option = ZOLIQBLTopCorner::kCounterClockwise}});
     },
     {.dimension = kCurveDimension, .size = 10 * std::asin(0.8), .start = {{0, 4}}, .end = {{8, 0}}}},
    // The length is the integral of hypot(5 pi, 36 t (1 - t)) over [0, 1].
    {"Corner3D",
     [](ZOLDocument& document) {
       // The lines never meet, as one lies 6 above the other. Seen along the direction they form a
       // right angle: the corner is a quarter circle there, 5 pi long, while it climbs by 6. The
       // direction's own length of 2 does not count.
       return document.Add(model::Corner{.type = ZOLRKNCornerType::k3D,
                                         .first = Line(document, {50, 0, 0}, {0, 0, 0}),
                                         .second = Line(document, {0, 0, 6}, {0, 50, 6}),
                                         .direction = document.Add(model::Direction{{0, 0, 2}}),
                                         .radius = 10,
                                         .solution = {-1, -1}});
     },
     {.dimension = kCurveDimension,
      .size = 17.00715,
      .through = {{10 - std::sqrt(50), 10 - std::sqrt(50), 3}},
      .start = {{10, 0, 0}},
      .end = {{0, 10, 6}},
      .tolerance = kFitted}},
    {"CornerOnVertex",
     [](ZOLDocument& document) {
       // The vertex is picked as the point of the wire at (0, 0), and the wire around it supplies
       // both legs.
       const auto wire = document.Add(model::Segments{{{50, 0}, {0, 0}, {0, 50}}});
       const auto vertex = document.Add(model::Reference{wire, kPointDimension, {0, 0}});
       return document.Add(model::Corner{.onVertex = true, .first = vertex, .radius = 10, .trimMode = kBoth});
     },
     kRoundedAngle},
    {"CornerOnSharpVertices",
     [](ZOLDocument& document) {
       // Given a whole wire instead of a vertex, all four corners are rounded. Each takes 2 * 5
       // off the perimeter of 140 and adds 2.5 pi.
       const auto wire = document.Add(model::Segments{{{0, 0}, {40, 0}, {40, 30}, {0, 30}}, true});
       return document.Add(model::Corner{.onVertex = true, .first = wire, .radius = 5});
     },
     {.dimension = kCurveDimension, .size = 100 + 10 * kPi, .center = {{20, 15}}, .through = {{1, 2}, {39, 28}}}},
};

}  // namespace
}  // namespace scenes
