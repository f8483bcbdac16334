#pragma once

#include <optional>

#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include "modeler/kernel/topology/Shapes.h"

namespace kernel::healing {

/// Where a point on the border of a face is to go.
struct Pin {
  gp_Pnt2d uv;
  gp_Vec2d along;  ///< The border's direction in the parameters.
  gp_Pnt target;
  bool isFirm = true;              ///< Else it gives way to a fair shape.
  std::optional<gp_Dir> normal{};  ///< That the surface is to have there.
};

/// The fairest change of the face's surface that meets the pins, within `tolerance` if a modest number of poles can.
/// Position goes before tangency. The new surface has the same parameters, so the face's borders hold on it.
Handle(Geom_Surface) Bent(const TopoDS_Face& face, const std::vector<Pin>& pins, double tolerance);

}  // namespace kernel::healing
