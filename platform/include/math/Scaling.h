// Scalings as transformations. A ratio of -1 makes a symmetry.
#pragma once

#include "math/Transformation.h"

/// By one ratio along each direction of an axis system, about its origin.
ZOLMathTransformation ZOLMathScaling(const ZOLMathAxis& axis, const ZOLMathVector& ratios);

/// In all directions, about a point.
inline ZOLMathTransformation ZOLMathScaling(const ZOLMathPoint& center, double ratio) {
  return ZOLMathScaling(ZOLMathAxis(center, {1, 0, 0}, {0, 1, 0}), {ratio, ratio, ratio});
}

/// Of the distances from a plane.
inline ZOLMathTransformation ZOLMathScaling(const ZOLMathPlane& plane, double ratio) {
  return ZOLMathScaling(plane.GetAxis(), {1, 1, ratio});
}
