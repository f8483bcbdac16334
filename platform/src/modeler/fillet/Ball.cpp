/*
 * Finds balls that touch given sides of faces, and checks whether their touches lie on the faces.
 * RoughBall makes a first guess, which RefineBall or Inflate corrects by turns: move the centre or
 * radius, then let MoveTouches bring the touches after it. Touches and rails share their indices
 * throughout. An empty result means that no ball was reached.
 */
#include "modeler/fillet/Ball.h"

#include "modeler/kernel/adapters/Convert.h"

namespace kernel::fillet {
namespace {

constexpr int kMostIterations = 30;
constexpr double kConverged = 1e-9;
constexpr double kLeastDeterminant = 1e-6;

bool MoveTouches(const Rails& rails, Ball& ball) {
  for (std::size_t i = 0; i < rails.size(); ++i) {
    const std::optional<Touch> touch = rails[i].Follow(ball.center, ball.touches[i]);
    if (!touch) return false;
    ball.touches[i] = *touch;
  }
  return true;
}

/// How fast the gap between the ball and a rail changes as the centre moves.
ZOLMathVector Gradient(const Ball& ball, std::size_t rail) {
  const ZOLMathVector& normal = ball.touches[rail].normal;
  // The gap is the height above the rail less the radius. With a third rail the radius is the
  // height above that one, so its normal is subtracted.
  return ball.touches.size() > 2 ? normal - ball.touches[2].normal : normal;
}

}  // namespace

std::optional<Touch> Rail::At(const gp_Pnt2d& uv) const {
  gp_Pnt point;
  gp_Vec du, dv;
  face->Surface().D1(uv.X(), uv.Y(), point, du, dv);
  const ZOLMathVector normal = ToMath(du.Crossed(dv));
  if (!normal.IsFinite() || normal.Norm() < ZOLTolerance::AngularEpsilon) return std::nullopt;
  // The surface normal ignores the orientation of the face, so a reversed face swaps the side.
  const ZOLOrientation sense = face->Cell().Orientation() == TopAbs_REVERSED ? Reversed(side) : side;
  return Touch{uv, ToMath(point), sense * normal};
}

std::optional<Touch> Rail::Nearest(const ZOLMathPoint& point) const { return At(face->Nearest(ToPnt(point)).uv); }

std::optional<Touch> Rail::Follow(const ZOLMathPoint& point, const Touch& near) const {
  gp_Pnt2d uv = near.uv;
  for (int i = 0; i < kMostIterations; ++i) {
    gp_Pnt at;
    gp_Vec du, dv, duu, dvv, duv;
    face->Surface().D2(uv.X(), uv.Y(), at, du, dv, duu, dvv, duv);
    const gp_Vec offset(at, ToPnt(point));
    // These are half the second derivatives of the squared distance. Where the surface curves
    // towards the point with radius 5 and the point is 8 away, a is 1 - 8/5 for a unit du:
    // negative, so the foot is no minimum.
    const double a = du * du - offset * duu, b = du * dv - offset * duv, c = dv * dv - offset * dvv;
    const bool isMinimum = a > 0 && a * c > b * b;
    if (!isMinimum) return std::nullopt;
    const gp_Vec2d step =
        gp_Vec2d(c * (offset * du) - b * (offset * dv), a * (offset * dv) - b * (offset * du)) / (a * c - b * b);
    uv.Translate(step);
    // Measured in space, because the parameters of a surface have no common scale.
    const double moved = (step.X() * du + step.Y() * dv).Magnitude();
    if (moved < kConverged) return At(uv);
    if (!std::isfinite(moved)) break;
  }
  return std::nullopt;
}

ZOLMathVector Ball::Heading() const { return Cross(Gradient(*this, 0), Gradient(*this, 1)); }

std::optional<Ball> RoughBall(const Rails& rails, const ZOLMathPoint& center, double radius) {
  Ball ball{center, radius};
  for (const Rail& rail : rails) {
    const std::optional<Touch> touch = rail.Nearest(center);
    if (!touch) return std::nullopt;
    ball.touches.push_back(*touch);
  }
  return ball;
}

// Newton's method on the two gaps and the height above the plane. The first step trusts the rough touches, because the
// rough centre may lie where it has no foot.
std::optional<Ball> RefineBall(const Rails& rails, Ball ball, const ZOLMathPlane& plane) {
  for (int i = 0; i < kMostIterations; ++i) {
    if (rails.size() > 2) ball.radius = ball.touches[2].HeightOf(ball.center);
    if (ball.chord > 0) {
      // The touches are the centre less the radius times each normal.
      const double opening = (ball.touches[0].normal - ball.touches[1].normal).Norm();
      if (opening < kLeastDeterminant) return std::nullopt;
      // Normals at right angles open by about 1.414, so a chord of 3 gives a radius of about 2.12.
      ball.radius = ball.chord / opening;
    }
    const ZOLMathVector a = Gradient(ball, 0), b = Gradient(ball, 1), c = plane.GetNormal();
    const double determinant = Dot(Cross(a, b), c);
    // Near zero, the three conditions do not fix a centre, as when the supports are parallel or
    // the ball would roll within the plane.
    if (std::abs(determinant) < kLeastDeterminant) return std::nullopt;
    const auto gap = [&](std::size_t rail) { return ball.touches[rail].HeightOf(ball.center) - ball.radius; };
    // Cramer's rule: the step whose products with a, b and c are the two gaps and the height above
    // the plane, so that subtracting it cancels all three to first order.
    const ZOLMathVector step =
        (gap(0) * Cross(b, c) + gap(1) * Cross(c, a) + plane.HeightOf(ball.center) * Cross(a, b)) / determinant;
    ball.center = ball.center - step;
    if (!MoveTouches(rails, ball)) return std::nullopt;
    // A small first step proves nothing, as the rough touches had not yet followed the centre.
    if (i > 0 && step.Norm() < kConverged) {
      return ball.radius > ZOLTolerance::kResolution ? std::optional(ball) : std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<Ball> Inflate(const Rails& rails, Ball ball) {
  const Touch fixed = ball.touches[0];
  for (int i = 0; i < kMostIterations; ++i) {
    const double opening = 1 - Dot(fixed.normal, ball.touches[1].normal);
    if (opening < kLeastDeterminant) return std::nullopt;
    // The centre is the fixed point plus the radius times its normal, and its height above the
    // second touch must equal the radius. For normals at right angles and a fixed point 3 above
    // the second touch, that gives 3 / (1 - 0) = 3.
    const double before = std::exchange(ball.radius, ball.touches[1].HeightOf(fixed.point) / opening);
    ball.center = fixed.point + ball.radius * fixed.normal;
    if (ball.radius <= ZOLTolerance::kResolution || !MoveTouches(rails, ball)) return std::nullopt;
    if (i > 0 && std::abs(ball.radius - before) < kConverged) return ball;
  }
  return std::nullopt;
}

bool IsOnFace(const Rail& rail, std::size_t index, const std::optional<Ball>& ball) {
  return ball && rail.face->Nearest(ToPnt(ball->touches[index].point)).distance <= Precision::Confusion();
}

bool IsOnFaces(const Rails& rails, const std::optional<Ball>& ball, Hold hold) {
  const auto isOn = [&](std::size_t i) { return IsOnFace(rails[i], i, ball); };
  for (std::size_t i = hold == Hold::kEither ? 2 : 0; i < rails.size(); ++i) {
    if (!isOn(i)) return false;
  }
  if (hold == Hold::kAll) return ball.has_value();
  // Past an edge between two faces of a support, the ball is on another track.
  const auto isBeyondBorder = [&](std::size_t i) {
    return rails[i].support->IsOnBorder(rails[i].face->Nearest(ToPnt(ball->touches[i].point)).point);
  };
  const bool first = isOn(0), second = isOn(1);
  // Without a ball both are false, so this ends before isBeyondBorder reads the ball.
  return (first || second) && (first || isBeyondBorder(0)) && (second || isBeyondBorder(1));
}

}  // namespace kernel::fillet
