// Conversions between bodies, domains and cells and the kernel's shapes, and queries on shapes.
#pragma once

#include <optional>
#include <vector>

#include <Bnd_Box.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include "modeler/GeoFactory.h"
#include "modeler/Topology.h"

struct ZOLCurve::Kernel {
  Handle(Geom_Curve) curve;
  ZOLCrvLimits limits;
};

struct ZOLSurface::Kernel {
  Handle(Geom_Surface) surface;
  ZOLSurLimits limits;
};

namespace kernel {

using Shapes = std::vector<TopoDS_Shape>;

/// The cell's shape, always in its forward orientation.
const TopoDS_Shape& ShapeOf(const ZOLCell& cell);
TopoDS_Shape ShapeOf(const ZOLOrientedCell& cell);
/// A vertex, a wire with its edges in order, a shell, a solid, or a compound of several solids.
TopoDS_Shape ShapeOf(const ZOLDomain& domain);
/// The shape of the body's only domain, or else a compound of its domains' shapes.
const TopoDS_Shape& ShapeOf(const ZOLBody& body);

/// Gives each shell and wire of a copy, transformed or not, the closedness of the matching domain of the original, so
/// that it need not be computed again: the copy has the original's topology. Does nothing where the domains of the two
/// do not match one to one.
void CopyClosedness(const ZOLBody& original, const ZOLBody& image);

/// The kernel's box of the parameters of a face, computed from its borders. The face keeps it until it is moved in
/// place.
const ZOLSurLimits& UVBoundsOf(const ZOLCell& face);

/// Each cell of the next lower dimension that bounds the cell, once, in the order and orientation first met; edges
/// without length are left out. The kernel's shape is explored only once for each cell.
ZOLOrientedCells BoundaryUsesOf(const ZOLOrientedCell& cell);
/// The same for the cell's forward shape, with the kernel's orientations, as the cell stores them. A walk over many
/// cells can read them without building a list for each.
const std::vector<std::pair<ZOLCell_var, TopAbs_Orientation>>& ForwardBoundaryOf(const ZOLCell& cell);
/// The orientation, in this use of the cell, of a boundary cell met with orientation `met` in the forward shape.
ZOLOrientation BoundaryOrientation(const ZOLOrientedCell& cell, TopAbs_Orientation met);

/// The dimension of a cell of that shape type, or kNoDimension for a type that no cell has.
ZOLDimension CellDimensionOf(TopAbs_ShapeEnum type);
/// The one cell of a vertex, edge, face or solid, whatever the orientation.
ZOLCell_var CellOf(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape);
ZOLOrientedCell OrientedCellOf(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape);

/// A body on the cells of the shape. Each solid, shell and wire becomes a domain; loose faces and edges are grouped by
/// the cells that they share, as ZOLCreateBodyOnCells does. Null when the shape has no cell.
ZOLBody_var MakeBody(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape);

TopoDS_Compound MakeCompound(const Shapes& shapes);
/// A new vertex at the point, with that tolerance.
TopoDS_Vertex MakeVertex(const gp_Pnt& point, double tolerance);
/// Gives an edge on a plane face the curve on that plane that the kernel would otherwise project anew at each call
/// that asks for it. Does nothing where the edge has its curve there or the face is not a plane.
void StoreCurveOnPlane(const TopoDS_Edge& edge, const TopoDS_Face& face);
/// Visits each use of a sub-shape of that type, oriented and located, in the order of a TopExp_Explorer (the shape
/// itself if it is of that type). Unlike the explorer it needs no stack, which would cost an allocation per walk.
// Against the explorer: 0.9% fewer instructions in a rebuild of a chain of 2,000 symmetries.
template <class Visit>
void ForEachSubShape(const TopoDS_Shape& shape, TopAbs_ShapeEnum type, Visit&& visit) {
  if (shape.IsNull() || shape.ShapeType() > type) return;
  if (shape.ShapeType() == type) return visit(shape);
  for (TopoDS_Iterator part(shape); part.More(); part.Next()) ForEachSubShape(part.Value(), type, visit);
}
/// Each sub-shape of that type once, in the order and orientation first met; edges without length are left out.
Shapes SubShapes(const TopoDS_Shape& shape, TopAbs_ShapeEnum type);
/// Wires from copies of edges whose ends meet within `tolerance`, each running like its first edge.
Shapes ChainEdges(const Shapes& edges, double tolerance);

/// A box that holds the shape, computed quickly and so a little too large.
Bnd_Box BoxOf(const TopoDS_Shape& shape);
/// The BoxOf of the cell's shape. The cell keeps it until it is moved.
const Bnd_Box& ExactBoxOf(const ZOLCell& cell);
/// The BoxOf of the shape, kept as ExactBoxOf keeps it when the shape has a cell of `factory`, which may be null.
Bnd_Box KeptBoxOf(const TopoDS_Shape& shape, const ZOLGeoFactory* factory);
/// A box that holds every finite cell of the body's domains, built from the boxes those cells keep; none unless each
/// keeps one. It may be larger than their BoxOf, never smaller.
std::optional<Bnd_Box> KnownEnclosure(const ZOLBody& body);
/// Gives this box to each cell of the body's domains that keeps none. The box must hold every such cell.
void SetKnownEnclosure(const ZOLBody& body, const Bnd_Box& box);
/// The box of the corners of `box`, its gap included, each moved by `move`, an affine map of points. None for an open
/// box.
template <class Move>
std::optional<Bnd_Box> MovedBox(const Bnd_Box& box, const Move& move) {
  if (box.IsOpen()) return std::nullopt;
  Bnd_Box moved;
  if (box.IsVoid()) return moved;
  const gp_XYZ low = box.CornerMin().XYZ(), high = box.CornerMax().XYZ();
  for (int corner = 0; corner < 8; ++corner) {
    moved.Add(move(
        gp_Pnt(corner & 1 ? high.X() : low.X(), corner & 2 ? high.Y() : low.Y(), corner & 4 ? high.Z() : low.Z())));
  }
  return moved;
}
/// A point well inside an edge or a face, the point of a vertex, or a point on the skin of a solid.
gp_Pnt SamplePoint(const TopoDS_Shape& cell);
double Distance(const TopoDS_Shape& shape, const gp_Pnt& point);
/// Raises a failure of `operation` unless the kernel finds the shape well formed.
void CheckValid(const TopoDS_Shape& shape, std::string_view operation);
/// Raises the failure of CheckValid when a face runs twice along an edge that is not its seam, that is, a surface
/// folded onto itself along a border. It costs a small part of CheckValid and serves for skins whose edges are their
/// surfaces' own borders, which are well formed in every other way.
void CheckNoFolds(const TopoDS_Shape& shape, std::string_view operation);

}  // namespace kernel
