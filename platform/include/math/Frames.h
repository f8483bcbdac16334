// Lines, planes and axis systems as values.
#pragma once

#include "math/Vector.h"

class ZOLMathLine {
 public:
  ZOLMathLine() = default;
  ZOLMathLine(const ZOLMathPoint& origin, const ZOLMathDirection& direction) : origin_(origin), direction_(direction) {}

  const ZOLMathPoint& GetOrigin() const { return origin_; }
  const ZOLMathDirection& GetDirection() const { return direction_; }

  ZOLMathPoint Project(const ZOLMathPoint& point) const {
    return origin_ + Dot(point - origin_, direction_) * direction_;
  }
  double DistanceTo(const ZOLMathPoint& point) const { return point.DistanceTo(Project(point)); }

 private:
  ZOLMathPoint origin_;
  ZOLMathDirection direction_;
};

/// An origin and three directions; by default the absolute axis system.
class ZOLMathAxis {
 public:
  ZOLMathAxis() = default;
  /// Right-handed: `second` is turned in its plane until it is at a right angle to `first`.
  ZOLMathAxis(const ZOLMathPoint& origin, const ZOLMathVector& first, const ZOLMathVector& second);
  /// The directions as given, which may be left-handed.
  ZOLMathAxis(const ZOLMathPoint& origin, const ZOLMathVector& first, const ZOLMathVector& second,
              const ZOLMathVector& third)
      : origin_(origin), first_(first), second_(second), third_(third) {}

  const ZOLMathPoint& GetOrigin() const { return origin_; }
  void SetOrigin(const ZOLMathPoint& origin) { origin_ = origin; }
  const ZOLMathDirection& GetFirstDirection() const { return first_; }
  const ZOLMathDirection& GetSecondDirection() const { return second_; }
  const ZOLMathDirection& GetThirdDirection() const { return third_; }

 private:
  ZOLMathPoint origin_;
  ZOLMathDirection first_{1, 0, 0}, second_{0, 1, 0}, third_{0, 0, 1};
};

/// The vector whose components along the directions of `axis` are `coordinates`. The origin plays no part.
ZOLMathVector ConvertCoordinates(const ZOLMathAxis& axis, const ZOLMathVector& coordinates);

/// An oriented plane with two directions in it; by default the xy plane.
class ZOLMathPlane {
 public:
  ZOLMathPlane() = default;
  ZOLMathPlane(const ZOLMathPoint& origin, const ZOLMathDirection& normal);
  ZOLMathPlane(const ZOLMathPoint& origin, const ZOLMathVector& first, const ZOLMathVector& second)
      : axis_(origin, first, second) {}

  const ZOLMathAxis& GetAxis() const { return axis_; }
  const ZOLMathPoint& GetOrigin() const { return axis_.GetOrigin(); }
  void SetOrigin(const ZOLMathPoint& origin) { axis_.SetOrigin(origin); }
  const ZOLMathDirection& GetFirstDirection() const { return axis_.GetFirstDirection(); }
  const ZOLMathDirection& GetSecondDirection() const { return axis_.GetSecondDirection(); }
  const ZOLMathDirection& GetNormal() const { return axis_.GetThirdDirection(); }

  ZOLMathPoint EvalPoint(double u, double v) const { return GetOrigin() + ConvertCoordinates(axis_, {u, v, 0}); }
  /// Positive on the side of the normal.
  double HeightOf(const ZOLMathPoint& point) const { return Dot(point - GetOrigin(), GetNormal()); }
  double DistanceTo(const ZOLMathPoint& point) const { return std::abs(HeightOf(point)); }
  ZOLMathPoint Project(const ZOLMathPoint& point) const { return point - HeightOf(point) * GetNormal(); }

 private:
  ZOLMathAxis axis_;
};

/// A box along the absolute axes.
class ZOLMathBox {
 public:
  ZOLMathBox() = default;
  ZOLMathBox(const ZOLMathPoint& low, const ZOLMathPoint& high) : low_(low), high_(high) {}

  const ZOLMathPoint& GetLow() const { return low_; }
  const ZOLMathPoint& GetHigh() const { return high_; }

 private:
  ZOLMathPoint low_, high_;
};
