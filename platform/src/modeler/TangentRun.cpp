/*
 * Matches the seed to one of the body's edges and walks the body's edges from that one, keeping to
 * tangent continuity.
 */
#include "modeler/TangentRun.h"

#include <algorithm>

#include "modeler/Propagation.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/Shapes.h"

ZOLListPtrZOLCell ZOLRynUtilitiesBody::CustomizedEdgePropagation(const ZOLBody_var& body, const ZOLCell_var& seed) {
  if (!body || !seed) return {};
  const ZOLListPtrZOLCell edges = body->GetAllCells(kCurveDimension);
  const auto own = kernel::Guarded("propagation", [&] {
    const gp_Pnt middle = kernel::SamplePoint(kernel::ShapeOf(*seed));
    // A seed from elsewhere still matches the first edge within the resolution of its sample
    // point.
    return std::ranges::find_if(edges, [&](const ZOLCell_var& edge) {
      return edge == seed || kernel::Distance(kernel::ShapeOf(*edge), middle) <= ZOLTolerance::kResolution;
    });
  });
  if (own == edges.end()) return {};
  return ZOLCellsOf(ZOLWalkEdges({*own}, edges, {.order = ZOLEdgeContinuity::kTangent}));
}
