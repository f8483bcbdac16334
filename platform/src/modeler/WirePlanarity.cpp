// Whether curves are straight or planar.
#include <BRepAlgoAPI_Check.hxx>
#include <BRepBuilderAPI_Copy.hxx>

#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/numerics/Farthest.h"
#include "modeler/kernel/numerics/WireView.h"

using namespace kernel;

namespace {

using Points = std::vector<ZOLMathPoint>;

/// Edge by edge, so that a branched wire has samples too. None for anything but curves.
Points SamplesOf(const ZOLBody_var& body) {
  Points points;
  if (!body || body->GetDimension() != kCurveDimension) return points;
  for (const ZOLDomain_var& domain : body->GetDomains()) {
    if (domain->GetDimension() != kCurveDimension) continue;
    for (const ZOLOrientedCell& edge : domain->GetOrientedCells()) {
      // Each edge gets a view of its own, so the samples follow the order of the oriented cells
      // and need no joined path between edges.
      const Points more = Guarded("samples of a curve", [&] { return WireView(Shapes{ShapeOf(edge)}).SamplePoints(); });
      points.insert(points.end(), more.begin(), more.end());
    }
  }
  return points;
}

/// Points farther from a figure by no more than this are as far.
constexpr double kNoise = ZOLTolerance::LengthEpsilon;

template <class Reference>
bool AllLieOn(const Reference& reference, const Points& points) {
  // Testing the farthest point alone settles it for the others, which are no farther but for the
  // noise.
  return reference.DistanceTo(FarthestFrom(reference, points, kNoise)) <= ZOLTolerance::kResolution;
}

/// Twice the area that the points enclose, as a vector about which they turn counter-clockwise.
ZOLMathVector AreaVector(const Points& points) {
  ZOLMathVector area;
  // A fan of triangles from the first point, which closes the outline by itself. The unit square
  // (0,0), (1,0), (1,1), (0,1) adds 1 and 1, giving 2 along +z. Fewer than three points give zero.
  for (std::size_t i = 2; i < points.size(); ++i) area = area + Cross(points[i - 1] - points[0], points[i] - points[0]);
  return area;
}

/// The plane is taken through the widest triangle, which rounding noise in the points tilts least.
ZOLWirePlanarity PlanarityOf(const Points& points, const ZOLMathVector& turn) {
  // Tries a line from the first point to the farthest one, then a plane through that line and the
  // point farthest from it. The turn has no say in the kind, only in which way the plane faces.
  if (points.empty()) return {};
  const ZOLMathPoint& origin = points.front();
  const ZOLMathLine chord(origin, FarthestFrom(origin, points, kNoise) - origin);
  const ZOLMathDirection& along = chord.GetDirection();
  if (AllLieOn(chord, points)) return {ZOLWirePlanarity::kStraight, {origin, along, along.GetOrthogonal()}};

  const ZOLMathVector across = FarthestFrom(chord, points, kNoise) - origin;
  // Reversing the second direction flips the normal, so that the points turn counter-clockwise
  // about it. A turn near zero, as of a figure eight with equal loops, leaves the plane as built.
  const bool isClockwise = Dot(turn, ZOLMathDirection(Cross(along, across))) < -ZOLTolerance::kResolution;
  const ZOLMathPlane plane(origin, along, isClockwise ? -across : across);
  return AllLieOn(plane, points) ? ZOLWirePlanarity{ZOLWirePlanarity::kPlanar, plane} : ZOLWirePlanarity{};
}

ZOLMathVector TurnOfFirstWire(const ZOLBody& body) {
  Shapes edges;
  for (const ZOLOrientedCell& use : body.GetDomain(1)->GetOrientedCells()) edges.push_back(ShapeOf(use));
  // A zero vector leaves the side of the plane to the points alone.
  if (body.GetDomain(1)->GetDimension() != kCurveDimension) return {};
  return Guarded("samples of a curve", [&] { return AreaVector(WireView(edges).SamplePoints()); });
}

}  // namespace

namespace ZOLRynUtilitiesBody {

ZOLWirePlanarity IsAPlanarWire(const ZOLBody_var& body) {
  const Points points = SamplesOf(body);
  if (points.empty()) return {};
  // With several domains, a fan over all the samples would also count triangles that span two
  // wires, so the first domain alone decides the side.
  return PlanarityOf(points, body->GetNbDomains() == 1 ? AreaVector(points) : TurnOfFirstWire(*body));
}

std::optional<ZOLMathPlane> IsAPlanarSetOfWires(const ZOLListPtrZOLBody& wires) {
  Points points;
  for (const ZOLBody_var& wire : wires) {
    const Points more = SamplesOf(wire);
    // One body without samples, such as a null one, spoils the whole set.
    if (more.empty()) return std::nullopt;
    points.insert(points.end(), more.begin(), more.end());
  }
  const ZOLWirePlanarity planarity = PlanarityOf(points, AreaVector(points));
  // Wires that all lie on one line are refused too, since many planes contain them.
  return planarity.kind == ZOLWirePlanarity::kPlanar ? std::optional(planarity.plane) : std::nullopt;
}

std::optional<ZOLMathLine> IsALinearCurve(const ZOLBody_var& body) {
  const Points points = SamplesOf(body);
  const ZOLWirePlanarity planarity = PlanarityOf(points, {});
  // This also stops an empty sample list, for which the planarity is the default one; points[1]
  // below relies on that.
  if (planarity.kind != ZOLWirePlanarity::kStraight) return std::nullopt;
  const ZOLMathDirection& chord = planarity.plane.GetFirstDirection();
  // The chord leads to the farthest sample, but the curve may set out the other way: samples at 0,
  // -1 and 5 have a chord towards + and a first step towards -. The first step wins.
  const ZOLMathVector direction = Dot(points[1] - points[0], chord) < 0 ? -chord : ZOLMathVector(chord);
  const ZOLCell_var first = body->GetAllCells(kCurveDimension).First();
  // For an infinite first cell the origin of its line geometry is answered. Otherwise the handle
  // stays null and the first sample is used.
  const ZOLLine_var infinite(first->IsInfinite() ? first->GetCellGeometry() : nullptr);
  return ZOLMathLine(infinite ? infinite->GetOrigin() : points.front(), direction);
}

bool IsAClosedPlanarNonIntersectingProfile(const ZOLBody_var& body) {
  // The costly check comes last. A closed wire that is merely straight is refused here, as it
  // encloses no area.
  if (!IsAClosedWire(body) || IsAPlanarWire(body).kind != ZOLWirePlanarity::kPlanar) return false;
  return Guarded("check of a profile", [&] {
    // The check works on a deep copy, so nothing it may do to the shape reaches the body. It looks
    // for self-intersections and leaves small edges aside.
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(ShapeOf(*body));
    return static_cast<bool>(BRepAlgoAPI_Check(copy, /*bTestSE=*/false, /*bTestSI=*/true).IsValid());
  });
}

}  // namespace ZOLRynUtilitiesBody
