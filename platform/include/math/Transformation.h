#pragma once

#include <array>

#include "math/Frames.h"

/// An affine transformation; by default the identity.
class ZOLMathTransformation {
 public:
  /// The images of the three absolute directions.
  using Columns = std::array<ZOLMathVector, 3>;

  ZOLMathTransformation() = default;
  ZOLMathTransformation(const Columns& columns, const ZOLMathVector& vector) : columns_(columns), vector_(vector) {}
  /// The translation by a vector.
  explicit ZOLMathTransformation(const ZOLMathVector& vector) : vector_(vector) {}
  /// The rotation by an angle in radians, counter-clockwise about a line.
  ZOLMathTransformation(double angle, const ZOLMathLine& axis);
  /// The motion that takes one axis system onto another.
  ZOLMathTransformation(const ZOLMathAxis& from, const ZOLMathAxis& to);

  const Columns& GetColumns() const { return columns_; }
  const ZOLMathVector& GetVector() const { return vector_; }
  void SetVector(const ZOLMathVector& vector) { vector_ = vector; }

  double Determinant() const { return Dot(columns_[0], Cross(columns_[1], columns_[2])); }
  bool IsIdentity() const;
  bool IsFinite() const;
  /// Whether it keeps angles: a motion or a mirror, with one scale in all directions.
  bool IsSimilarity() const;

  ZOLMathVector operator*(const ZOLMathVector& vector) const;
  ZOLMathPoint operator*(const ZOLMathPoint& point) const;
  ZOLMathAxis operator*(const ZOLMathAxis& axis) const;
  /// `first` is applied first.
  ZOLMathTransformation operator*(const ZOLMathTransformation& first) const;

 private:
  Columns columns_{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  ZOLMathVector vector_;
};
