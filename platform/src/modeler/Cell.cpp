/*
 * Gives cells their geometry, boundary and vertices, derived from the kernel shape when first
 * asked for and then kept with the cell. Nearly straight curves and nearly flat surfaces are
 * handed out as lines and planes, so callers can go by the geometry's class. Every cell enters
 * itself in its factory's table under the underlying TShape when constructed and leaves it when
 * destroyed.
 */
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib_IsPlanarSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TopExp.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/CellData.h"
#include "modeler/kernel/topology/Shapes.h"

using namespace kernel;

namespace {

/// How far from straight or flat a free-form curve or surface may be and still be taken for a line or a plane.
constexpr double kCanonicalTolerance = 1e-6;

std::optional<ZOLMathLine> RecognizeLine(const ZOLCurve::Kernel& data) {
  const GeomAdaptor_Curve curve(data.curve);
  // An exact line is answered before any end point is evaluated, so its limits do not matter.
  if (curve.GetType() == GeomAbs_Line) {
    return ZOLMathLine(ToMath(curve.Line().Location()), ToMath(curve.Line().Direction()));
  }
  constexpr int kSamples = 23;
  const auto [low, high] = data.limits;
  const ZOLMathPoint start = ToMath(curve.Value(low));
  const ZOLMathLine chord(start, ToMath(curve.Value(high)) - start);
  // The ends lie on the chord by construction, so only the 22 points between them are tested. With
  // limits 0 and 46 these are at 2, 4 and so on up to 44. One point too far away is enough to
  // refuse.
  for (int i = 1; i < kSamples; ++i) {
    const ZOLMathPoint point = ToMath(curve.Value(low + (high - low) * i / kSamples));
    if (chord.DistanceTo(point) > kCanonicalTolerance) return std::nullopt;
  }
  return chord;
}

std::optional<ZOLMathPlane> RecognizePlane(const ZOLSurface::Kernel& data) {
  const GeomAdaptor_Surface surface(data.surface);
  if (surface.GetType() == GeomAbs_Plane) return ToMath(surface.Plane());
  const auto& [low, high] = data.limits;
  // The test is given the whole underlying surface, not just the part within the limits.
  const GeomLib_IsPlanarSurface test(data.surface, kCanonicalTolerance);
  if (!test.IsPlanar()) return std::nullopt;
  gp_Pnt point;
  gp_Vec du, dv;
  // The plane is built at the middle of the face's limits, so its origin is near the face and its
  // axes follow u and v. Limits of 0 to 4 in u and 2 to 6 in v give the parameters (2,4).
  surface.D1((low.u + high.u) / 2, (low.v + high.v) / 2, point, du, dv);
  return ZOLMathPlane(ToMath(point), ToMath(du), ToMath(dv));
}

ZOLGeometry_var CurveOf(const ZOLGeoFactory_var& factory, const TopoDS_Edge& edge) {
  const auto data = std::make_shared<ZOLCurve::Kernel>();
  // This call also fills in the limits that RecognizeLine reads. The curve is null for an edge
  // that has no 3D curve.
  data->curve = BRep_Tool::Curve(edge, data->limits.low, data->limits.high);
  if (!data->curve) return nullptr;
  if (const auto line = RecognizeLine(*data)) return ZOLNew<ZOLLine>(factory, data, *line);
  return ZOLNew<ZOLCurve>(factory, data);
}

ZOLGeometry_var SurfaceOf(const ZOLGeoFactory_var& factory, const ZOLCell& face) {
  const auto data = std::make_shared<ZOLSurface::Kernel>();
  data->surface = BRep_Tool::Surface(TopoDS::Face(ShapeOf(face)));
  // The limits must be set before RecognizePlane, which evaluates a free-form surface at their
  // middle.
  data->limits = UVBoundsOf(face);
  if (const auto plane = RecognizePlane(*data)) return ZOLNew<ZOLPlane>(factory, data, *plane);
  return ZOLNew<ZOLSurface>(factory, data);
}

}  // namespace

std::uint64_t kernel::CellsMovedIn(const ZOLGeoFactory& factory) { return factory.GetKernel().cellsMoved; }

ZOLCell::ZOLCell(ZOLGeoFactory_var factory, Kernel& kernel) : ZOLTopology(std::move(factory)), kernel_(kernel) {
  // Serials rise in the order in which the factory's cells are made.
  kernel_.serial = ++GetFactory()->GetKernel().cellsMade;
  GetFactory()->GetKernel().cells.Insert({kernel_.shape.TShape().get(), this});
}

// The table does not keep the cell alive, so the entry has to go with it. The key must be the
// TShape under which the cell was entered.
ZOLCell::~ZOLCell() { GetFactory()->GetKernel().cells.Erase(CellSlot{kernel_.shape.TShape().get(), this}); }

ZOLDimension ZOLCell::GetDimension() const { return CellDimensionOf(kernel_.shape.ShapeType()); }

bool ZOLCell::IsInfinite() const { return kernel_.infinite; }

ZOLGeometry_var ZOLCell::GetCellGeometry() const {
  ZOLGeometry_var& geometry = kernel_.EnsureCache().geometry;
  // A null result does not count as known, so an edge without a curve is examined again at each
  // call.
  if (geometry) return geometry;
  return geometry = Guarded("geometry of a cell", [this]() -> ZOLGeometry_var {
           const TopoDS_Shape& shape = kernel_.shape;
           if (shape.ShapeType() == TopAbs_VERTEX) return ZOLNew<ZOLPoint>(GetFactory(), ToMath(SamplePoint(shape)));
           if (shape.ShapeType() == TopAbs_EDGE) return CurveOf(GetFactory(), TopoDS::Edge(shape));
           if (shape.ShapeType() == TopAbs_FACE) return SurfaceOf(GetFactory(), *this);
           return nullptr;
         });
}

const ZOLListPtrZOLCell& ZOLCell::CreateBoundaryIterator() const {
  if (kernel_.boundary) return *kernel_.boundary;
  ZOLListPtrZOLCell boundary;
  // A point has no boundary, and its dimension would index before the start of the table below:
  // curves look for vertices, surfaces for edges and volumes for faces.
  if (GetDimension() != kPointDimension) {
    constexpr TopAbs_ShapeEnum kTypes[] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE};
    ForEachSubShape(kernel_.shape, kTypes[GetDimension() - 1], [&](const TopoDS_Shape& use) {
      // Degenerated edges, such as the one at the pole of a sphere, have no length in space and
      // are left out.
      if (use.ShapeType() != TopAbs_EDGE || !BRep_Tool::Degenerated(TopoDS::Edge(use))) {
        boundary.Append(CellOf(GetFactory(), use));
      }
    });
  }
  // Stored only when complete, so a failure during the walk leaves no partial list behind.
  kernel_.boundary = std::move(boundary);
  return *kernel_.boundary;
}

ZOLMathPoint ZOLVertex::GetCellPoint() const { return ToMath(SamplePoint(ShapeOf(*this))); }

ZOLExtremities ZOLEdge::GetVertices(ZOLOrientation orientation) const {
  Kernel& kernel = GetKernel();
  if (!kernel.vertices) {
    TopoDS_Vertex first, last;
    // Without a further argument TopExp ignores the edge's orientation, so the stored pair follows
    // the curve. One pair therefore serves both uses, and a negative one gets it swapped. A closed
    // edge has the same vertex twice.
    TopExp::Vertices(TopoDS::Edge(ShapeOf(*this)), first, last);
    kernel.vertices =
        ZOLExtremities{ZOLVertex_var(CellOf(GetFactory(), first)), ZOLVertex_var(CellOf(GetFactory(), last))};
  }
  const ZOLExtremities& vertices = *kernel.vertices;
  return orientation == kNegative ? ZOLExtremities{vertices.last, vertices.first} : vertices;
}
