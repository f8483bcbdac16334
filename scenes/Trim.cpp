/*
 * Trims crossing wires and sheets against one another and checks what is left. The same two
 * crossing pairs serve most scenes, so the pieces kept can be told by their size: the lines are
 * cut into 30 and 70, and 20 and 50, the sheets into ten times that. The ways to choose pieces
 * differ: signs for a step, points to keep or remove, or a list of pieces for each element.
 */
#include "shape/features/Trim.h"

#include "Scene.h"

namespace scenes {
namespace {

/// They cross at (30, 0).
model::Features CrossingLines(ZOLDocument& document) {
  return {Line(document, {0, 0}, {100, 0}), Line(document, {30, -20}, {30, 50})};
}

/// The same, 10 wide: a floor that faces +z and a wall that faces +x.
model::Features CrossingSheets(ZOLDocument& document) {
  return {Rectangle(document, 0, 0, 100, 10),
          document.Add(model::Polygon{{{30, 0, -20}, {30, 10, -20}, {30, 10, 50}, {30, 0, 50}}})};
}

const Register kScenes{
    {"TrimWires",
     [](ZOLDocument& document) {
       // Keeps the first line before the crossing and the second after it: 30 + 50.
       return document.Add(model::Trim{.elements = CrossingLines(document), .steps = {{1, -1}}});
     },
     {.dimension = kCurveDimension, .size = 80, .start = {{0, 0}}, .end = {{30, 50}}}},
    {"TrimWiresOnSupport",
     [](ZOLDocument& document) {
       // Each keeps what lies to the right of the other.
       return document.Add(model::Trim{.elements = CrossingLines(document), .support = document.Add(model::Plane{})});
     },
     {.dimension = kCurveDimension, .size = 90, .start = {{30, -20}}, .end = {{100, 0}}}},
    {"TrimWiresByPoints",
     [](ZOLDocument& document) {
       // The points lie on the far parts of both lines, so 70 + 50 are kept.
       return document.Add(model::Trim{.elements = CrossingLines(document),
                                       .keep = {PointAt(document, 90, 0), PointAt(document, 30, 40)}});
     },
     {.dimension = kCurveDimension, .size = 120, .start = {{30, 50}}, .end = {{100, 0}}}},
    {"TrimSurfaces",
     [](ZOLDocument& document) { return document.Add(model::Trim{CrossingSheets(document)}); },
     {.size = 1200, .through = {{100, 5, 0}, {30, 5, 50}}}},
    {"TrimSurfacesByPoints",
     [](ZOLDocument& document) {
       // One point chooses the short side of the floor, 300, and the other drops the wall below
       // it, which leaves 500.
       return document.Add(model::Trim{.elements = CrossingSheets(document),
                                       .keep = {PointAt(document, 10, 5)},
                                       .remove = {PointAt(document, 30, 5, -10)}});
     },
     {.size = 800}},
    {"TrimSuccessively",
     [](ZOLDocument& document) {
       model::Features lines = CrossingLines(document);
       lines.Append(Line(document, {0, 40}, {100, 40}));
       // The second step trims the result of the first with the third line. The first leaves 30 +
       // 50, the second cuts the wall line at 40 and adds the 70 beyond it: 30 + 40 + 70.
       return document.Add(model::Trim{.elements = lines, .steps = {{1, -1}, {1, -1}}});
     },
     {.dimension = kCurveDimension, .size = 140, .start = {{0, 0}}, .end = {{100, 40}}}},
    {"TrimWirePieces",
     [](ZOLDocument& document) {
       // The slope crosses the other lines at (40, 0) and (0, 30), so each line falls into three
       // pieces, and the second ones close a triangle of 40, 30 and 50. A closed wire starts and
       // ends at the same point.
       return document.Add(
           model::Trim{.elements = {Line(document, {-10, 0}, {50, 0}), Line(document, {0, -10}, {0, 40}),
                                    document.Add("Slope", model::Segment{{48, -6}, {-8, 36}})},
                       .mode = ZOLTrimMode::kPieces,
                       .pieces = {{2}, {2}, {2}},
                       .intersections = {2, 2, 2}});
     },
     {.dimension = kCurveDimension, .size = 120, .start = {{0, 0}}, .end = {{0, 0}}}},
    {"TrimSurfacePieces",
     [](ZOLDocument& document) {
       // A step: the floor up to the wall, the wall between the two floors, and the upper floor beyond it.
       model::Features sheets = CrossingSheets(document);
       sheets.Append(Rectangle(document, 0, 0, 100, 10, 40));
       // Elements are numbered from 1, and a side is 1 where the other sheet's normal points. The
       // wall is thus kept above the floor and below the upper one: 300 + 400 + 700.
       return document.Add(model::Trim{
           .elements = sheets,
           .mode = ZOLTrimMode::kPieces,
           .pieces = {
               {.others = {2}, .sides = {-1}}, {.others = {1, 3}, .sides = {1, -1}}, {.others = {2}, .sides = {1}}}});
     },
     {.size = 1400, .through = {{0, 5, 0}, {30, 5, 20}, {100, 5, 40}}}},
};

}  // namespace
}  // namespace scenes
