// The arc is a rational quadratic curve, worked out in the frame in which its ends are (-1, 0) and (1, 0).
#include "modeler/Conic.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TopExp.hxx>

#include "modeler/SurfaceQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

using Conditions = ZOLIQBLTopPConicOperator::Conditions;

constexpr double kNegligible = 1e-9;

[[noreturn]] void RefuseConditions() { throw ModelerError<ZOLTopOpInError>("TopOpInConic_ERR_NoSolution"); }

ZOLCell_var VertexOf(const ZOLBody_var& point) {
  if (point->GetDimension() != kPointDimension) throw RefusalOf(point, "TopOpInConic_ERR_NotAPoint");
  return point->GetAllCells(kPointDimension).First();
}

// The origin is the middle of the chord and `x_` is half of it, so coordinates count in half
// chords. `y_` is `x_` turned by a quarter within the support. For ends (0, 0, 0) and (10, 0, 0)
// and a normal along z, both axes are 5 long and (5, 5, 0) becomes (0, 1).
class ChordFrame {
 public:
  ChordFrame(const ZOLMathPlane& support, const ZOLBody_var& start, const ZOLBody_var& end) : support_(support) {
    const ZOLMathPoint from = Projected(start), to = Projected(end);
    // Measured after the projection, because ends that differ only along the normal would leave
    // `x_` without length, and `Of` divides by that length.
    if (from.DistanceTo(to) <= ZOLTolerance::kResolution)
      throw ModelerError<ZOLTopOpInError>("TopOpInCurve_ERR_SameEnds");
    middle_ = Midpoint(from, to);
    x_ = to - middle_;
    y_ = Cross(support.GetNormal(), x_);
  }

  ZOLMathPoint Projected(const ZOLBody_var& point) const {
    return support_.Project(ZOLVertex_var(VertexOf(point))->GetCellPoint());
  }
  // One divisor serves both coordinates because the axes are equally long. A component along the
  // normal drops out.
  gp_XY Of(const ZOLMathVector& vector) const { return gp_XY(Dot(vector, x_), Dot(vector, y_)) / x_.SquareNorm(); }
  gp_XY Of(const ZOLBody_var& point) const { return Of(Projected(point) - middle_); }
  gp_Pnt InSpace(const gp_XY& point) const { return ToPnt(middle_ + point.X() * x_ + point.Y() * y_); }

 private:
  ZOLMathPlane support_;
  ZOLMathPoint middle_;
  ZOLMathVector x_, y_;
};

struct Tangency {
  gp_XY point, direction;
};

std::vector<Tangency> TangenciesOf(const Conditions& conditions, const ChordFrame& frame) {
  std::vector<Tangency> tangencies;
  for (const auto& [point, direction] : conditions.tangents)
    tangencies.push_back({frame.Of(point), frame.Of(direction)});
  if (conditions.intersection) {
    const gp_XY apex = frame.Of(conditions.intersection), start(-1, 0), end(1, 0);
    // Both directions follow the run of the arc from start to end: an apex at (0, 2) gives (1, 2)
    // and (1, -2). The start comes first, as `FromParameter` expects.
    tangencies = {{start, apex - start}, {end, end - apex}};
  }
  for (Tangency& tangency : tangencies) {
    // A tangent along the support's normal passes `Accept` but has no image in the plane, and an
    // apex on one of the ends gives no direction either. Neither could be normalized.
    if (tangency.direction.Modulus() < kNegligible) RefuseConditions();
    tangency.direction.Normalize();
  }
  return tangencies;
}

/// The middle pole times its weight, which stays finite for parallel tangents; the ends weigh 1.
struct MiddlePole {
  gp_XY weighted;
  double weight = 1;
};

MiddlePole FromParameter(const Tangency& start, const Tangency& end, double parameter) {
  const double turn = start.direction.Crossed(end.direction);
  // Parallel tangents have no meeting point, so a parameter cannot fix the arc between them.
  if (std::abs(turn) < kNegligible) RefuseConditions();
  const double reach = (end.point - start.point).Crossed(end.direction) / turn;
  // A parameter of 0.5 gives weight 1, a parabola; less gives an ellipse, more a hyperbola. If the
  // tangents meet behind the start, `reach` is negative and so is the weight, which puts the
  // weighted pole on the side to which the start tangent points.
  const double weight = std::copysign(parameter / (1 - parameter), reach);
  return {weight * (start.point + reach * start.direction), weight};
}

/// Every conic through the ends is x^2 - 1 + y (b x + c y + e) = 0, and each condition is linear in b, c and e.
MiddlePole ThroughPoints(const std::vector<gp_XY>& points, const std::vector<Tangency>& tangencies) {
  // One row for each condition. The setters that lead here give three in all: three points, two
  // points and a tangent, or one point and two tangents.
  gp_Mat matrix;
  gp_XYZ sides;
  int row = 0;
  for (const gp_XY& point : points) {
    const double x = point.X(), y = point.Y();
    matrix.SetRow(++row, {x * y, y * y, y});
    sides.SetCoord(row, 1 - x * x);
  }
  for (const auto& [point, direction] : tangencies) {
    const double x = point.X(), y = point.Y(), dx = direction.X(), dy = direction.Y();
    // The derivative of the equation along the direction must vanish. At an end, where y is 0,
    // this leaves only b and e in the row.
    matrix.SetRow(++row, {y * dx + x * dy, 2 * y * dy, dy});
    sides.SetCoord(row, -2 * x * dx);
  }
  // A point on an end fills its row with zeros, and a point given twice repeats a row, so fewer
  // than three independent conditions remain.
  if (matrix.Determinant() == 0) RefuseConditions();
  const gp_XYZ solution = matrix.Inverted() * sides;
  const double b = solution.X(), c = solution.Y(), e = solution.Z();

  // Not positive when the ends are on two branches of a hyperbola, or on a pair of lines.
  const double inverseSquaredHeight = c + (e * e - b * b) / 4;
  // Written as a negation so that a result that is not a number is refused too.
  if (!(inverseSquaredHeight > kNegligible)) RefuseConditions();
  // Either sign of the height solves the equation, one for each of the two arcs between the ends;
  // the first point's side decides. The unit circle has b = 0, c = 1, e = 0, so a first point
  // above the chord gives height 1, the weighted pole (0, 1) and weight 0: the upper half circle.
  const double height = std::copysign(1 / std::sqrt(inverseSquaredHeight), points.front().Y());
  return {{-b * height / 2, height}, e * height / 2};
}

/// In two spans, whose weights are positive even beyond half an ellipse.
TopoDS_Edge MakeArc(const ChordFrame& frame, const MiddlePole& middle) {
  // Halving the quadratic at its middle parameter averages the neighbouring weighted poles, so
  // both inner poles get the mean of 1 and the middle weight. For the half circle with weighted
  // pole (0, 1) and weight 0, they are (-1, 1) and (1, 1) with weight 0.5.
  const double weight = (1 + middle.weight) / 2;
  // From a middle weight of -1 downwards the arc would run through infinity, and with the weighted
  // pole on the chord's line it would collapse onto that line.
  if (weight < kNegligible || std::abs(middle.weighted.Y()) < kNegligible) RefuseConditions();
  const gp_XY start(-1, 0), end(1, 0);
  const gp_Pnt poles[] = {frame.InSpace(start), frame.InSpace((start + middle.weighted) / (2 * weight)),
                          frame.InSpace((end + middle.weighted) / (2 * weight)), frame.InSpace(end)};
  const double weights[] = {1, weight, weight, 1}, knots[] = {0, 0.5, 1};
  // Triple end knots make the curve start and stop at the outer poles. With degree 2 the
  // multiplicities must add up to the four poles plus 3, which is 7.
  const int multiplicities[] = {3, 1, 3};
  const Handle(Geom_Curve) curve =
      new Geom_BSplineCurve(TColgp_Array1OfPnt(poles[0], 1, 4), TColStd_Array1OfReal(weights[0], 1, 4),
                            TColStd_Array1OfReal(knots[0], 1, 3), TColStd_Array1OfInteger(multiplicities[0], 1, 3), 2);
  return BRepBuilderAPI_MakeEdge(curve);
}

TopoDS_Edge Solve(const Conditions& conditions, const ChordFrame& frame) {
  const std::vector<Tangency> tangencies = TangenciesOf(conditions, frame);
  // Both tangencies exist here, since the setters that take a parameter also give two tangents or
  // an intersection.
  if (conditions.parameter) return MakeArc(frame, FromParameter(tangencies[0], tangencies[1], *conditions.parameter));

  std::vector<gp_XY> points;
  for (const ZOLBody_var& point : conditions.points) points.push_back(frame.Of(point));
  const TopoDS_Edge arc = MakeArc(frame, ThroughPoints(points, tangencies));
  // The whole conic passes the points, but they may be on the rest of it.
  const WireView view(Shapes{arc});
  for (const ZOLBody_var& point : conditions.points) {
    // The arc lies in the support, so a point off it is compared by its projection, the same one
    // the equations used.
    if (view.Project(frame.Projected(point)).distance > ZOLTolerance::kResolution) RefuseConditions();
  }
  return arc;
}

}  // namespace

bool ZOLIQBLTopPConicOperator::SetTangentsAndPoint(const ZOLMathVector& atStart, const ZOLMathVector& atEnd,
                                                   const ZOLBody_var& point) {
  return Accept({.points = {point}, .tangents = {{start_, atStart}, {end_, atEnd}}});
}

bool ZOLIQBLTopPConicOperator::SetTangentsAndParameter(const ZOLMathVector& atStart, const ZOLMathVector& atEnd,
                                                       double parameter) {
  return Accept({.tangents = {{start_, atStart}, {end_, atEnd}}, .parameter = parameter});
}

bool ZOLIQBLTopPConicOperator::SetTangentIntersectionAndPoint(const ZOLBody_var& intersection,
                                                              const ZOLBody_var& point) {
  return intersection && Accept({.points = {point}, .intersection = intersection});
}

bool ZOLIQBLTopPConicOperator::SetTangentIntersectionAndParameter(const ZOLBody_var& intersection, double parameter) {
  return intersection && Accept({.intersection = intersection, .parameter = parameter});
}

bool ZOLIQBLTopPConicOperator::SetThreePoints(const ZOLBody_var& first, const ZOLBody_var& second,
                                              const ZOLBody_var& third) {
  return Accept({.points = {first, second, third}});
}

bool ZOLIQBLTopPConicOperator::SetTwoPointsAndTangent(const ZOLBody_var& first, const ZOLBody_var& second,
                                                      const ZOLMathVector& tangent, int index) {
  const ZOLListPtrZOLBody all{start_, first, second, end_};
  // The index counts from 1 along start, first, second and end: 2 puts the tangent at `first`. It
  // is checked before the list is read.
  return index >= 1 && index <= all.Size() && Accept({.points = {first, second}, .tangents = {{all[index], tangent}}});
}

// A refused set leaves the earlier conditions in force; an accepted one replaces them entirely, so
// conditions from two setters never mix.
bool ZOLIQBLTopPConicOperator::Accept(Conditions conditions) {
  const auto isZero = [](const Tangent& tangent) { return !(tangent.direction.Norm() > 0); };
  if (std::any_of(conditions.tangents.begin(), conditions.tangents.end(), isZero)) return false;
  // Both limits are excluded: 1 would divide by zero in `FromParameter`, and 0 would flatten the
  // arc onto its chord.
  if (conditions.parameter && !(*conditions.parameter > 0 && *conditions.parameter < 1)) return false;
  conditions_ = std::move(conditions);
  return true;
}

ZOLBody_var ZOLIQBLTopPConicOperator::Compute() {
  if (!conditions_) RefuseConditions();
  const std::optional<ZOLMathPlane> plane = ZOLRynUtilitiesBody::IsBodyAPlanarShell(support_);
  if (!plane) throw ZOLNotSupportedError("conic", "a support that is not a flat surface", support_);
  const TopoDS_Edge arc = Solve(*conditions_, ChordFrame(*plane, start_, end_));

  JournalRecorder recorder(Journal(), {.used = {support_, start_, end_}});
  const TopoDS_Shape from = ShapeOf(*VertexOf(start_)), to = ShapeOf(*VertexOf(end_));
  // The edge stems from both ends, but each of its vertices from one. That the first vertex
  // belongs to `start_` relies on `MakeArc` running from (-1, 0) to (1, 0).
  recorder.Generated(from, arc);
  recorder.Generated(to, arc);
  recorder.Generated(from, TopExp::FirstVertex(arc));
  recorder.Generated(to, TopExp::LastVertex(arc));
  return recorder.Finish(MakeBody(Factory(), arc));
}

ZOLVar<ZOLIQBLTopPConicOperator> ZOLQBLCreateTopPConicOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLBody_var& support, const ZOLBody_var& start,
                                                               const ZOLBody_var& end) {
  if (!support || !start || !end) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopPConicOperator>({"TopPConicOperator", factory, data}, support, start, end);
}
