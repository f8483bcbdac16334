#pragma once

#include <array>
#include <map>

#include <Geom_BSplineSurface.hxx>
#include <TopoDS_Shell.hxx>

#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel {

/// Builds a shell from whole B-spline surfaces whose borders meet with the same parameters and sense, as the skins of
/// one sweep do. Unlike sewing, it is quick, changes no surface, and tells which edge is which.
///
/// A border that runs evenly along a line or a circle gets that exact curve. A border that is a point gets no edge.
class SplineShell {
 public:
  /// An edge is null where the border is a point.
  struct Patch {
    TopoDS_Face face;
    TopoDS_Edge firstU, lastU, firstV, lastV;
  };

  /// `error` is how far the surface may be from the shape that it approximates.
  Patch Add(const Handle(Geom_BSplineSurface) & surface, double error);

  const std::vector<Patch>& Patches() const { return patches_; }
  TopoDS_Shell Shell() const;

  /// Borders are compared by their points at equal fractions of their parameters, computed once for each curve.
  using Points = std::array<gp_Pnt, 23>;

 private:
  /// One side of a surface.
  struct Border {
    Handle(Geom_Curve) curve;
    gp_Pnt2d from, to;
    TopAbs_Orientation orientation;  ///< Of the border's edge in the face.
  };

  /// An edge made for a border, with the points of its curve.
  struct MadeEdge {
    TopoDS_Edge edge;
    Points points;
  };

  TopoDS_Vertex VertexAt(const gp_Pnt& point);
  TopoDS_Edge EdgeOn(const Handle(Geom_Curve) & border, double tolerance);

  std::multimap<double, TopoDS_Vertex> verticesByX_;
  ShapeMap<std::vector<MadeEdge>> edgesFrom_;
  std::vector<Patch> patches_;
};

}  // namespace kernel
