/*
 * Implements affine maps as three columns, the images of the base vectors, and a translation that
 * is added last. The constructors for rotations and changes of axis system fill the columns first,
 * then find the translation from a point whose image is known.
 */
#include "math/Transformation.h"

#include <algorithm>

namespace {
constexpr double kRoundingNoise = 1e-12;
}

ZOLMathTransformation::ZOLMathTransformation(double angle, const ZOLMathLine& axis) {
  const ZOLMathDirection& direction = axis.GetDirection();
  for (ZOLMathVector& column : columns_) {
    // Only the part across the axis turns; the part along it stays. A quarter turn about z takes
    // (1,0,0) to (0,1,0).
    const ZOLMathVector along = Dot(column, direction) * direction;
    column = along + std::cos(angle) * (column - along) + std::sin(angle) * Cross(direction, column);
  }
  // Needs finished columns and a translation that is still zero, as the product adds it. A half
  // turn about the line along z through (1,0,0) sends that point to (-1,0,0), so the translation
  // is (2,0,0).
  vector_ = axis.GetOrigin() - *this * axis.GetOrigin();
}

ZOLMathTransformation::ZOLMathTransformation(const ZOLMathAxis& from, const ZOLMathAxis& to) {
  for (ZOLMathVector& column : columns_) {
    // The coordinates of a base vector in one system are reused in the other. Dot products give
    // them only if the directions of `from` are orthonormal.
    column = ConvertCoordinates(to, {Dot(column, from.GetFirstDirection()), Dot(column, from.GetSecondDirection()),
                                     Dot(column, from.GetThirdDirection())});
  }
  vector_ = to.GetOrigin() - *this * from.GetOrigin();
}

bool ZOLMathTransformation::IsIdentity() const {
  const auto isSame = [](const ZOLMathVector& a, const ZOLMathVector& b) { return (a - b).Norm() <= kRoundingNoise; };
  const Columns identity = ZOLMathTransformation().columns_;
  return isSame(vector_, {}) && std::equal(columns_.begin(), columns_.end(), identity.begin(), isSame);
}

bool ZOLMathTransformation::IsFinite() const {
  return vector_.IsFinite() && columns_[0].IsFinite() && columns_[1].IsFinite() && columns_[2].IsFinite();
}

bool ZOLMathTransformation::IsSimilarity() const {
  const double square = columns_[0].SquareNorm();
  for (int i = 0; i < 3; ++i) {
    for (int j = i; j < 3; ++j) {
      // Columns must be equally long and mutually orthogonal. The tolerance grows with the squared
      // length, so the scale does not matter, and a mirror image passes too.
      if (std::abs(Dot(columns_[i], columns_[j]) - (i == j ? square : 0)) > kRoundingNoise * square) return false;
    }
  }
  // A map with all columns zero gets through the loop, and is refused here.
  return square > 0;
}

ZOLMathVector ZOLMathTransformation::operator*(const ZOLMathVector& vector) const {
  // The translation is left out, since a vector has no position; the product with a point adds it.
  return vector.x * columns_[0] + vector.y * columns_[1] + vector.z * columns_[2];
}

ZOLMathPoint ZOLMathTransformation::operator*(const ZOLMathPoint& point) const {
  return ZOLMathPoint() + *this * point.AsVector() + vector_;
}

ZOLMathAxis ZOLMathTransformation::operator*(const ZOLMathAxis& axis) const {
  return {*this * axis.GetOrigin(), *this * axis.GetFirstDirection(), *this * axis.GetSecondDirection(),
          *this * axis.GetThirdDirection()};
}

ZOLMathTransformation ZOLMathTransformation::operator*(const ZOLMathTransformation& first) const {
  // The right operand acts first, so its translation is carried through this map's columns before
  // this map's own is added.
  return {{*this * first.columns_[0], *this * first.columns_[1], *this * first.columns_[2]},
          *this * first.vector_ + vector_};
}
