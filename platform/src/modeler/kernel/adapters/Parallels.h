// The parallel of one wire on a support.
#pragma once

#include "modeler/kernel/numerics/PreparedCell.h"
#include "modeler/kernel/numerics/Tracing.h"
#include "modeler/kernel/numerics/WireView.h"

namespace kernel {

struct ParallelRule {
  /// By the share of the wire's length; positive towards normal x tangent.
  std::function<double(double)> distance;
  bool isGeodesic = false;
  bool roundsCorners = false;
};

struct ParallelPiece {
  TopoDS_Shape edge;
  TopoDS_Shape origin;  ///< An edge of the wire, or the vertex of a corner.
};

/// In the wire's order, on vertices of their own, and not yet cut off at the border of the support.
std::vector<ParallelPiece> ParallelOf(const WireView& wire, const Support& support, const ParallelRule& rule);

/// The length of the geodesic that leaves the wire at a right angle and reaches the point.
double GeodesicDistance(const WireView& wire, const Support& support, const gp_Pnt& point);

}  // namespace kernel
