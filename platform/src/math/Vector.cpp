/*
 * Measures angles between vectors, tests them for being parallel or orthogonal, and makes unit
 * directions.
 */
#include "math/Vector.h"

namespace {
constexpr double kAngleTolerance = 1e-6;
}

double ZOLMathVector::GetAngleTo(const ZOLMathVector& other) const {
  if (SquareNorm() == 0 || other.SquareNorm() == 0) return 0;
  // Both arguments scale with the lengths, so nothing needs normalising, and the result stays
  // accurate near 0 and 180 degrees, where an arc cosine does not.
  return std::atan2(Cross(*this, other).Norm(), Dot(*this, other));
}

double ZOLMathVector::GetAngleTo(const ZOLMathVector& other, const ZOLMathVector& normal) const {
  const double angle = GetAngleTo(other);
  // From x to y is +90 degrees seen along normal z, and -90 along -z.
  return Dot(Cross(*this, other), normal) < 0 ? -angle : angle;
}

bool ZOLMathVector::IsParallel(const ZOLMathVector& other) const {
  // Scaled by both lengths, so only the angle counts. A zero vector passes as parallel to
  // anything.
  return Cross(*this, other).Norm() <= kAngleTolerance * Norm() * other.Norm();
}

bool ZOLMathVector::IsOrthogonal(const ZOLMathVector& other) const {
  return std::abs(Dot(*this, other)) <= kAngleTolerance * Norm() * other.Norm();
}

ZOLMathDirection::ZOLMathDirection(const ZOLMathVector& vector) : ZOLMathVector(vector) {
  ZOLMathVector& self = *this;
  const double square = SquareNorm();
  if (square == 0) {
    // A zero vector has no direction, so x stands in and the length is always usable.
    self = {1, 0, 0};
  } else if (square != 1) {
    self = (1 / std::sqrt(square)) * vector;
  }
}

ZOLMathDirection ZOLMathDirection::GetOrthogonal() const {
  // The seed must not be close to this direction, or the difference would nearly vanish. For
  // (0,0,1) the result is (1,0,0).
  const ZOLMathVector seed = std::abs(x) < 0.9 ? ZOLMathVector{1, 0, 0} : ZOLMathVector{0, 1, 0};
  return seed - Dot(seed, *this) * *this;
}
