// Poles: the places where a face's surface shrinks to a point, which the kernel marks with degenerated edges.
#pragma once

#include <string_view>

#include <gp_Dir.hxx>

#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// A pole of a face, and the normals round it.
struct Pole {
  gp_Pnt point;
  gp_Dir axis;  ///< The mean of the normals around it, oriented by the surface's parameters.
  /// The greatest angle between one of those normals and the axis: 0 where the surface is smooth at the pole.
  double spread = 0;
  /// Parameters on the pole, each with the change of parameters that moves a unit of length away from the pole into
  /// the face.
  std::vector<std::pair<gp_Pnt2d, gp_Vec2d>> departures;
};

/// The poles of the face, at its degenerated edges, which SubShapes leaves out.
std::vector<Pole> PolesOf(const TopoDS_Face& face);

/// Whether some face of the shape, on a surface without a formula, comes to a point where it has no normal, as a cone
/// does at its apex. The kernel's offset handles the apex of a true cone, but on any other surface such a point makes
/// curves that the kernel cannot follow, and it crashes. A revolved spline that meets its axis at other than a right
/// angle has such a point, and so does a sweep or a loft that narrows to a point.
bool HasSharpPole(const TopoDS_Shape& shape);

/// Raises "TopOpInPole_ERR_Apex" for the operation when the shape has such a pole, before the kernel sees it.
void RefuseSharpPoles(const TopoDS_Shape& shape, std::string_view operation);

}  // namespace kernel
