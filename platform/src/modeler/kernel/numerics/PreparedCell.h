// The feet of many points on one cell, or on one support. Kernel exceptions may leave these classes.
#pragma once

#include <memory>
#include <optional>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <IntCurvesFace_Intersector.hxx>
#include <gp_Lin.hxx>

#include "modeler/kernel/numerics/Poles.h"
#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

struct Foot {
  gp_Pnt point;
  double distance = 0;
  gp_Pnt2d uv{};  ///< On a face.
};

/// A vertex, an edge or a face, prepared for finding feet on it.
class PreparedCell {
 public:
  explicit PreparedCell(const TopoDS_Shape& cell);

  const TopoDS_Shape& Cell() const { return cell_; }
  const Bnd_Box& Box() const { return box_; }
  bool IsFace() const { return !surface_.IsNull(); }
  /// Of a face.
  const BRepAdaptor_Surface& Surface() const { return *surface_; }
  /// Of a face, as it is oriented.
  gp_Dir NormalAt(const gp_Pnt2d& uv) const;

  /// The foot of the perpendicular on the near side, if there is one. On a face it is sought in the whole box of its
  /// parameters, or on its whole plane.
  std::optional<Foot> Perpendicular(const gp_Pnt& point) const;
  /// The nearest point of the cell, which may be on its border.
  Foot Nearest(const gp_Pnt& point) const;

  /// Where a line meets the cell.
  std::vector<gp_Pnt> Hits(const gp_Lin& line) const;

  /// The pieces of an edge on the face's surface that lie in the face. They run like the edge, on vertices of their
  /// own.
  Shapes Clip(const TopoDS_Edge& edge) const;

 private:
  std::optional<Foot> PerpendicularOnCurve(const gp_Pnt& point) const;
  gp_Pnt2d ParametersOf(const gp_Pnt& point) const;
  gp_Pnt2d Descend(const gp_Pnt& point) const;
  gp_Pnt2d DescendFrom(const gp_Pnt& point, gp_Pnt2d uv) const;
  /// The foot, if the parameters are those of one.
  std::optional<Foot> FootAt(const gp_Pnt& point, const gp_Pnt2d& uv) const;
  /// The pole, for a point above it.
  std::optional<Foot> AbovePole(const gp_Pnt& point) const;
  /// The nearest foot round a pole, where a search stops because the parameters are singular there.
  std::optional<Foot> NearestAroundPoles(const gp_Pnt& point) const;
  gp_Pnt2d IntoBox(const gp_Pnt2d& uv) const;

  TopoDS_Shape cell_;
  Bnd_Box box_;
  Handle(BRepAdaptor_Curve) curve_;
  Handle(BRepAdaptor_Surface) surface_;
  std::unique_ptr<BRepTopAdaptor_FClass2d> classifier_;
  std::vector<std::pair<gp_Pnt2d, gp_Pnt>> grid_;  ///< Where a search starts on a surface without a formula for feet.
  std::vector<PreparedCell> border_;
  std::vector<Pole> poles_;
  mutable std::unique_ptr<IntCurvesFace_Intersector> intersector_;  ///< Made when first needed.
};

/// The faces of a shape; without faces its edges; without edges its vertices.
class Support {
 public:
  /// Raises when the shape has no cell.
  explicit Support(const TopoDS_Shape& shape);

  const std::vector<PreparedCell>& Cells() const { return cells_; }

  struct Place {
    Foot foot;
    const PreparedCell* cell = nullptr;
  };
  Place Nearest(const gp_Pnt& point) const;
  double Distance(const gp_Pnt& point) const { return Nearest(point).foot.distance; }

  /// Whether the point is on an edge that bounds one face only.
  bool IsOnBorder(const gp_Pnt& point) const;

 private:
  TopoDS_Shape shape_;
  std::vector<PreparedCell> cells_;
  mutable std::optional<std::vector<PreparedCell>> freeEdges_;
};

}  // namespace kernel
