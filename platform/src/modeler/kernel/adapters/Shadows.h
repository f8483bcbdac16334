// What one vertex or edge becomes when it is projected on one cell of a support.
#pragma once

#include "modeler/kernel/numerics/Footing.h"
#include "modeler/kernel/numerics/Tracing.h"

namespace kernel {

struct Shadow {
  TopoDS_Shape shape;   ///< A vertex, or an edge that runs like its source.
  double distance = 0;  ///< The least from the source.
  double from = 0;      ///< Roughly the least parameter of the source edge that casts it.
};

struct Rays {
  std::optional<gp_Dir> direction;  ///< Both its senses. Without one the rays are the normals of the target.
  const Support* screen = nullptr;  ///< Stops each ray where it first meets it. The target is one of its cells.
};

/// An edge that is seen end-on casts a vertex.
std::vector<Shadow> CastShadows(const TopoDS_Shape& source, const Footing& target, const Rays& rays);

}  // namespace kernel
