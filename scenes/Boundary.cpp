/*
 * Lists scenes that extract boundary curves from faces and tubes, from one edge up to all
 * contours. The propagation type and the optional limits decide how far the result runs from the
 * given edge, and the expected lengths follow from that.
 */
#include "shape/features/Boundary.h"

#include "ExtractModels.h"

namespace scenes {
namespace {

using namespace extraction;
using enum ZOLBoundaryType;

const Register kScenes{
    {"BoundaryAllContours",
     [](ZOLDocument& document) {
       return document.Add(model::Boundary{EdgeOf(Plate(document), {20, 0}), kAllContours});
     },
     Wire(140 + 10 * kPi, 2)},
    {"BoundaryInTangency",
     [](ZOLDocument& document) {
       // The arc joins the bottom and right sides smoothly, while (0, 0) and (40, 30) stay sharp.
       // Propagation in tangency therefore stops at those two: 35 + 2.5 pi + 25.
       const auto corner = document.Add(model::Arc{.center = {35, 5}, .radius = 5, .start = 270, .end = 360});
       const auto sides = document.Add(model::Segments{{{40, 5}, {40, 30}, {0, 30}, {0, 0}, {35, 0}}});
       const auto plate = document.Add(model::Face{document.Add(model::Chain{{sides, corner}})});
       return document.Add(model::Boundary{EdgeOf(plate, {20, 0}), kTangent, plate});
     },
     WireFromTo(60 + kQuarterOf5, {0, 0}, {40, 30})},
    {"BoundaryOfWholeTube",
     [](ZOLDocument& document) {
       // The two rims have a length of 20 pi each.
       return document.Add(model::Boundary{Tube(document, 10, 20), kWholeObject});
     },
     Wire(40 * kPi, 2)},
    {"BoundaryLoopBetweenPoints",
     [](ZOLDocument& document) {
       // Neither limit lies on the boundary: they stand for (10, 0) and (40, 20). The way between
       // them turns at (40, 0), giving 30 + 20.
       return document.Add(model::Boundary{.element = EdgeOf(Plate(document), {20, 0}),
                                           .firstLimit = PointAt(document, 10, -3),
                                           .secondLimit = PointAt(document, 43, 20)});
     },
     WireFromTo(50, {10, 0}, {40, 20})},
    {"BoundaryEdgeFromPlane",
     [](ZOLDocument& document) {
       // The plane x = 15 cuts the edge, and the part towards x = 40 is kept: length 25, middle at
       // 27.5.
       return document.Add(model::Boundary{.element = EdgeOf(Plate(document), {20, 0}),
                                           .type = kNoPropagation,
                                           .firstLimit = document.Add(model::Plane{{15, 0}, {1, 0, 0}})});
     },
     {.dimension = kCurveDimension, .size = 25, .center = {{27.5, 0}}, .journal = Journal::kNone}},
};

}  // namespace
}  // namespace scenes
