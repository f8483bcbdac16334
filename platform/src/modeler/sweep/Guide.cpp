/*
 * Finds where a curve crosses the plane of a station, and the plane that touches a support near a
 * point. Edges are sampled once, when a guide is built, so `Meet` compares the heights of stored
 * points and evaluates the curve only where a crossing is bracketed or an end lies on the plane. A
 * curve that misses the plane gives an empty answer and leaves the refusal to the caller, while a
 * point off its support throws.
 */
#include "modeler/sweep/Guide.h"

#include <algorithm>
#include <limits>

#include "modeler/Errors.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/sweep/Roots.h"

namespace kernel::sweep {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;
// Serves both as the distance before anything is found and as a tolerance without limit.
constexpr double kNowhere = std::numeric_limits<double>::infinity();

ZOLTopOpInError OffSupport() { return ModelerError<ZOLTopOpInError>("TopOpInSweep_ERR_OffSupport"); }

std::optional<ZOLMathPlane> InfinitePlaneOf(const ZOLGeometry_var& geometry) {
  if (const ZOLPlane_var plane{geometry}) return plane->GetMathPlane();
  const ZOLBody_var body(geometry);
  return WholeInfiniteCell(*body) ? ZOLRynUtilitiesBody::GetPlaneAndOrientation(body) : std::nullopt;
}

}  // namespace

SampledEdge::SampledEdge(const TopoDS_Edge& edge, int straightIntervals) : curve(new BRepAdaptor_Curve(edge)) {
  // The height of a straight edge over a plane changes evenly, so its two ends can be enough.
  // Other curves get four intervals for each smooth part, within the limits: 1 part gives 32
  // intervals, 10 parts give 40.
  const int intervals =
      curve->GetType() == GeomAbs_Line ? straightIntervals : std::clamp(4 * curve->NbIntervals(GeomAbs_CN), 32, 1024);
  for (int i = 0; i <= intervals; ++i) {
    parameters.push_back(std::lerp(curve->FirstParameter(), curve->LastParameter(), 1.0 * i / intervals));
    points.push_back(ToMath(curve->Value(parameters.back())));
  }
}

CurvePoint SampledEdge::At(double parameter) const {
  gp_Pnt point;
  gp_Vec derivative;
  curve->D1(parameter, point, derivative);
  // The parameter still runs with the underlying curve; only the tangent is turned to follow the
  // wire.
  if (curve->Edge().Orientation() == TopAbs_REVERSED) derivative.Reverse();
  return {ToMath(point), ToMath(derivative), curve->Edge()};
}

Guide::Guide(const ZOLBody& body) {
  for (const TopoDS_Shape& edge : SubShapes(ShapeOf(body), TopAbs_EDGE)) edges_.emplace_back(TopoDS::Edge(edge));
}

std::optional<CurvePoint> Guide::Meet(const ZOLMathPlane& plane) const {
  std::optional<CurvePoint> nearest;
  double least = kNowhere;
  const auto consider = [&](CurvePoint found, double handicap) {
    // Puts the answer exactly in the plane, since a root is approximate and an end may lie off it
    // by the resolution.
    found.point = plane.Project(found.point);
    const double distance = found.point.DistanceTo(plane.GetOrigin()) + handicap;
    // Strictly less, so of two equally near points the first one found stays.
    if (distance < least) nearest = found;
    least = std::min(least, distance);
  };
  for (const SampledEdge& edge : edges_) {
    const auto height = [&](double parameter) { return plane.HeightOf(ToMath(edge.curve->Value(parameter))); };
    const auto sample = [&](std::size_t i) { return Sample{edge.parameters[i], plane.HeightOf(edge.points[i])}; };
    for (std::size_t i = 1; i < edge.points.size(); ++i) {
      if (ChangesSign(sample(i - 1), sample(i))) consider(edge.At(RootBetween(height, sample(i - 1), sample(i))), 0);
    }
    // An end that only comes close must not win over a true crossing beside it.
    for (const Sample& end : {sample(0), sample(edge.points.size() - 1)}) {
      if (std::abs(end.value) <= kResolution) consider(edge.At(end.at), 10 * kResolution);
    }
  }
  return nearest;
}

SupportSurface::SupportSurface(const ZOLGeometry_var& geometry, std::optional<double> tolerance)
    : plane_(InfinitePlaneOf(geometry)),
      tolerance_(std::max(kResolution, tolerance.value_or(plane_ ? kNowhere : kResolution))) {
  // From here on exactly one of `plane_` and `faces_` is set, which `TangentPlaneNear` relies on
  // when it dereferences `faces_`.
  if (plane_) return;
  const ZOLBody_var body(geometry);
  if (body->GetDimension() < kSurfaceDimension) throw LocatedOn({body}, OffSupport());
  faces_.emplace(ShapeOf(*body));
}

ZOLMathPlane SupportSurface::TangentPlaneNear(const ZOLMathPoint& point) const {
  if (plane_) {
    if (plane_->DistanceTo(point) > tolerance_) throw OffSupport();
    return *plane_;
  }
  const auto [foot, face] = faces_->Nearest(ToPnt(point));
  if (foot.distance > tolerance_) throw OffSupport();
  // The plane passes through the foot on the face, not through the point that was asked about.
  return {ToMath(foot.point), ToMath(face->NormalAt(foot.uv))};
}

}  // namespace kernel::sweep
