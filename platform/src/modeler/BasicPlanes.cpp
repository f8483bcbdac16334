/*
 * Builds infinite planes and half planes from points, lines, wires, curves and surfaces. The
 * overloads derive a point and a normal from their operands and return null when an operand does
 * not yield them. All but the half plane end in MakePlane, which refuses a zero normal, settles
 * which way the plane faces and journals the result. SetReferenceNormal may be called beforehand
 * to choose that side; the choice serves one MakePlane call and lapses when a transaction begins
 * or ends.
 */
#include "modeler/BasicBodyFactory.h"
#include "modeler/Points.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/topology/CellData.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;
using namespace ZOLRynUtilitiesBody;

namespace {

/// Changes whenever an outermost transaction begins or ends.
std::uint64_t EpochOf(const ZOLGeoFactory& factory) {
  return 2 * factory.GetKernel().transactionsEnded + (factory.IsInTransaction() ? 1 : 0);
}

/// Zero for a point on the line.
ZOLMathVector NormalOf(const ZOLMathLine& line, const ZOLMathPoint& point) {
  if (line.DistanceTo(point) <= ZOLTolerance::kResolution) return {};
  return Cross(line.GetDirection(), point - line.GetOrigin());
}

}  // namespace

void ZOLIBasicBodyFactory::SetReferenceNormal(const ZOLMathVector& normal) {
  referenceNormal_ = normal;
  referenceNormalEpoch_ = EpochOf(*Factory());
}

ZOLBody_var ZOLIBasicBodyFactory::MakePlane(const ZOLTopData& data, const ZOLListPtrZOLBody& operands,
                                            const ZOLMathPoint& origin, const ZOLMathVector& normal) {
  // The exchange clears the epoch before anything can fail, so even a refused plane uses up the
  // reference. An empty epoch equals no number and counts as no reference.
  const bool hasReference = std::exchange(referenceNormalEpoch_, std::nullopt) == EpochOf(*Factory());
  if (Finite(normal.Norm(), "normal") == 0) return nullptr;
  // With a reference of (0,0,1) a normal of (0,0,-2) is turned round to (0,0,1). A normal square
  // to the reference has a dot product of 0 and stays as it is.
  referenceNormal_ = ZOLMathDirection(hasReference && Dot(normal, referenceNormal_) < 0 ? -normal : normal);
  return Guarded("plane", [&] {
    const ZOLBody_var plane = MakeInfinitePlane(Factory(), {origin, referenceNormal_});
    return JournalRecorder(data.GetJournal(), {.used = operands}).Finish(plane);
  });
}

ZOLBody_var ZOLIBasicBodyFactory::CreatePlane(const ZOLTopData& data, const ZOLMathVector& normal, double offset,
                                              ZOLOrientation orientation) {
  // The plane is the set of points whose dot product with the normal is `offset`: normal (0,0,2)
  // and offset 6 give the origin (0,0,3). The normal need not have unit length. A zero normal
  // makes this origin meaningless, but MakePlane returns null before using it.
  const ZOLBody_var plane = MakePlane(data, {}, ZOLMathPoint() + offset / normal.SquareNorm() * normal, normal);
  if (!plane || orientation == kPositive) return plane;
  // The face keeps its geometry and only its use in the body is reversed. `upright` holds on to
  // the removed domain so that its cell can be put into the new one.
  const ZOLDomain_var upright = plane->GetDomain(1);
  plane->RemoveDomain(upright);
  plane->CreateDomain(kSurfaceDimension)->AddCell(upright->GetCell(1), kNegative);
  return plane;
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::PlaneThrough3Points& plane) {
  const auto first = ZOLPointOfBody(plane.first), second = ZOLPointOfBody(plane.second);
  const auto third = ZOLPointOfBody(plane.third);
  // Two coincident points would leave the line below without a direction. A third point on that
  // line is caught later, by the zero normal.
  if (!first || !second || !third || first->DistanceTo(*second) <= ZOLTolerance::kResolution) return nullptr;
  return MakePlane(data, {plane.first, plane.second, plane.third}, *first,
                   NormalOf({*first, *second - *first}, *third));
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data,
                                                  const basic::PlaneThroughPointAndLine& plane) {
  const auto point = ZOLPointOfBody(plane.point);
  const auto line = IsALinearCurve(plane.line);
  return point && line ? MakePlane(data, {plane.point, plane.line}, *point, NormalOf(*line, *point)) : nullptr;
}

// The reference normal is neither read nor used up here, because this overload does not go through
// MakePlane.
ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::HalfPlaneThroughPoint& half) {
  const auto point = ZOLPointOfBody(half.point);
  const auto line = IsALinearCurve(half.line);
  if (!point || !line || line->DistanceTo(*point) <= ZOLTolerance::kResolution) return nullptr;
  // For the x axis and the point (2,3,0) the foot is (2,0,0) and the vector (0,3,0) tells on which
  // side of the line the half plane extends.
  const ZOLMathPoint foot = line->Project(*point);
  return Guarded("plane", [&] {
    const ZOLBody_var body = MakeInfiniteHalfPlane(Factory(), {foot, line->GetDirection(), *point - foot});
    return JournalRecorder(data.GetJournal(), {.used = {half.point, half.line}}).Finish(body);
  });
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::PlaneOfTwoLines& plane) {
  const auto point = ZOLPointOfBody(plane.point);
  const auto first = IsALinearCurve(plane.first), second = IsALinearCurve(plane.second);
  if (!point || !first || !second) return nullptr;
  // Parallel directions have no usable cross product, so the second line's origin serves as a
  // point off the first; coincident lines end in a zero normal and null. Lines that are not
  // parallel need not meet, as the plane only takes its direction from them and its position from
  // the point.
  const ZOLMathVector normal = first->GetDirection().IsParallel(second->GetDirection())
                                   ? NormalOf(*first, second->GetOrigin())
                                   : Cross(first->GetDirection(), second->GetDirection());
  return MakePlane(data, {plane.point, plane.first, plane.second}, *point, normal);
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::PlaneOfWire& plane) {
  const auto [kind, found] = IsAPlanarWire(plane.wire);
  if (kind != ZOLWirePlanarity::kPlanar) return nullptr;
  return MakePlane(data, {plane.wire}, found.GetOrigin(), found.GetNormal());
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::PlaneNormalToCurve& plane) {
  const auto point = ZOLPointOfBody(plane.point);
  const auto foot = point ? GetTangentOnMultiDomainsWire(plane.curve, *point) : std::nullopt;
  // The plane passes through the given point, even where that point is off the curve; the curve
  // supplies the tangent alone.
  return foot ? MakePlane(data, {plane.point, plane.curve}, *point, foot->tangent) : nullptr;
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::PlaneTangentToSurface& plane) {
  const auto point = ZOLPointOfBody(plane.point);
  const auto normal = point ? ZOLRKNGetNormale(plane.support, *point) : std::nullopt;
  return normal ? MakePlane(data, {plane.point, plane.support}, *point, *normal) : nullptr;
}

ZOLBody_var ZOLIBasicBodyFactory::CreateBasicBody(const ZOLTopData& data, const basic::PlaneParallelToPlane& plane) {
  const auto point = ZOLPointOfBody(plane.point);
  const auto parallel = GetPlaneAndOrientation(plane.plane);
  return point && parallel ? MakePlane(data, {plane.point, plane.plane}, *point, parallel->GetNormal()) : nullptr;
}
