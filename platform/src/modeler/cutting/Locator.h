#pragma once

#include <limits>

#include <TopExp.hxx>

#include "modeler/kernel/topology/Shapes.h"

namespace kernel::cutting {

/// The point of a cell that is nearest to some other point.
struct Foot {
  TopoDS_Shape cell;
  gp_Pnt point;
  double distance = 0;
  double parameter = 0;  ///< On an edge.
};

/// Finds the nearest of some vertices, edges or faces, measuring only those whose boxes leave them a chance.
class Locator {
 public:
  static constexpr double kAnyDistance = std::numeric_limits<double>::infinity();

  explicit Locator(Shapes cells);

  /// The feet on all cells within that distance, nearest first.
  std::vector<Foot> Within(const gp_Pnt& point, double distance) const;
  /// The nearest foot, then those that tie with it, as at a vertex or an edge that cells share.
  std::vector<Foot> Nearest(const gp_Pnt& point, double within = kAnyDistance) const;
  bool Touches(const gp_Pnt& point, double tolerance) const { return !Nearest(point, tolerance).empty(); }

 private:
  std::vector<Foot> Search(const gp_Pnt& point, double within, bool onlyNearest) const;

  Shapes cells_;
  std::vector<Bnd_Box> boxes_;
};

/// The cells of the body's domains, oriented and in order.
Shapes TopCells(const ZOLBody& body);

inline TopoDS_Vertex StartOf(const TopoDS_Shape& edge) {
  return TopExp::FirstVertex(TopoDS::Edge(edge), /*CumOri=*/true);
}
inline TopoDS_Vertex EndOf(const TopoDS_Shape& edge) { return TopExp::LastVertex(TopoDS::Edge(edge), /*CumOri=*/true); }

// Unit vectors that follow the orientation of the cell; zero at a singular point.
gp_Vec TangentOf(const TopoDS_Shape& edge, double parameter);
gp_Vec NormalOf(const TopoDS_Shape& face, const gp_Pnt& point);
gp_Vec NormalOf(const TopoDS_Shape& face, const Handle(Geom_Surface) & surface, const gp_Pnt2d& uv);

}  // namespace kernel::cutting
