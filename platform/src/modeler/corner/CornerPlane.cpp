/*
 * Finds the plane in which a corner is worked out. A support settles it alone; otherwise points
 * are gathered from the elements' vertices and wires, and the first point, the one farthest from
 * it and the one farthest from the line through both span the plane.
 */
#include "modeler/corner/CornerPlane.h"

#include "modeler/SurfaceQueries.h"
#include "modeler/kernel/numerics/Farthest.h"
#include "modeler/kernel/numerics/WireView.h"

namespace kernel {
namespace {

using Points = std::vector<ZOLMathPoint>;

Points SamplesOf(const ZOLCornerProblem& problem) {
  Points points;
  for (const ZOLCornerProblem::Element& element : problem.elements) {
    for (const ZOLCell_var& vertex : element.body->GetAllCells(kPointDimension)) {
      points.push_back(ZOLVertex_var(vertex)->GetCellPoint());
    }
    for (const WireView& wire : WireView::AllOf(*element.body)) {
      for (const ZOLMathPoint& point : wire.SamplePoints()) points.push_back(point);
    }
  }
  return points;
}

}  // namespace

std::optional<ZOLMathPlane> PlaneOfCorner(const ZOLCornerProblem& problem) {
  if (problem.support) {
    const std::optional<ZOLMathPlane> plane = ZOLRynUtilitiesBody::IsBodyAPlanarShell(problem.support);
    if (!plane) throw ZOLNotSupportedError("corner", "a support that is not a flat surface", problem.support);
    return plane;
  }
  const Points points = SamplesOf(problem);
  if (points.empty()) return std::nullopt;
  const ZOLMathPoint origin = points.front();
  // Of points that are equally far within the resolution the first is taken, so that noise cannot turn the plane over.
  const ZOLMathLine base(origin, FarthestFrom(origin, points, ZOLTolerance::kResolution) - origin);
  const ZOLMathPoint apex = FarthestFrom(base, points, ZOLTolerance::kResolution);
  // Points (0, 0, 0), (10, 0, 0) and (4, 3, 0) give a base along x and an apex 3 away from it.
  // With (4, 0, 0) as the last, nothing leaves the base and no plane is determined.
  if (base.DistanceTo(apex) <= ZOLTolerance::kResolution) return std::nullopt;
  return ZOLMathPlane(origin, base.GetDirection(), apex - origin);
}

}  // namespace kernel
