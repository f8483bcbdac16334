// Points, vectors and directions. Lengths are in model units, angles in radians.
#pragma once

#include <cmath>
#include <numbers>

inline constexpr double ZOLPI = std::numbers::pi;
inline constexpr double ZOL2PI = 2 * ZOLPI;
inline constexpr double ZOLDegreeToRadian = ZOLPI / 180;
inline constexpr double ZOLRadianToDegree = 180 / ZOLPI;

struct ZOLMathVector {
  double x = 0, y = 0, z = 0;

  double SquareNorm() const { return x * x + y * y + z * z; }
  double Norm() const { return std::sqrt(SquareNorm()); }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  /// In [0, pi]; 0 when either vector is zero.
  double GetAngleTo(const ZOLMathVector& other) const;
  /// In [-pi, pi], counter-clockwise about `normal`.
  double GetAngleTo(const ZOLMathVector& other, const ZOLMathVector& normal) const;
  /// Within a millionth of a radian, in either sense.
  bool IsParallel(const ZOLMathVector& other) const;
  bool IsOrthogonal(const ZOLMathVector& other) const;

  bool operator==(const ZOLMathVector&) const = default;
};

inline ZOLMathVector operator+(const ZOLMathVector& a, const ZOLMathVector& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline ZOLMathVector operator*(double factor, const ZOLMathVector& v) {
  return {factor * v.x, factor * v.y, factor * v.z};
}
inline ZOLMathVector operator-(const ZOLMathVector& v) { return {-v.x, -v.y, -v.z}; }
inline ZOLMathVector operator-(const ZOLMathVector& a, const ZOLMathVector& b) { return a + -b; }
inline ZOLMathVector operator/(const ZOLMathVector& v, double d) { return {v.x / d, v.y / d, v.z / d}; }
inline double Dot(const ZOLMathVector& a, const ZOLMathVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline ZOLMathVector Cross(const ZOLMathVector& a, const ZOLMathVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// A unit vector. The zero vector gives (1, 0, 0), and a vector of length exactly 1 is kept bit for bit.
struct ZOLMathDirection : ZOLMathVector {
  ZOLMathDirection() : ZOLMathVector{1, 0, 0} {}
  ZOLMathDirection(double dx, double dy, double dz) : ZOLMathDirection(ZOLMathVector{dx, dy, dz}) {}
  ZOLMathDirection(const ZOLMathVector& vector);

  /// Some direction at a right angle to this one.
  ZOLMathDirection GetOrthogonal() const;
};

struct ZOLMathPoint {
  double x = 0, y = 0, z = 0;

  ZOLMathVector AsVector() const { return {x, y, z}; }
  double DistanceTo(const ZOLMathPoint& other) const { return (AsVector() - other.AsVector()).Norm(); }
  bool IsFinite() const { return AsVector().IsFinite(); }

  bool operator==(const ZOLMathPoint&) const = default;
};

inline ZOLMathVector operator-(const ZOLMathPoint& to, const ZOLMathPoint& from) {
  return to.AsVector() - from.AsVector();
}
inline ZOLMathPoint operator+(const ZOLMathPoint& p, const ZOLMathVector& v) {
  return {p.x + v.x, p.y + v.y, p.z + v.z};
}
inline ZOLMathPoint operator-(const ZOLMathPoint& p, const ZOLMathVector& v) { return p + -v; }
inline ZOLMathPoint Midpoint(const ZOLMathPoint& a, const ZOLMathPoint& b) { return a + 0.5 * (b - a); }
