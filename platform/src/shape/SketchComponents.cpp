/*
 * Sorts the edges of a sketch into lines, with end points in sketch coordinates, and circles, kept
 * as radii. Edges of other types are dropped.
 */
#include "shape/SketchComponents.h"

#include "modeler/TopoServices.h"
#include "shape/Queries.h"

using namespace ZOLRynUtilitiesBody;

ZOLSketchComponents ZOLGetSketchComponents(const ZOLISketch& sketch) {
  const ZOLMathPlane plane = sketch.GetSupport();
  const auto flat = [&](const ZOLVertex_var& vertex) {
    // With origin (1, 0, 0) and directions x and y, the vertex (4, 2, 0) becomes (3, 2).
    const ZOLMathVector ray = vertex->GetCellPoint() - plane.GetOrigin();
    return ZOLMathPoint2D{Dot(ray, plane.GetFirstDirection()), Dot(ray, plane.GetSecondDirection())};
  };
  ZOLSketchComponents components;
  ZOLListValZOLISpecObject_var curves = sketch.GetComponents();
  // The axis joins the same loop and is told apart by the comparison when its line is stored.
  curves.Append(sketch.GetAxis());
  for (const ZOLISpecObject_var& curve : curves) {
    for (const ZOLCell_var& edge : GetAllCellsFromBody(GetFirstBody(curve), kCurveDimension)) {
      const auto [first, last] = ZOLEdge_var(edge)->GetVertices();
      // The type query takes a body, so each edge gets a temporary one, which must be removed
      // below or it stays in the factory.
      const ZOLBody_var alone = ZOLCreateBodyOnCells(edge->GetFactory(), {{edge}});
      if (GetGeometryType(alone) == ZOLGeometryType::kLine) {
        components.lines.push_back({flat(first), flat(last), curve == sketch.GetAxis()});
      } else if (GetGeometryType(alone) == ZOLGeometryType::kCircle) {
        components.circles.push_back({GetCurvatureData(alone, first->GetCellPoint()).radius});
      }
      edge->GetFactory()->Remove(alone);
    }
  }
  return components;
}
