/*
 * Stretches space along each direction of an axis system by its own ratio, by moving to absolute
 * axes, scaling there and moving back.
 */
#include "math/Scaling.h"

ZOLMathTransformation ZOLMathScaling(const ZOLMathAxis& axis, const ZOLMathVector& ratios) {
  const ZOLMathAxis absolute;
  const ZOLMathTransformation stretch({{{ratios.x, 0, 0}, {0, ratios.y, 0}, {0, 0, ratios.z}}}, {});
  return ZOLMathTransformation(absolute, axis) * stretch * ZOLMathTransformation(axis, absolute);
}
