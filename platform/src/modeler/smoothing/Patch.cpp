/*
 * Finds a curve to replace the stretch of a wire around one or more joints. The search starts with
 * the greatest reach and shortens it until a candidate passes. Each candidate is built from
 * quintic Bezier curves, and points of the old stretch are projected onto it to measure the
 * deviation. Only if that is small enough is the candidate compared with the support.
 */
#include "modeler/smoothing/Patch.h"

#include <limits>

#include <Geom_BezierCurve.hxx>
#include <ShapeAnalysis_Curve.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"

namespace kernel::smoothing {
namespace {

using Deviation = ZOLIQBLTopCleanCrvOperator::Deviation;

constexpr int kSamples = 16;
/// The share of the deviation that the samples may use: the worst place may lie between them.
constexpr double kSampledShare = 0.95;

/// The quintic with the point, tangent and curvature of both stations, run at about unit speed over that length.
Handle(Geom_Curve) Bridge(const WireView::Station& from, const WireView::Station& to, double length) {
  // For a quintic Bezier curve these steps make the first derivative at each end length * tangent
  // and the second length² * curvature. A length of 10 gives a step of 2 and a bend of 5.
  const double step = length / 5, bend = length * length / 20;
  TColgp_Array1OfPnt poles(0, 5);
  for (int i = 0; i < 3; ++i) {
    poles(i) = ToPnt(from.point + i * step * from.tangent + (i == 2 ? bend : 0) * from.curvature);
    poles(5 - i) = ToPnt(to.point - i * step * to.tangent + (i == 2 ? bend : 0) * to.curvature);
  }
  return new Geom_BezierCurve(poles);
}

Deviation DeviationAt(const ZOLMathPoint& point, const Patch& patch) {
  Deviation nearest{.value = std::numeric_limits<double>::infinity()};
  for (const Handle(Geom_Curve) & curve : patch.curves) {
    gp_Pnt foot;
    double parameter = 0;
    const double distance = ShapeAnalysis_Curve().Project(curve, ToPnt(point), Precision::Confusion(), foot, parameter);
    // A patch with a corner has two curves, and the nearer one counts.
    if (distance < nearest.value) nearest = {distance, point, ToMath(foot)};
  }
  return nearest;
}

Patch MakePatch(const WireView& wire, const PatchRequest& request, double reach) {
  Patch patch{.from = request.joints.front().length - reach, .to = request.joints.back().length + reach};
  const WireView::Station start = wire.At(patch.from, WireView::kArriving), end = wire.At(patch.to);
  if (request.keepsCorner) {
    WireView::Joint corner = request.joints.front();
    patch.corner = corner.vertex;
    // Both sides move to the middle of the gap but keep their own tangents and curvatures, so the
    // gap goes and the kink stays.
    corner.arriving.point = corner.leaving.point = Midpoint(corner.arriving.point, corner.leaving.point);
    patch.curves = {Bridge(start, corner.arriving, start.point.DistanceTo(corner.arriving.point)),
                    Bridge(corner.leaving, end, end.point.DistanceTo(corner.leaving.point))};
  } else {
    patch.curves = {Bridge(start, end, patch.to - patch.from)};
  }

  std::vector<ZOLMathPoint> points;
  // Both sides of every joint are measured, since the even samples below could miss the points at
  // a gap.
  for (const WireView::Joint& joint : request.joints)
    points.insert(points.end(), {joint.arriving.point, joint.leaving.point});
  // The ends are left out, as the patch meets the wire there. A patch from 2 to 6 is sampled at
  // 2.25, 2.5 and so on up to 5.75.
  for (int i = 1; i < kSamples; ++i)
    points.push_back(wire.PointAt(std::lerp(patch.from, patch.to, 1.0 * i / kSamples)));
  for (const ZOLMathPoint& point : points) {
    if (const Deviation here = DeviationAt(point, patch); here.value >= patch.deviation.value) patch.deviation = here;
  }
  return patch;
}

bool StaysOn(const ZOLBody& support, const Patch& patch) {
  for (const Handle(Geom_Curve) & curve : patch.curves) {
    // The curves run from 0 to 1, so these are the middle and one place to either side of it.
    for (const double parameter : {0.5, 0.3, 0.7}) {
      if (Distance(ShapeOf(support), curve->Value(parameter)) > ZOLTolerance::kResolution / 2) return false;
    }
  }
  return true;
}

/// A curve that turns back on itself would have a cusp inside the patch, where no check would see it.
bool TurnsBack(const PatchRequest& request) {
  constexpr double kSharpestTurn = 175 * ZOLDegreeToRadian;
  const double turn = request.joints.front().arriving.tangent.GetAngleTo(request.joints.back().leaving.tangent);
  return !request.keepsCorner && turn > kSharpestTurn;
}

}  // namespace

std::optional<Patch> FindPatch(const WireView& wire, const PatchRequest& request) {
  if (request.greatestReach < request.leastReach || TurnsBack(request)) return std::nullopt;
  constexpr double kShrink = 0.7;
  constexpr int kMostRounds = 200;  ///< From the far end of the working range to the resolution takes some 65.
  IterationLimit iterations("curve smoothing", kMostRounds);
  // From 4 with a least reach of 1, the tries are 4, 2.8, 1.96, 1.372 and 1. The clamp makes the
  // last try exactly the least reach, which the equality test that ends the loop relies on.
  for (double reach = request.greatestReach;; reach = std::max(kShrink * reach, request.leastReach)) {
    iterations.Count();
    Patch patch = MakePatch(wire, request, reach);
    const bool isClose = patch.deviation.value <= kSampledShare * request.deviation;
    if (isClose && (!request.support || StaysOn(*request.support, patch))) return patch;
    if (reach == request.leastReach) return std::nullopt;
  }
}

}  // namespace kernel::smoothing
