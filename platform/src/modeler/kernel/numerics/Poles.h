// Poles: the edges that the kernel flags degenerated, where a face's surface shrinks to a point.
#pragma once

#include <string_view>

#include <gp_Dir.hxx>

#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// A pole of a face, and the normals round it.
struct Pole {
  gp_Pnt point;
  gp_Dir axis;        ///< The mean of the normals round it, as the surface's parameters orient them.
  double spread = 0;  ///< The greatest angle between one of them and the axis: 0 where the surface is smooth.
  /// Places on the pole, each with the move of the parameters that leaves it across the face by a unit of length.
  std::vector<std::pair<gp_Pnt2d, gp_Vec2d>> departures;
};

/// Those of the face, at its degenerated edges, which the shape's lists of edges leave out.
std::vector<Pole> PolesOf(const TopoDS_Face& face);

/// Whether some face of the shape comes to a point where it has no normal, as a cone does at its apex, and its surface
/// has no formula. The kernel's offset takes the apex of a true cone, but on any other surface such a point makes
/// curves that it cannot follow, and it crashes: a revolved spline that meets its axis at other than a right angle,
/// or a sweep or a loft that narrows to a point, comes to one.
bool HasSharpPole(const TopoDS_Shape& shape);

/// Raises "TopOpInPole_ERR_Apex" for the operation when the shape has such a pole, before the kernel sees it.
void RefuseSharpPoles(const TopoDS_Shape& shape, std::string_view operation);

}  // namespace kernel
