/*
 * Puts new surfaces under chosen faces of a copy and makes the edges and vertices around them
 * agree again. Resurfaced first gathers the borders of each face of the copy, indexed by edge,
 * while it swaps the surfaces. AttachBorders then writes the parameter curves onto the new
 * surfaces, Retrace gives each touched edge a space curve and a tolerance, and Recenter places the
 * vertices. The order matters: curves are stored against the surface that a face has at that
 * moment, and vertex tolerances build on those of the edges.
 */
#include "modeler/healing/Resurface.h"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <TopExp.hxx>

#include "modeler/healing/Borders.h"

namespace kernel::healing {
namespace {

// Both ends count, so a border is measured at 65 places.
constexpr int kSamples = 64;
/// The worst place may lie between the samples.
constexpr double kMargin = 1.2;

// The type passed last keeps the change to the cell itself: setting an edge leaves its vertices
// alone. A distance of 0.01 gives a tolerance of 0.0120001.
void SetTolerance(const TopoDS_Shape& cell, double distance) {
  ShapeFix_ShapeTolerance().SetTolerance(cell, kMargin * distance + Precision::Confusion(), cell.ShapeType());
}

/// Writes the borders of one edge onto their surfaces. Those of flat faces may not have been written out before.
void AttachBorders(const std::vector<Border>& borders) {
  const BRep_Builder builder;
  const TopoDS_Edge edge = TopoDS::Edge(borders.front().edge.Oriented(TopAbs_FORWARD));
  for (const Border& border : borders) {
    // A second border of the same edge on the same face means a seam, where the face meets itself.
    const auto other = std::find_if(borders.begin(), borders.end(), [&](const Border& side) {
      return &side != &border && side.face.IsSame(border.face);
    });
    if (other == borders.end()) {
      builder.UpdateEdge(edge, border.curve, border.face, 0);
    } else if (border.edge.Orientation() == TopAbs_FORWARD) {
      // Both curves of a seam must go in together, that of the forward side first. The reversed
      // side is skipped, or it would write the pair again in the wrong order.
      builder.UpdateEdge(edge, border.curve, other->curve, border.face, 0);
    }
  }
}

/// Gives an edge the curve of `leader`, and the tolerance that takes in its other borders.
void Retrace(const Border& leader, const std::vector<Border>& borders) {
  Adaptor3d_CurveOnSurface trace(new Geom2dAdaptor_Curve(leader.curve, leader.first, leader.last),
                                 new GeomAdaptor_Surface(leader.surface));
  Handle(Geom_Curve) curve;
  double worst = 0, mean = 0;
  GeomLib::BuildCurve3d(ZOLTolerance::kResolution / 1000, trace, leader.first, leader.last, curve, worst, mean);
  BRep_Builder().UpdateEdge(leader.edge, curve, 0);
  BRep_Builder().Range(leader.edge, leader.first, leader.last);

  double distance = 0;
  // The leader is measured too, so the error of approximating its curve also counts.
  for (const Border& border : borders) {
    for (int i = 0; i <= kSamples; ++i) {
      const double share = 1.0 * i / kSamples;
      distance =
          std::max(distance, border.PointAt(share).Distance(curve->Value(std::lerp(leader.first, leader.last, share))));
    }
  }
  SetTolerance(leader.edge, distance);
}

/// Moves each of the vertices to the middle of the border ends that it stands for.
void Recenter(const Shapes& vertices, const std::vector<Border>& borders) {
  struct End {
    gp_Pnt point;
    double tolerance;
  };
  ShapeMap<std::vector<End>> ends;
  for (const Border& border : borders) {
    // The first vertex is the one where the curve starts, whatever the orientation of the edge, so
    // it matches the border's place 0.
    ends[TopExp::FirstVertex(border.edge)].push_back({border.PointAt(0), BRep_Tool::Tolerance(border.edge)});
    ends[TopExp::LastVertex(border.edge)].push_back({border.PointAt(1), BRep_Tool::Tolerance(border.edge)});
  }
  for (const TopoDS_Shape& vertex : vertices) {
    gp_XYZ center;
    for (const End& end : ends[vertex]) center += end.point.XYZ() / static_cast<double>(ends[vertex].size());
    double reach = 0;
    // The vertex has to reach the farthest end and that edge's own tolerance: ends 0.002 apart on
    // edges of tolerance 0.0001 give 0.001 + 0.0001 = 0.0011.
    for (const End& end : ends[vertex]) reach = std::max(reach, end.point.Distance(center) + end.tolerance);
    // A tolerance of 0 leaves the old one standing, as the builder only ever raises it.
    // SetTolerance then replaces it, and may lower it.
    BRep_Builder().UpdateVertex(TopoDS::Vertex(vertex), center, 0);
    SetTolerance(vertex, reach);
  }
}

}  // namespace

TopoDS_Shape Resurfaced(const TopoDS_Shape& shape, const ShapeMap<Handle(Geom_Surface)>& surfaces) {
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape);
  // Faces are paired by position, which relies on the copy listing them in the order of the
  // original.
  const Shapes originals = SubShapes(shape, TopAbs_FACE), faces = SubShapes(copy, TopAbs_FACE);
  std::vector<Border> borders;
  ShapeMap<std::vector<Border>> bordersAt;
  Shapes changed;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const auto surface = surfaces.find(originals[i]);
    for (Border& border : BordersOf(faces[i])) {
      border.isFrozen = surface == surfaces.end();
      // The border keeps its old parameter curve on the new surface, which works only because both
      // surfaces share their parameters.
      if (!border.isFrozen) border.surface = surface->second;
      borders.push_back(border);
      bordersAt[border.edge].push_back(border);
    }
    if (surface == surfaces.end()) continue;
    BRep_Builder().UpdateFace(TopoDS::Face(faces[i]), surface->second, {}, Precision::Confusion());
    changed.push_back(faces[i]);
  }

  for (const Border& border : borders) {
    if (!border.isFrozen) AttachBorders(bordersAt[border.edge]);
  }
  for (const TopoDS_Shape& edge : SubShapes(MakeCompound(changed), TopAbs_EDGE)) {
    const std::vector<Border>& sides = bordersAt[edge];
    // Of two sides, a frozen one leads wherever it stands in the list, since its face stays put.
    // If neither is frozen, the first leads.
    Retrace(sides.back().isFrozen ? sides.back() : sides.front(), sides);
  }
  Recenter(SubShapes(MakeCompound(changed), TopAbs_VERTEX), borders);
  // A second copy sheds what the edges still know of the old surfaces.
  return BRepBuilderAPI_Copy(copy, /*copyGeom=*/false);
}

}  // namespace kernel::healing
