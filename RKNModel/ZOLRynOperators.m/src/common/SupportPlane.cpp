/*
 * Works out the plane that a set of curves and points defines, and makes a plane body for it.
 * InferSupportPlane sorts the elements by kind and asks first for the plane of the wires, then for
 * one through parallel lines and a point. An empty SupportPlane tells the caller that no plane was
 * found, which is not an error here.
 */
#include "common/SupportPlane.h"

#include "modeler/Points.h"
#include "modeler/WireQueries.h"

namespace rkn {
namespace {

using namespace ZOLRynUtilitiesBody;
using Points = std::vector<ZOLMathPoint>;

/// Of wires that have no plane of their own: for parallel lines, that of the first and of a point beside it.
std::optional<ZOLMathPlane> PlaneOfLinesAndPoint(const ZOLListPtrZOLBody& wires, const Points& points) {
  const std::optional<ZOLMathLine> line = IsALinearCurve(wires.First());
  const auto isParallel = [&](const ZOLBody_var& wire) {
    const std::optional<ZOLMathLine> other = IsALinearCurve(wire);
    return other && other->GetDirection().IsParallel(line->GetDirection());
  };
  // The test on the line must come first, as isParallel reads its direction.
  if (!line || !std::all_of(wires.begin(), wires.end(), isParallel)) return std::nullopt;
  for (const ZOLMathPoint& point : points) {
    // A point on the line spans no plane with it. For a line along x through the origin, (3, 0, 0)
    // is passed over and (3, 4, 0) gives the xy plane.
    if (line->DistanceTo(point) <= ZOLTolerance::kResolution) continue;
    return ZOLMathPlane(line->GetOrigin(), line->GetDirection(), point - line->GetOrigin());
  }
  return std::nullopt;
}

std::optional<ZOLMathPlane> CommonPlane(const ZOLListPtrZOLBody& wires, const Points& points) {
  std::optional<ZOLMathPlane> plane = IsAPlanarSetOfWires(wires);
  if (!plane) plane = PlaneOfLinesAndPoint(wires, points);
  const auto isOff = [&](const ZOLMathPoint& point) { return plane->DistanceTo(point) > ZOLTolerance::kResolution; };
  // The test for a plane guards isOff, which reads it. A single point further off than the
  // resolution rejects the plane.
  return plane && std::none_of(points.begin(), points.end(), isOff) ? plane : std::nullopt;
}

}  // namespace

SupportPlane MakeSupportPlane(BuildRun& run, const ZOLMathPlane& plane, const ZOLMathVector& keptNormal) {
  const ZOLIBasicBodyFactory_var factory(run.Factory());
  // Set before the plane is created; the normal answered to the caller is read back afterwards.
  factory->SetReferenceNormal(keptNormal);
  // The plane's distance from the origin along its normal: normal (0, 0, 1) and origin (5, 2, 10)
  // give 10.
  const double offset = Dot(plane.GetNormal(), plane.GetOrigin().AsVector());
  const ZOLBody_var body = run.Temporary(factory->CreatePlane(run.Data(), plane.GetNormal(), offset));
  return {body, factory->GetReferenceNormal()};
}

SupportPlane InferSupportPlane(BuildRun& run, const ZOLListPtrZOLBody& elements, const ZOLMathVector& keptNormal) {
  ZOLListPtrZOLBody wires;
  Points points;
  for (const ZOLBody_var& element : elements) {
    if (element->GetDimension() == kCurveDimension) {
      wires.Append(element);
    } else if (const std::optional<ZOLMathPoint> point = ZOLPointOfBody(element)) {
      points.push_back(*point);
    } else {
      // One element that is neither a curve nor a point rules out the whole set.
      return {};
    }
  }
  if (points.size() == 3) {
    return MakeSupportPlane(run, basic::PlaneThrough3Points{elements[1], elements[2], elements[3]}, keptNormal);
  }
  const std::optional<ZOLMathPlane> plane = wires.IsEmpty() ? std::nullopt : CommonPlane(wires, points);
  return plane ? MakeSupportPlane(run, *plane, keptNormal) : SupportPlane{};
}

}  // namespace rkn
