/*
 * Completes axis systems and planes from a few directions, and turns coordinates in an axis system
 * into a vector.
 */
#include "math/Frames.h"

ZOLMathAxis::ZOLMathAxis(const ZOLMathPoint& origin, const ZOLMathVector& first, const ZOLMathVector& second)
    : origin_(origin), first_(first) {
  // The third direction comes first, then the second is squared up: (1,0,0) and (1,1,0) give third
  // (0,0,1) and second (0,1,0). A parallel second spans no plane, so an orthogonal one replaces
  // it.
  third_ = Cross(first_, first_.IsParallel(second) ? first_.GetOrthogonal() : second);
  second_ = Cross(third_, first_);
}

ZOLMathVector ConvertCoordinates(const ZOLMathAxis& axis, const ZOLMathVector& coordinates) {
  return coordinates.x * axis.GetFirstDirection() + coordinates.y * axis.GetSecondDirection() +
         coordinates.z * axis.GetThirdDirection();
}

ZOLMathPlane::ZOLMathPlane(const ZOLMathPoint& origin, const ZOLMathDirection& normal)
    : axis_(origin, normal.GetOrthogonal(), Cross(normal, normal.GetOrthogonal()), normal) {}
