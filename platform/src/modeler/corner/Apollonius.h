// Circles in the xy plane that meet three conditions on points, lines and other circles, in closed form.
//
// Each such condition is linear in the centre (x, y), the radius r and w = x^2 + y^2 - r^2. Three of them leave a line
// in the space of these four, and the definition of w cuts it in at most two circles.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "math/Vector.h"

namespace kernel::apollonius {

struct Circle {
  ZOLMathVector center;
  double radius = 0;
};

/// A point, or a directed line or circle. The latter is given by one of its points, its left normal and its curvature
/// towards that normal, which stays exact as a circle flattens into a line.
struct Condition {
  enum Kind { kThroughPoint, kCenterAtPoint, kTangentToCurve, kCenterOnCurve };

  Kind kind = kThroughPoint;
  ZOLMathVector point{}, normal{};
  double curvature = 0;
  int side = 0;  ///< Of a tangent circle: +1 for a centre on the left, -1 on the right.

  /// The point of the circle, or its centre, that this condition is about.
  ZOLMathVector ContactOf(const Circle& circle) const;
  /// The signed length along the curve from `point` to the foot of `other`.
  double LengthTo(const ZOLMathVector& other) const;
};

/// A centre at a point counts as two conditions and a radius as one; a centre on a curve needs the radius. Conditions
/// that narrowly have no solution give the circle that comes nearest, so the caller checks the contacts.
std::vector<Circle> Solve(std::span<const Condition> conditions, std::optional<double> radius);

}  // namespace kernel::apollonius
