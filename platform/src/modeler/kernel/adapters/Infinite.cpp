#include "modeler/kernel/adapters/Infinite.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Lin.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/containers/Memo.h"
#include "modeler/kernel/containers/SmallSet.h"
#include "modeler/kernel/topology/CellData.h"

namespace kernel {
namespace {

TopoDS_Edge Stretch(const ZOLMathLine& line, double reach) {
  return BRepBuilderAPI_MakeEdge(gp_Lin(ToPnt(line.GetOrigin()), ToDir(line.GetDirection())), -reach, reach);
}

TopoDS_Face Square(const ZOLMathPlane& plane, double reach) {
  return BRepBuilderAPI_MakeFace(ToPln(plane), -reach, reach, -reach, reach);
}

ZOLBody_var MarkedInfinite(const ZOLBody_var& body) {
  for (const ZOLCell_var& cell : body->GetAllCells()) cell->GetKernel().infinite = true;
  return body;
}

bool IsFar(const ZOLCell_var& vertex) {
  return ZOLVertex_var(vertex)->GetCellPoint().AsVector().Norm() > kInfiniteReach / 2;
}

/// The far vertices of a body whose cells were marked, kept with it while no cell of its factory moves. A body cut
/// again and again by finite cutters keeps most of its vertices, which then need not be measured at each cut. They are
/// not counted: the body holds them.
using FarVertices = Memo<std::vector<ZOLCell*>>;

/// Those of the body, if it still keeps them.
const std::vector<ZOLCell*>* KnownFarVertices(const ZOLBody& body) {
  const FarVertices* memo = body.GetKernel().slots.Find<FarVertices>();
  return memo ? memo->Find(*body.GetFactory()) : nullptr;
}

}  // namespace

std::optional<ZOLOrientedCell> WholeInfiniteCell(const ZOLBody& body) {
  if (body.GetNbDomains() != 1 || body.GetDomain(1)->GetNbCells() != 1) return std::nullopt;
  const ZOLOrientedCell only = body.GetDomain(1)->GetOrientedCells().First();
  if (!only.cell->IsInfinite()) return std::nullopt;
  const Bnd_Box& box = ExactBoxOf(*only.cell);
  const gp_Pnt middle((box.CornerMin().XYZ() + box.CornerMax().XYZ()) / 2);
  return ToMath(middle).AsVector().Norm() < kInfiniteReach / 4 ? std::optional(only) : std::nullopt;
}

ZOLBody_var MakeInfiniteLine(const ZOLGeoFactory_var& factory, const ZOLMathLine& line) {
  return MarkedInfinite(MakeBody(factory, Stretch(line, kInfiniteReach)));
}

ZOLBody_var MakeInfinitePlane(const ZOLGeoFactory_var& factory, const ZOLMathPlane& plane) {
  return MarkedInfinite(MakeBody(factory, Square(plane, kInfiniteReach)));
}

ZOLBody_var MakeInfiniteHalfPlane(const ZOLGeoFactory_var& factory, const ZOLMathPlane& plane) {
  return MarkedInfinite(
      MakeBody(factory, BRepBuilderAPI_MakeFace(ToPln(plane), -kInfiniteReach, kInfiniteReach, 0, kInfiniteReach)));
}

bool HasInfiniteCell(const ZOLBody& body) {
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
      if (use.cell->IsInfinite()) return true;
    }
  }
  return false;
}

void MarkFarCells(const ZOLBody_var& result, const ZOLBody_var& before) {
  // A cell can only reach far out through a far vertex of the result: the cells that such a vertex bounds, and those
  // that they bound in turn. Most results have none, and no other cell is walked.
  const std::vector<ZOLCell*>* known = before ? KnownFarVertices(*before) : nullptr;
  std::vector<ZOLCell*> reaching = result->GetKernel().slots.Get<FarVertices>().Get(*result->GetFactory(), [&] {
    std::vector<ZOLCell*> far;
    const std::span<ZOLCell* const> vertices = IndexedCells(*result, kPointDimension);
    // A vertex of `before` is far only if it is among those found then.
    const std::vector<bool> ofBefore = WhichBelongTo(vertices, known ? before : nullptr);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      if (!ofBefore[i] && IsFar(vertices[i])) far.push_back(vertices[i]);
    }
    if (known) {
      for (ZOLCell* vertex : *known) {
        if (vertex->BelongsTo(result)) far.push_back(vertex);
      }
    }
    return far;
  });
  SmallSet<const ZOLCell*> met(reaching.size());
  for (const ZOLCell* cell : reaching) met.Insert(cell);
  std::vector<ZOLCell*> bounded;
  for (std::size_t i = 0; i < reaching.size(); ++i) {
    reaching[i]->GetKernel().infinite = true;
    BoundedCellsIn(*reaching[i], result, bounded);
    for (ZOLCell* cell : bounded) {
      if (met.Insert(cell).second) reaching.push_back(cell);
    }
  }
}

TopoDS_Shape SizedTo(const ZOLBody& body, const Bnd_Box& box) {
  const std::optional<ZOLOrientedCell> whole = WholeInfiniteCell(body);
  if (!whole || box.IsVoid()) return ShapeOf(body);
  const ZOLMathPoint middle = Midpoint(ToMath(box.CornerMin()), ToMath(box.CornerMax()));
  const double reach = std::sqrt(box.SquareExtent()) + 1;
  const TopAbs_Orientation orientation = ShapeOf(*whole).Orientation();
  if (const ZOLLine_var line{whole->cell->GetCellGeometry()}) {
    return Stretch({line->GetMathLine().Project(middle), line->GetDirection()}, reach).Oriented(orientation);
  }
  if (const ZOLPlane_var flat{whole->cell->GetCellGeometry()}) {
    ZOLMathPlane plane = flat->GetMathPlane();
    plane.SetOrigin(plane.Project(middle));
    return Square(plane, reach).Oriented(orientation);
  }
  return ShapeOf(body);
}

}  // namespace kernel
