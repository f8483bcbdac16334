/*
 * Finds the circles in a plane that meet given conditions, such as passing through a point or
 * touching a curve. With w = x^2 + y^2 - r^2 as a fourth unknown beside centre and radius, each
 * condition becomes linear. Three equations leave a line of solutions, and the definition of w, a
 * quadratic along that line, picks at most two circles. ContactOf and LengthTo then locate a found
 * circle on the curve of a condition.
 */
#include "modeler/corner/Apollonius.h"

#include <algorithm>
#include <array>

namespace kernel::apollonius {
namespace {

enum Column { kW, kX, kY, kR, kConstant };
constexpr int kUnknowns = 4;

/// Below this the conditions repeat each other, as those of two parallel lines do.
constexpr double kSingular = 1e-9;

using Unknowns = std::array<double, kUnknowns>;
using Equation = std::array<double, kUnknowns + 1>;  ///< Its terms add up to zero.
using System = std::array<Equation, 3>;

/// With `origin` as the origin, which keeps the squares small.
System EquationsOf(std::span<const Condition> conditions, std::optional<double> radius, const ZOLMathVector& origin) {
  System system{};
  std::size_t count = 0;
  // The radius and each condition add one row, a fixed centre two. A fourth row makes at() throw;
  // a missing one stays zero, which SolutionsOf rejects as singular.
  const auto add = [&](const Equation& equation) { system.at(count++) = equation; };
  if (radius) add({0, 0, 0, 1, -*radius});
  for (const Condition& condition : conditions) {
    const ZOLMathVector p = condition.point - origin, n = condition.normal;
    const double k = condition.curvature;
    if (condition.kind == Condition::kThroughPoint) {
      // Half of |centre - p|^2 = r^2. For p = (2,0) the row is w/2 - 2x + 2 = 0, which the circle
      // about (1,0) of radius 1 meets with w = 0.
      add({0.5, -p.x, -p.y, 0, p.SquareNorm() / 2});
    } else if (condition.kind == Condition::kCenterAtPoint) {
      add({0, 1, 0, 0, -p.x});
      add({0, 0, 1, 0, -p.y});
    } else {
      // For a centre on the curve, the k r^2 / 2 taken off within w must be put back. That is
      // linear only with r known, so this kind needs a radius, and value() throws without one.
      const double ofRadius = condition.kind == Condition::kTangentToCurve ? condition.side : k * radius.value() / 2;
      add({k / 2, -k * p.x - n.x, -k * p.y - n.y, ofRadius, k * p.SquareNorm() / 2 + Dot(n, p)});
    }
  }
  return system;
}

/// Solves for the unknowns other than `free`, with `column` as the constant terms. They are answered multiplied by
/// their determinant, which itself takes the place of `free`.
Unknowns Cramer(const System& system, int free, int column) {
  const auto vectorOf = [&](int index) { return ZOLMathVector{system[0][index], system[1][index], system[2][index]}; };
  const int i = (free + 1) % kUnknowns, j = (free + 2) % kUnknowns, k = (free + 3) % kUnknowns;
  // The terms add up to zero, so the constant column changes sign on the right-hand side.
  const ZOLMathVector a = vectorOf(i), b = vectorOf(j), c = vectorOf(k), right = -vectorOf(column);
  Unknowns solution{};
  solution[i] = Dot(right, Cross(b, c));
  solution[j] = Dot(a, Cross(right, c));
  solution[k] = Dot(a, Cross(b, right));
  solution[free] = Dot(a, Cross(b, c));
  return solution;
}

struct Line {
  Unknowns origin, direction;
};

std::optional<Line> SolutionsOf(const System& system) {
  // With the free column as the constants, this gives a vector that all three equations send to
  // zero: the direction of the line of solutions.
  const Unknowns direction = Cramer(system, kW, kW);
  const auto largest = std::max_element(direction.begin(), direction.end(),
                                        [](double a, double b) { return std::abs(a) < std::abs(b); });
  // Written as a negated comparison so that a NaN is refused too.
  if (!(std::abs(*largest) > kSingular)) return std::nullopt;

  // The entries of the direction are, up to sign, the determinants left by freeing each unknown.
  // Freeing the largest makes the division below the most stable.
  const int free = static_cast<int>(largest - direction.begin());
  Unknowns origin = Cramer(system, free, kConstant);
  const double determinant = origin[free];
  for (double& value : origin) value /= determinant;
  // The slot held the determinant, now divided by itself to 1; the free unknown is zero at the
  // origin of the line.
  origin[free] = 0;
  return Line{origin, direction};
}

/// Of a t^2 + b t + c, without cancellation. Where there are none its extremum stands in for both; for a = 0 one is
/// not finite.
std::array<double, 2> Roots(double a, double b, double c) {
  const double discriminant = b * b - 4 * a * c;
  if (discriminant <= 0) return {-b / (2 * a), -b / (2 * a)};
  // The root takes the sign of b, so the two are never subtracted. For t^2 - 3t + 2, q is 2 and
  // the roots are 1 and 2.
  const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
  return {c / q, q / a};
}

double Product(const Unknowns& a, const Unknowns& b) { return a[kX] * b[kX] + a[kY] * b[kY] - a[kR] * b[kR]; }

}  // namespace

ZOLMathVector Condition::ContactOf(const Circle& circle) const {
  if (kind == kCenterAtPoint || kind == kCenterOnCurve) return circle.center;
  if (kind == kThroughPoint) return circle.center + circle.radius * ZOLMathDirection(point - circle.center);
  const double height = side * circle.radius;
  // The first factor turns the normal round when the centre lies beyond the centre of curvature.
  // With curvature 1, point (0,0), normal (0,1) and height 3, a circle about (0,3) gives -2 *
  // (0,-2), so the normal stays (0,1) and the contact is (0,0).
  const ZOLMathDirection normalThere((1 - curvature * height) * (normal - curvature * (circle.center - point)));
  return circle.center - height * normalThere;
}

double Condition::LengthTo(const ZOLMathVector& other) const {
  const ZOLMathVector chord = other - point;
  const double along = Cross(chord, normal).z;
  // The angle about the centre of curvature divided by the curvature, at most half a turn either
  // way. With curvature 0.5, point (0,0) and normal (0,1), the point (2,2) gives atan2(1, 0) / 0.5
  // = pi, a quarter of the circle. A straight line would divide by zero.
  return curvature == 0 ? along : std::atan2(curvature * along, 1 - curvature * Dot(chord, normal)) / curvature;
}

std::vector<Circle> Solve(std::span<const Condition> conditions, std::optional<double> radius) {
  const ZOLMathVector origin = conditions.front().point;
  const std::optional<Line> line = SolutionsOf(EquationsOf(conditions, radius, origin));
  if (!line) return {};

  const auto& [u, d] = *line;
  std::vector<Circle> circles;
  // Puts u + t d into x^2 + y^2 - r^2 = w. Equal roots yield the same circle twice.
  for (const double t : Roots(Product(d, d), 2 * Product(u, d) - d[kW], Product(u, u) - u[kW])) {
    const Circle circle{origin + ZOLMathVector{u[kX] + t * d[kX], u[kY] + t * d[kY]}, u[kR] + t * d[kR]};
    // Drops the infinite root of a vanishing square term, and negative radii, which solve the
    // equations but are no circles.
    if (circle.center.IsFinite() && circle.radius > 0) circles.push_back(circle);
  }
  return circles;
}

}  // namespace kernel::apollonius
