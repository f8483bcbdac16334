// What one vertex or edge becomes when it is projected on one cell of a support.
#pragma once

#include "modeler/kernel/Footing.h"
#include "modeler/kernel/Tracing.h"

namespace kernel {

struct Shadow {
  TopoDS_Shape shape;   ///< A vertex, or an edge that runs like its source.
  double distance = 0;  ///< The least from the source.
  Range from{};         ///< Roughly the parameters of the source edge that cast it.
};

/// Along both senses of the direction, or without one along the normals. An edge that is seen end-on casts a vertex.
std::vector<Shadow> CastShadows(const TopoDS_Shape& source, const Footing& target,
                                const std::optional<gp_Dir>& direction);

}  // namespace kernel
