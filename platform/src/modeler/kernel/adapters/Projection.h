// Projecting a vertex or an edge onto one cell of a support, along a direction or along the cell's normals.
#pragma once

#include "modeler/kernel/numerics/PreparedCell.h"
#include "modeler/kernel/numerics/Tracing.h"

namespace kernel {

/// One connected part of what a vertex or an edge becomes on the cell.
struct ProjectedPiece {
  TopoDS_Shape shape;   ///< A vertex, or an edge that runs like its source.
  double distance = 0;  ///< The least from the source.
  double from = 0;      ///< Roughly the least parameter of the source edge that it comes from.
};

/// The lines along which points are projected.
struct Rays {
  std::optional<gp_Dir> direction;  ///< In both senses. Without one, the rays are the normals of the target.
  /// When given, each ray stops where it first meets this support, so that a point hidden behind another of its cells
  /// gets no image. The target is one of its cells.
  const Support* obstacle = nullptr;
};

/// An edge that lies along the direction projects to a vertex.
std::vector<ProjectedPiece> ProjectOnto(const TopoDS_Shape& source, const PreparedCell& target, const Rays& rays);

}  // namespace kernel
