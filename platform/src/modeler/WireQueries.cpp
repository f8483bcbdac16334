/*
 * Answers questions about the curves of a body: closure, joints, tangents, curvature and length.
 * Most queries build a WireView for the call, project a point or scale a ratio to a length along
 * it, and read the station there. Some look at the first domain only, while others go through the
 * views of the whole body, so they can differ on a body of several wires. A null body gives an
 * empty, false or zero answer.
 */
#include "modeler/WireQueries.h"

#include "modeler/Measure.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/WireView.h"

using namespace kernel;

namespace {

constexpr std::string_view kOperation = "walk along a wire";

// Domains count from 1. A first domain that is no wire becomes null, which callers treat as having
// no answer.
ZOLWire_var FirstWire(const ZOLBody_var& body) { return body ? ZOLWire_var(body->GetDomain(1)) : nullptr; }

std::optional<WireView> ViewOfFirstWire(const ZOLBody_var& body) {
  const ZOLWire_var wire = FirstWire(body);
  return wire ? std::optional(Guarded(kOperation, [&] { return WireView(*wire); })) : std::nullopt;
}

std::vector<WireView> ViewsOf(const ZOLBody_var& body) {
  return body ? Guarded(kOperation, [&] { return WireView::AllOf(*body); }) : std::vector<WireView>();
}

std::optional<WireView::Station> NearestStation(const ZOLBody_var& body, const ZOLMathPoint& point) {
  std::optional<WireView::Station> nearest;
  for (const WireView& view : ViewsOf(body)) {
    const WireView::Foot foot = view.Project(point);
    // The strict comparison keeps the earlier view on a tie. Only the winner so far is evaluated
    // into a station, and its distance is measured again from its point.
    if (!nearest || foot.distance < nearest->point.DistanceTo(point)) nearest = view.At(foot.length);
  }
  return nearest;
}

ZOLWirePoint WirePointOf(const WireView::Station& station) { return {station.point, station.tangent}; }

double CurvatureRatio(const ZOLMathVector& a, const ZOLMathVector& b) {
  const double larger = std::max(a.Norm(), b.Norm());
  // Compares vectors, so direction counts as well as size: 0.5 and 0.25 the same way give 0.5,
  // while equal but opposite ones would give -1 and are raised to 0. Two straight sides give 1,
  // which also avoids 0 / 0.
  return larger == 0 ? 1 : std::max(0.0, 1 - (a - b).Norm() / larger);
}

}  // namespace

namespace ZOLRynUtilitiesBody {

bool IsAClosedWire(const ZOLBody_var& body) {
  if (!FirstWire(body)) return false;
  // Each domain must close by itself. One that is no wire gets empty extremities and fails.
  // Positions are compared, so two distinct vertices at the same place also close a wire.
  return std::all_of(body->GetDomains().begin(), body->GetDomains().end(), [](const ZOLDomain_var& domain) {
    const auto [first, last] = ZOLWire_var(domain) ? ZOLWire_var(domain)->GetExtremities() : ZOLExtremities();
    return first && first->GetCellPoint().DistanceTo(last->GetCellPoint()) <= ZOLTolerance::kResolution;
  });
}

// Continuity is judged by the number of domains alone; gaps and angles at the joints are left to
// GetWireJoints.
bool IsAContinuousWire(const ZOLBody_var& body) { return FirstWire(body) && body->GetNbDomains() == 1; }

bool IsThisPointOnThatCurve(const ZOLMathPoint& point, const ZOLBody_var& curve) {
  // The wire test comes first, so that a point lying on a body of faces is not accepted.
  return FirstWire(curve) && ZOLMeasure::Distance(curve, point) <= ZOLTolerance::kResolution;
}

ZOLExtremities GetWireExtremities(const ZOLBody_var& body) {
  const ZOLWire_var wire = FirstWire(body);
  return wire ? wire->GetExtremities() : ZOLExtremities();
}

std::vector<ZOLWireJoint> GetWireJoints(const ZOLBody_var& body) {
  std::vector<ZOLWireJoint> joints;
  for (const WireView& view : ViewsOf(body)) {
    for (const WireView::Joint& joint : view.Joints()) {
      // The body cannot be null here, because a null one has no views to loop over.
      joints.push_back({ZOLVertex_var(CellOf(body->GetFactory(), joint.vertex)),
                        joint.arriving.point.DistanceTo(joint.leaving.point), joint.Angle(),
                        CurvatureRatio(joint.arriving.curvature, joint.leaving.curvature)});
    }
  }
  return joints;
}

ZOLListPtrZOLVertex GetSharpVertices(const ZOLBody_var& body) {
  ZOLListPtrZOLVertex vertices;
  for (const ZOLWireJoint& joint : GetWireJoints(body)) {
    // Only the angle counts: a joint with a gap but aligned tangents is not listed.
    if (joint.angle > ZOLTolerance::kAngularResolution) vertices.Append(joint.vertex);
  }
  return vertices;
}

std::optional<ZOLWirePoint> GetTangent(const ZOLBody_var& body, double ratio) {
  const std::optional<WireView> view = ViewOfFirstWire(body);
  // On a wire of length 8, a ratio of 0.25 reads the station at 2. The ratio is passed on without
  // a range check.
  return view ? std::optional(WirePointOf(view->At(ratio * view->Length()))) : std::nullopt;
}

std::optional<ZOLWirePoint> GetTangent(const ZOLBody_var& body, const ZOLMathPoint& point) {
  const std::optional<WireView> view = ViewOfFirstWire(body);
  return view ? std::optional(WirePointOf(view->At(view->Project(point).length))) : std::nullopt;
}

std::optional<ZOLWirePoint> GetTangentOnMultiDomainsWire(const ZOLBody_var& body, const ZOLMathPoint& point) {
  // Unlike GetTangent, which projects onto the first wire even if another is closer, this takes
  // the nearest of all the wires.
  const std::optional<WireView::Station> station = NearestStation(body, point);
  return station ? std::optional(WirePointOf(*station)) : std::nullopt;
}

ZOLCurvatureData GetCurvatureData(const ZOLBody_var& body, const ZOLMathPoint& point) {
  const std::optional<WireView::Station> station = NearestStation(body, point);
  // Without curvature there is no normal to take and the radius would divide by zero, so straight
  // places answer the default data.
  if (!station || station->curvature.Norm() == 0) return {};
  const ZOLMathDirection normal = station->curvature;
  // The radius is the inverse of the curvature's norm: 0.5 gives 2.
  return {normal, Cross(station->tangent, normal), 1 / station->curvature.Norm()};
}

std::optional<double> GetRatioFromMathPoint(const ZOLMathPoint& point, const ZOLBody_var& body) {
  const std::optional<WireView> view = ViewOfFirstWire(body);
  // The reverse of GetTangent by ratio for points on the wire; a point off it gets the ratio of
  // its projection.
  return view ? std::optional(view->Project(point).length / view->Length()) : std::nullopt;
}

}  // namespace ZOLRynUtilitiesBody

double ZOLRKNGetBodyLength(const ZOLBody_var& body) {
  double length = 0;
  for (const WireView& view : ViewsOf(body)) length += view.Length();
  return length;
}

std::optional<ZOLMathPoint> ZOLQBLStaticGlobalRatio::ZOLMathPointFromGR(const ZOLBody_var& body, double ratio) {
  const std::optional<ZOLWirePoint> place = ZOLRynUtilitiesBody::GetTangent(body, ratio);
  return place ? std::optional(place->point) : std::nullopt;
}
