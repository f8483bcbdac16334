/*
 * Answers questions about a body's kind, extent, centre and direction. Centre and direction are
 * taken from the leading cell, the first one in a domain of the body's own dimension, and fall
 * back on surface queries when it is no vertex or edge. Null bodies are accepted by the public
 * queries.
 */
#include "modeler/BodyQueries.h"

#include <BRepAdaptor_Curve.hxx>

#include "modeler/SurfaceQueries.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"

using namespace kernel;

namespace {

/// The first cell of the highest dimension, or none.
ZOLOrientedCell LeadingCell(const ZOLBody_var& body) {
  if (!body) return {};
  for (const ZOLDomain_var& domain : body->GetDomains()) {
    const bool isLeading = domain->GetNbCells() > 0 && domain->GetDimension() == body->GetDimension();
    if (isLeading) return domain->GetOrientedCells().First();
  }
  return {};
}

// The middle of the parameter range, which need not be halfway along the curve's length: limits 2
// and 6 give 4.
double MiddleOf(const ZOLCurve& curve) { return (curve.GetLimits().low + curve.GetLimits().high) / 2; }

// The body must have at least one edge. Several edges count as a wire even when they lie on one
// line. A single edge is a line if its cell geometry is one, which includes nearly straight
// free-form curves, whereas a circle must be stored as a circle; an arc of one qualifies too.
ZOLGeometryType CurveTypeOf(const ZOLBody& body) {
  const ZOLListPtrZOLCell edges = body.GetAllCells(kCurveDimension);
  if (edges.Size() > 1) return ZOLGeometryType::kWire;
  if (ZOLLine_var(edges.First()->GetCellGeometry())) return ZOLGeometryType::kLine;
  const bool isCircle = BRepAdaptor_Curve(TopoDS::Edge(ShapeOf(*edges.First()))).GetType() == GeomAbs_Circle;
  return isCircle ? ZOLGeometryType::kCircle : ZOLGeometryType::kWire;
}

}  // namespace

namespace ZOLRynUtilitiesBody {

ZOLInfinity IsInfinite(const ZOLBody_var& body) {
  if (!body || !HasInfiniteCell(*body)) return kNotInfinite;
  return body->GetDimension() >= kSurfaceDimension ? kInfinitePlane : kInfiniteLine;
}

std::optional<bool> IsAnInfiniteFace(const ZOLBody_var& body) {
  if (!body || body->GetDimension() < kSurfaceDimension) return std::nullopt;
  // Only the first face is looked at, also in a volume.
  return body->GetAllCells(kSurfaceDimension).First()->IsInfinite();
}

ZOLGeometryType GetGeometryType(const ZOLBody_var& body) {
  return Guarded("type of a geometry", [&] {
    switch (body ? body->GetDimension() : kNoDimension) {
      case kPointDimension:
        return ZOLGeometryType::kPoint;
      case kCurveDimension:
        return CurveTypeOf(*body);
      case kSurfaceDimension:
        // Flatness is not tested here: the answer depends on WholeInfiniteCell alone.
        return WholeInfiniteCell(*body) ? ZOLGeometryType::kPlane : ZOLGeometryType::kSurface;
      case kVolumeDimension:
        return ZOLGeometryType::kVolume;
      default:
        return ZOLGeometryType::kNone;
    }
  });
}

// For an edge this is a point on the curve, so a half circle gives the top of its arc and not the
// centre of the circle. Other bodies give the origin of their middle tangent plane.
std::optional<ZOLMathPoint> EstimateFirstCellCenter(const ZOLBody_var& body) {
  const ZOLCell_var cell = LeadingCell(body).cell;
  if (const ZOLVertex_var vertex{cell}) return vertex->GetCellPoint();
  if (const ZOLEdge_var edge{cell}) return edge->GetCurve()->EvalPoint(MiddleOf(*edge->GetCurve()));
  const std::optional<ZOLMathPlane> tangent = GetMiddleTangentPlane(body);
  return tangent ? std::optional(tangent->GetOrigin()) : std::nullopt;
}

}  // namespace ZOLRynUtilitiesBody

ZOLGeometry_var ZOLRKNGetGeoFromBody(const ZOLBody_var& body, ZOLDimension dimension) {
  const ZOLListPtrZOLCell cells = body ? body->GetAllCells(dimension) : ZOLListPtrZOLCell();
  return cells.IsEmpty() ? nullptr : cells.First()->GetCellGeometry();
}

std::optional<ZOLMathDirection> ZOLRKNGetMathDirectionFromBody(const ZOLBody_var& body) {
  const ZOLOrientedCell leading = LeadingCell(body);
  const ZOLEdge_var edge(leading.cell);
  if (!edge) return ZOLRKNGetNormale(body);
  // The derivative follows the curve's own parameter; multiplying by the orientation turns it to
  // the way the body uses the edge.
  return ZOLMathDirection(leading.orientation * edge->GetCurve()->EvalFirstDerivative(MiddleOf(*edge->GetCurve())));
}
