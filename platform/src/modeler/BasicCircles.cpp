/*
 * Turns circle requests into edge bodies. The overloads read points from their operand bodies,
 * work out centre, radius and axis, and pass these with a start and an end point to BodyOf, which
 * makes the arc and journals it. A request that defines no circle returns null. On the way
 * lastCircle_ is set to the circle found, or emptied on refusal, so it tells of the latest request
 * only. The circle across an edge wraps its cells in short-lived bodies and goes through the
 * overload for a centre and a radius.
 */
#include "modeler/BasicBodyFactory.h"
#include "modeler/Points.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/TopCircle.h"
#include "modeler/TopoServices.h"
#include "modeler/WireQueries.h"
#include "modeler/WorkingRange.h"
#include "modeler/kernel/adapters/Arcs.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

const auto kEntry = ZOLPlatformExtension<ZOLIBasicBodyFactory>(ZOLGeoFactory::kLateType);

/// Counter-clockwise about its axis from `a` through `b` to `c`.
std::optional<ZOLCircleData> CircleThrough(const ZOLMathPoint& a, const ZOLMathPoint& b, const ZOLMathPoint& c) {
  const ZOLMathVector u = b - a, v = c - a, normal = Cross(u, v);
  const double longestSide = std::max({u.Norm(), v.Norm(), b.DistanceTo(c)});
  // The normal's length is the longest side times the triangle's height over that side, so this
  // refuses points that are within kResolution of one line. Three coincident points give 0 <= 0
  // and are refused too, which keeps the division below away from zero.
  if (normal.Norm() <= ZOLTolerance::kResolution * longestSide) return std::nullopt;
  // For a (0,0,0), b (2,0,0) and c (0,2,0) the normal is (0,0,4) and the outer cross product
  // (32,32,0); divided by 2 * 16 that gives the centre (1,1,0), at a distance of sqrt(2) from all
  // three.
  const ZOLMathVector toCenter = Cross(u.SquareNorm() * v - v.SquareNorm() * u, normal) / (2 * normal.SquareNorm());
  return ZOLCircleData{a + toCenter, toCenter.Norm(), normal};
}

// A linear support gives its own direction, so the circle stands square to the line. Any other
// support is asked for its normal near the point.
std::optional<ZOLMathDirection> NormalOf(const ZOLBody_var& support, const ZOLMathPoint& near) {
  if (const auto line = ZOLRynUtilitiesBody::IsALinearCurve(support)) return line->GetDirection();
  return ZOLRKNGetNormale(support, near);
}

/// The direction of the part of `vector` that is at a right angle to `other`; none when there is next to no such part.
std::optional<ZOLMathDirection> Across(const ZOLMathVector& vector, const ZOLMathDirection& other) {
  const ZOLMathVector part = vector - Dot(vector, other) * other;
  // Two tests, since a long vector that is almost parallel to `other` can still leave a remainder
  // above LengthEpsilon.
  if (part.Norm() <= ZOLTolerance::LengthEpsilon || vector.IsParallel(other)) return std::nullopt;
  return part;
}

std::optional<ZOLCircleData> CircleOnChord(const ZOLMathPoint& a, const ZOLMathPoint& b,
                                           const basic::CircleThrough2Points& circle) {
  const double radius = Finite(circle.radius, "radius"), halfChord = a.DistanceTo(b) / 2;
  // The chord may exceed the diameter by up to kResolution. A negative radius fails here as well,
  // because half the chord is then the greater.
  if (2 * halfChord <= ZOLTolerance::kResolution || halfChord > radius + ZOLTolerance::kResolution / 2) return {};
  const auto atA = NormalOf(circle.support, a), atB = NormalOf(circle.support, b);
  // The sum balances the normals at both ends of a curved support. Opposite normals cancel out,
  // and Across then returns none.
  const auto normal = atA && atB ? Across(*atA + *atB, b - a) : std::nullopt;
  if (!normal) return std::nullopt;
  const ZOLMathDirection axis = circle.orientation * *normal;
  // With ends (0,0,0) and (6,0,0), radius 5 and axis +z, the apothem is 4 and the centre (3,4,0);
  // the opposite orientation puts it at (3,-4,0). For a chord slightly longer than the diameter
  // the root is held at zero and half the chord becomes the radius, so that the circle still meets
  // both ends.
  const double apothem = std::sqrt(std::max(0.0, radius * radius - halfChord * halfChord));
  return ZOLCircleData{Midpoint(a, b) + apothem * Cross(axis, ZOLMathDirection(b - a)), std::max(radius, halfChord),
                       axis};
}

ZOLMathDirection StartDirection(const basic::CircleOfRadius& circle, const ZOLCircleData& data) {
  // A reference point need not lie in the plane of the circle: only its offset across the axis
  // counts. One that is on the axis gives no direction, and the support plane or an arbitrary
  // orthogonal decides instead.
  if (const auto given = circle.reference ? Across(*circle.reference - data.center, data.axis) : std::nullopt) {
    return *given;
  }
  const auto plane = ZOLRynUtilitiesBody::IsBodyAPlanarShell(circle.support);
  return plane ? plane->GetFirstDirection() : data.axis.GetOrthogonal();
}

// Full-circle requests, which have no separate ends, use the same point as start and end.
struct Arc {
  ZOLCircleData circle;
  ZOLMathPoint start, end;
  basic::Limitation limitation;
};

// The factory comes from the first operand, so the list must not be empty and must begin with a
// body already known to exist.
ZOLBody_var BodyOf(const Arc& arc, const ZOLListPtrZOLBody& operands, const ZOLTopData& data) {
  return Guarded("circle", [&] {
    const TopoDS_Edge edge = MakeArc(arc.circle, arc.start, arc.end, arc.limitation);
    const ZOLBody_var body = MakeBody(operands.First()->GetFactory(), edge);
    ZOLCheckResultSizes(*body, "circle");
    return JournalRecorder(data.GetJournal(), {.used = operands}).Finish(body);
  });
}

}  // namespace

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::CircleThrough3Points& circle) {
  const auto first = ZOLPointOfBody(circle.first), second = ZOLPointOfBody(circle.second),
             third = ZOLPointOfBody(circle.third);
  lastCircle_ = first && second && third ? CircleThrough(*first, *second, *third) : std::nullopt;
  if (!lastCircle_) return nullptr;
  // The second point fixes the circle and its sense of turning but is no end of the arc, which
  // runs from the first point to the third.
  return BodyOf({*lastCircle_, *first, *third, circle.limitation}, {circle.first, circle.second, circle.third}, data);
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::CircleThrough2Points& circle) {
  const auto first = ZOLPointOfBody(circle.first), second = ZOLPointOfBody(circle.second);
  lastCircle_ = first && second ? CircleOnChord(*first, *second, circle) : std::nullopt;
  if (!lastCircle_) return nullptr;
  return BodyOf({*lastCircle_, *first, *second, circle.limitation}, {circle.first, circle.second}, data);
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::CircleAboutCenter& circle) {
  // Emptied before the checks, so that an early return leaves no circle of an earlier request
  // behind.
  lastCircle_.reset();
  const auto center = ZOLPointOfBody(circle.center), point = ZOLPointOfBody(circle.point);
  if (!center || !point || center->DistanceTo(*point) <= ZOLTolerance::kResolution) return nullptr;
  const auto normal = NormalOf(circle.support, *center);
  // The point must lie on the circle, so the normal is tilted until it is square to the radius.
  // With the centre at the origin, the point (3,0,4) and the normal +z, the axis becomes
  // (-0.8,0,0.6) and the radius is 5.
  const auto axis = normal ? Across(*normal, *point - *center) : std::nullopt;
  if (!axis) return nullptr;
  lastCircle_ = {*center, center->DistanceTo(*point), *axis};
  return BodyOf({*lastCircle_, *point, *point, circle.limitation}, {circle.center, circle.point}, data);
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::CircleOfRadius& circle) {
  lastCircle_.reset();
  const auto center = ZOLPointOfBody(circle.center);
  const auto axis = center ? NormalOf(circle.support, *center) : std::nullopt;
  if (!axis || Finite(circle.radius, "radius") <= ZOLTolerance::kResolution) return nullptr;
  lastCircle_ = {*center, circle.radius, *axis};
  const ZOLMathPoint start = *center + circle.radius * StartDirection(circle, *lastCircle_);
  return BodyOf({*lastCircle_, start, start, circle.limitation}, {circle.center}, data);
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::CircleAcrossEdge& circle) {
  const auto bodyOn = [&](const ZOLCell_var& cell) {
    return cell ? ZOLCreateBodyOnCells(Factory(), {{cell}}) : nullptr;
  };
  const basic::CircleOfRadius onBodies{bodyOn(circle.center), bodyOn(circle.edge), circle.radius};
  const ZOLBody_var body = CreateBasicBody(data, onBodies);
  // The temporary bodies may go only now: the call above reads both and names the centre as an
  // operand in the journal.
  Factory()->Remove(onBodies.center);
  Factory()->Remove(onBodies.support);
  return body;
}

ZOLVar<ZOLIQBLTopCircle> ZOLQBLCreateTopCircleCenterRadius(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& center, const ZOLBody_var& support,
                                                           double radius) {
  if (!center || !support) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopCircle>({"TopCircleCenterRadius", factory, data},
                                             basic::CircleOfRadius{center, support, radius});
}
