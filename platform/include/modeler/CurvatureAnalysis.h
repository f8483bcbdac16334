#pragma once

#include "modeler/Topology.h"

namespace ZOLStCurvatureFunctional {

/// Radii of curvature. Straight places do not count, and a straight edge answers 0 for both.
struct Extremums {
  double minimum = 0, maximum = 0;
};

/// Over evenly spaced samples of an edge.
Extremums GetMinMaxExtremums(const ZOLCell& edge);

}  // namespace ZOLStCurvatureFunctional
