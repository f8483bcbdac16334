// The parallel curve of one wire on a support, at a distance measured on the support.
#pragma once

#include "modeler/kernel/numerics/PreparedCell.h"
#include "modeler/kernel/numerics/Tracing.h"
#include "modeler/kernel/numerics/WireView.h"

namespace kernel {

struct ParallelRule {
  /// The distance as a function of the fraction of the wire's length, positive towards normal x tangent.
  std::function<double(double)> distance;
  bool isGeodesic = false;
  bool roundsCorners = false;
};

struct ParallelPiece {
  TopoDS_Shape edge;
  TopoDS_Shape origin;  ///< An edge of the wire, or the vertex of a corner.
};

/// The pieces of the parallel in the wire's order, with vertices of their own, not yet cut at the border of the
/// support.
std::vector<ParallelPiece> ParallelOf(const WireView& wire, const Support& support, const ParallelRule& rule);

/// The length of the geodesic that leaves the wire at a right angle and reaches the point.
double GeodesicDistance(const WireView& wire, const Support& support, const gp_Pnt& point);

}  // namespace kernel
