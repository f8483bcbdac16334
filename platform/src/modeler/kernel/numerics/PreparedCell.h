// Nearest points and feet of perpendiculars for many points on one cell, or on one support. Kernel exceptions may
// escape from these classes.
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

/// A point on a cell that is nearest, or perpendicular, to a given point.
struct Foot {
  gp_Pnt point;
  double distance = 0;
  gp_Pnt2d uv{};  ///< On a face.
};

/// A vertex, an edge or a face, with what is needed to find feet on it prepared once.
class PreparedCell {
 public:
  explicit PreparedCell(const TopoDS_Shape& cell);

  const TopoDS_Shape& Cell() const { return cell_; }
  const Bnd_Box& Box() const { return box_; }
  bool IsFace() const { return !surface_.IsNull(); }
  /// Only for a face.
  const BRepAdaptor_Surface& Surface() const { return *surface_; }
  /// Only for a face: its normal, as the face is oriented.
  gp_Dir NormalAt(const gp_Pnt2d& uv) const;

  /// The foot of the perpendicular on the near side, if there is one. On a face it is sought over the whole box of the
  /// surface's parameters, or the whole plane, not only inside the face's border.
  std::optional<Foot> Perpendicular(const gp_Pnt& point) const;
  /// The nearest point of the cell, which may be on its border.
  Foot Nearest(const gp_Pnt& point) const;

  /// Where a line meets the cell.
  std::vector<gp_Pnt> Hits(const gp_Lin& line) const;

  /// The pieces of an edge on the face's surface that lie inside the face. They run like the edge and have vertices of
  /// their own.
  Shapes Clip(const TopoDS_Edge& edge) const;

 private:
  std::optional<Foot> PerpendicularOnCurve(const gp_Pnt& point) const;
  gp_Pnt2d ParametersOf(const gp_Pnt& point) const;
  gp_Pnt2d Descend(const gp_Pnt& point) const;
  gp_Pnt2d DescendFrom(const gp_Pnt& point, gp_Pnt2d uv) const;
  /// The foot at those parameters, if the point there is one.
  std::optional<Foot> FootAt(const gp_Pnt& point, const gp_Pnt2d& uv) const;
  /// The pole, for a point that lies above it.
  std::optional<Foot> AbovePole(const gp_Pnt& point) const;
  /// The nearest foot around a pole, for a point where a search stops at the pole because the parameters are singular
  /// there.
  std::optional<Foot> NearestAroundPoles(const gp_Pnt& point) const;
  gp_Pnt2d IntoBox(const gp_Pnt2d& uv) const;

  TopoDS_Shape cell_;
  Bnd_Box box_;
  Handle(BRepAdaptor_Curve) curve_;
  Handle(BRepAdaptor_Surface) surface_;
  std::unique_ptr<BRepTopAdaptor_FClass2d> classifier_;
  /// Starting points for a search on a surface without a formula for its feet.
  std::vector<std::pair<gp_Pnt2d, gp_Pnt>> grid_;
  std::vector<PreparedCell> border_;
  std::vector<Pole> poles_;
  mutable std::unique_ptr<IntCurvesFace_Intersector> intersector_;  ///< Made when first needed.
};

/// The cells of a shape that points are projected onto: its faces, or its edges if it has no face, or its vertices if
/// it has neither.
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

  /// Whether the point lies on an edge that bounds only one face.
  bool IsOnBorder(const gp_Pnt& point) const;

 private:
  TopoDS_Shape shape_;
  std::vector<PreparedCell> cells_;
  mutable std::optional<std::vector<PreparedCell>> freeEdges_;
};

}  // namespace kernel
