// The point among samples that lies farthest from a figure.
#pragma once

#include <vector>

#include "math/Vector.h"

namespace kernel {

/// The first of `points` that lies farthest from `figure`, a point, a line or a plane: a later point is taken only
/// where it lies more than `margin` farther, so that rounding noise among points equally far cannot change the choice.
/// There must be a point.
template <class Figure>
ZOLMathPoint FarthestFrom(const Figure& figure, const std::vector<ZOLMathPoint>& points, double margin) {
  ZOLMathPoint farthest = points.front();
  for (const ZOLMathPoint& point : points) {
    if (figure.DistanceTo(point) > figure.DistanceTo(farthest) + margin) farthest = point;
  }
  return farthest;
}

}  // namespace kernel
