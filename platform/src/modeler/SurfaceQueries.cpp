/*
 * Finds the plane, the tangent plane and the normals of a body, and shifts the origin of an
 * infinite plane without replacing its cells. The planarity test starts from the first face: it
 * takes the plane of that face, or else the tangent plane at the middle of its surface, and
 * compares it with the surface of every face. Missing bodies give an empty answer. A shift changes
 * shapes that other bodies may share, so it also has to drop what was kept about their geometry.
 */
#include "modeler/SurfaceQueries.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/numerics/FacePlace.h"
#include "modeler/kernel/topology/CellData.h"

using namespace kernel;

namespace {

/// The answer of IsBodyAPlanarShell, kept with the body.
struct PlanarShell {
  // The optional is itself the kept value, so "not planar" is an answer to remember just as a
  // plane is.
  Memo<std::optional<ZOLMathPlane>> plane;
};

/// Oriented as in their shells.
ZOLOrientedCells FacesOf(const ZOLBody_var& body) {
  ZOLOrientedCells faces;
  // A null body counts as one without faces, which lets the callers test for an empty list alone.
  if (!body) return faces;
  for (const TopoDS_Shape& face : SubShapes(ShapeOf(*body), TopAbs_FACE)) {
    faces.Append(OrientedCellOf(body->GetFactory(), face));
  }
  return faces;
}

/// What the cell of the shape keeps of its geometry for its callers is found again at the next call, as is what bodies
/// keep of theirs.
void ForgetGeometry(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape) {
  ZOLGeoFactory::Kernel& kernel = factory->GetKernel();
  // Counted before the search, so that a shape for which no cell is found still marks the geometry
  // as changed.
  ++kernel.cellsMoved;
  if (ZOLCell* found = FindCell(kernel.cells, shape)) {
    if (ZOLCell::Kernel::Cache* cell = found->GetKernel().cache.get()) {
      cell->geometry = nullptr;
      cell->samples.reset();
      cell->uvBounds.reset();
      cell->enclosure.reset();
    }
  }
}

/// Translates the face with its edges and vertices where they stand, so that each stays the cell that it was, and
/// keeps its place in journals and in the other bodies that share it.
void TranslateInPlace(const ZOLCell& face, const gp_Vec& shift) {
  const ZOLGeoFactory_var factory = face.GetFactory();
  const TopoDS_Face shape = TopoDS::Face(ShapeOf(face));
  const gp_Vec local = shift.Transformed(shape.Location().Transformation().Inverted());
  BRep_Builder builder;
  TopLoc_Location location;
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(shape, location);
  builder.UpdateFace(shape, Handle(Geom_Surface)::DownCast(surface->Translated(local)), location,
                     BRep_Tool::Tolerance(shape));
  ForgetGeometry(factory, shape);
  // Each once, though a face may use one twice.
  TopTools_IndexedMapOfShape edges, vertices;
  // An edge or vertex met twice would be shifted twice. The maps disregard orientation, so the two
  // uses of a seam count as one.
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
  for (int i = 1; i <= edges.Extent(); ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
    double first = 0, last = 0;
    TopLoc_Location at;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, at, first, last);
    // An edge can be without a 3D curve, as a degenerated one is at a pole; there is then nothing
    // to translate.
    if (curve.IsNull()) continue;
    // The curve is stored in the frame of `at`, so the shift is turned back into that frame: under
    // a quarter turn about z, a shift of (1, 0, 0) becomes (0, -1, 0).
    const gp_Vec along = shift.Transformed(at.Transformation().Inverted());
    builder.UpdateEdge(edge, Handle(Geom_Curve)::DownCast(curve->Translated(along)), at, BRep_Tool::Tolerance(edge));
    // A translation leaves parameters as they are, so the old range still holds for the moved
    // curve, and the ranges of curves on surfaces are left alone.
    builder.Range(edge, first, last, /*Only3d=*/true);
    ForgetGeometry(factory, edge);
  }
  for (int i = 1; i <= vertices.Extent(); ++i) {
    const TopoDS_Vertex& vertex = TopoDS::Vertex(vertices(i));
    // Pnt and UpdateVertex both take the vertex's location into account, so the shift applies here
    // without being turned back.
    builder.UpdateVertex(vertex, BRep_Tool::Pnt(vertex).Translated(shift), BRep_Tool::Tolerance(vertex));
    ForgetGeometry(factory, vertex);
  }
}

// Tests a grid of 12 by 12 points, both limits included: for u from 0 to 22 the samples stand at
// 0, 2, 4 and so on up to 22. The grid spans the limits of the surface, not the outline of a face.
// The counters are doubles so that the division is not cut to an integer.
bool LiesIn(const ZOLSurface& surface, const ZOLMathPlane& plane) {
  constexpr int kSteps = 11;
  const auto [low, high] = surface.GetLimits();
  for (double i = 0; i <= kSteps; ++i) {
    for (double j = 0; j <= kSteps; ++j) {
      const ZOLSurParam place{std::lerp(low.u, high.u, i / kSteps), std::lerp(low.v, high.v, j / kSteps)};
      if (plane.DistanceTo(surface.EvalPoint(place)) > ZOLTolerance::kResolution) return false;
    }
  }
  return true;
}

}  // namespace

namespace ZOLRynUtilitiesBody {

std::optional<ZOLMathPlane> GetMiddleTangentPlane(const ZOLBody_var& body) {
  const ZOLOrientedCells faces = FacesOf(body);
  if (faces.IsEmpty()) return std::nullopt;
  return Guarded("tangent plane", [&] {
    const TopoDS_Face face = TopoDS::Face(ShapeOf(faces.First()));
    // The middle of the surface's limits, which need not lie inside the outline of the face.
    const auto [u, v] = ZOLFace_var(faces.First().cell)->GetSurface()->GetLimits().Middle();
    const FacePlace middle = PlaceOn(face, {u, v});
    const ZOLMathVector along = ToMath(BRepAdaptor_Surface(face).DN(u, v, 1, 0));
    // The second direction is normal x along, so that first x second gives the normal back: with
    // the normal on z and `along` on x it is y, and x x y is z.
    return ZOLMathPlane(middle.point, along, Cross(middle.normal, along));
  });
}

std::optional<ZOLMathPlane> GetPlaneAndOrientation(const ZOLBody_var& body) {
  const ZOLOrientedCells faces = FacesOf(body);
  const ZOLPlane_var flat(faces.IsEmpty() ? nullptr : faces.First().cell->GetCellGeometry());
  if (!flat) return std::nullopt;
  const ZOLMathPlane& plane = flat->GetMathPlane();
  if (faces.First().orientation == kPositive) return plane;
  // Turning the second direction alone flips the normal and keeps the origin and the first
  // direction: x and y give z, x and -y give -z.
  return ZOLMathPlane(plane.GetOrigin(), plane.GetFirstDirection(), -plane.GetSecondDirection());
}

std::optional<ZOLMathPlane> IsBodyAPlanarShell(const ZOLBody_var& body) {
  const auto find = [&]() -> std::optional<ZOLMathPlane> {
    std::optional<ZOLMathPlane> plane = GetPlaneAndOrientation(body);
    // A first face whose geometry is not a plane may still be flat within the resolution, so its
    // tangent plane is tried instead.
    if (!plane) plane = GetMiddleTangentPlane(body);
    for (const ZOLOrientedCell& face : FacesOf(body)) {
      // value() is reached only when there is a face, and then one of the two queries above has
      // given a plane. Without faces the loop is skipped and the empty plane is returned.
      if (!LiesIn(*ZOLFace_var(face.cell)->GetSurface(), plane.value())) return std::nullopt;
    }
    return plane;
  };
  if (!body) return find();
  // A reference is asked at every rebuild of what depends on it; the answer lasts as long as the body's cells stay.
  return body->GetKernel().slots.Get<PlanarShell>().plane.Get(*body->GetFactory(), find);
}

// Gives null unless the body has exactly one face and that face is a plane. The result is a new
// surface that reaches far beyond the face's outline, with its normal following the face's
// orientation.
ZOLPlane_var GetOrientedPlaneFromMonocellBody(const ZOLBody_var& body) {
  const std::optional<ZOLMathPlane> plane = GetPlaneAndOrientation(body);
  if (!plane || FacesOf(body).Size() != 1) return nullptr;
  const ZOLSurLimits limits{{-kInfiniteReach, -kInfiniteReach}, {kInfiniteReach, kInfiniteReach}};
  const auto data = std::make_shared<ZOLSurface::Kernel>(ZOLSurface::Kernel{new Geom_Plane(ToPln(*plane)), limits});
  return ZOLNew<ZOLPlane>(body->GetFactory(), data, *plane);
}

// Moves the origin within the plane, to the foot of the given point: for the plane z = 0 with its
// origin at zero, (3, 4, 5) gives the shift (3, 4, 0). Does nothing unless the body is a single
// infinite plane.
void ChangePlaneOrigin(const ZOLBody_var& plane, const ZOLMathPoint& origin) {
  const std::optional<ZOLOrientedCell> face = plane ? WholeInfiniteCell(*plane) : std::nullopt;
  const ZOLPlane_var flat(face ? face->cell->GetCellGeometry() : nullptr);
  if (!flat) return;
  const ZOLMathPlane frame = flat->GetMathPlane();
  const ZOLMathVector shift = frame.Project(origin) - frame.GetOrigin();
  Guarded("plane", [&] { TranslateInPlace(*face->cell, ToVec(shift)); });
}

}  // namespace ZOLRynUtilitiesBody

std::optional<ZOLMathDirection> ZOLRKNGetNormale(const ZOLBody_var& support) {
  const std::optional<ZOLMathPlane> tangent = ZOLRynUtilitiesBody::GetMiddleTangentPlane(support);
  return tangent ? std::optional(tangent->GetNormal()) : std::nullopt;
}

std::optional<ZOLMathDirection> ZOLRKNGetNormale(const ZOLBody_var& support, const ZOLMathPoint& point) {
  if (!support) return std::nullopt;
  const auto place = Guarded("normal of a surface", [&] { return NearestFacePlace(ShapeOf(*support), point); });
  return place ? std::optional(place->normal) : std::nullopt;
}

std::optional<ZOLMathDirection> ZOLRKNGetNormale(const ZOLBody_var& support, const ZOLBody_var& point) {
  // Without a point to go by, the normal at the middle of the first face serves.
  if (!point || point->GetDimension() == kNoDimension) return ZOLRKNGetNormale(support);
  return ZOLRKNGetNormale(support, ZOLVertex_var(point->GetAllCells(kPointDimension).First())->GetCellPoint());
}

// Despite the shared name, this gives a direction tangent to the support and square to the curve,
// taken at the curve's place for the point: a normal on z and a tangent on x give y.
std::optional<ZOLMathDirection> ZOLRKNGetNormale(const ZOLBody_var& support, const ZOLBody_var& curve,
                                                 const ZOLMathPoint& point) {
  const std::optional<ZOLWirePoint> foot = ZOLRynUtilitiesBody::GetTangentOnMultiDomainsWire(curve, point);
  const std::optional<ZOLMathDirection> normal = foot ? ZOLRKNGetNormale(support, foot->point) : std::nullopt;
  if (!normal) return std::nullopt;
  return ZOLMathDirection(Cross(*normal, foot->tangent));
}
