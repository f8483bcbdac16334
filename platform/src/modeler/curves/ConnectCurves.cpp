/*
 * Builds a link between two ends and can join it to the curves it meets. The link is a single
 * spline made from end conditions, a turned and scaled copy of a base wire, or the first domain of
 * a given wire. End conditions are turned into poles counted inwards from each end, and the two
 * groups together make one edge. The recorder is created before any edge, is handed to the steps
 * that make or join edges, and closes the work with `Finish`.
 */
#include "modeler/ConnectCurves.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Geom_BezierCurve.hxx>
#include <TopExp.hxx>

#include "modeler/WireQueries.h"
#include "modeler/curves/Link.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/WireView.h"

using namespace kernel;

namespace {

// No body and a body without vertices are refused alike, so callers may take the first or nearest
// vertex without a check.
ZOLListPtrZOLCell VerticesOf(const ZOLBody_var& point) {
  const ZOLListPtrZOLCell vertices = point ? point->GetAllCells(kPointDimension) : ZOLListPtrZOLCell();
  if (vertices.IsEmpty()) throw ModelerError<ZOLTopOpInError>("TopOpInConnect_ERR_NoLimit");
  return vertices;
}

ZOLMathPoint PlaceOf(const ZOLCell_var& vertex) { return ZOLVertex_var(vertex)->GetCellPoint(); }

// What it returns is always longer than the resolution, so it can serve as a divisor and as a
// scale. A closed base curve is refused here, because its ends coincide.
double ChordBetween(const ZOLMathPoint& start, const ZOLMathPoint& end) {
  if (start.DistanceTo(end) <= ZOLTolerance::kResolution)
    throw ModelerError<ZOLTopOpInError>("TopOpInCurve_ERR_SameEnds");
  return start.DistanceTo(end);
}

int PolesTakenBy(const ZOLSplineEnd& end) {
  if (end.constraint == ZOLSplineEnd::kPoint) return 1;
  return end.constraint == ZOLSplineEnd::kTangentAndCurvature ? 3 : 2;
}

/// The first three poles from an end inwards; `reach` is the chord, negative at the spline's end.
std::array<ZOLMathPoint, 3> PolesAt(const ZOLSplineEnd& end, const ZOLMathPoint& point, double reach, int degree) {
  const bool isFreeInLength = end.constraint == ZOLSplineEnd::kTangentDirection;
  // Scaling by the chord makes a unit tangent mean the same shape at any size: with a chord of 12
  // and degree 3 the next pole lies 4 away. For a mere tangent direction the given length is
  // dropped first.
  const ZOLMathVector velocity = reach * (isFreeInLength ? ZOLMathDirection(end.tangent) : end.tangent);
  const ZOLMathVector step = velocity / degree;
  // A curvature vector times the squared speed is the second derivative, which a Bezier curve of
  // degree n shares out by n (n - 1). With speed 12, degree 5 and curvature 0.1 the third pole
  // shifts by 144 / 20 * 0.1 = 0.72. The lower bound of 1 avoids a division by zero at degree 1.
  const ZOLMathVector bend = velocity.SquareNorm() / std::max(1, degree * (degree - 1)) * end.curvature;
  return {point, point + step, point + 2 * step + bend};
}

TopoDS_Edge MakeSpline(const std::array<ZOLSplineEnd, 2>& ends, JournalRecorder& recorder) {
  const ZOLCell_var from = VerticesOf(ends[0].point).First(), to = VerticesOf(ends[1].point).First();
  const double chord = ChordBetween(PlaceOf(from), PlaceOf(to));
  // The lowest degree that has a pole for each condition: two plain points give a line, two
  // tangents a cubic, and tangent and curvature at both ends degree 5.
  const int degree = PolesTakenBy(ends[0]) + PolesTakenBy(ends[1]) - 1;
  TColgp_Array1OfPnt poles(1, degree + 1);
  const auto head = PolesAt(ends[0], PlaceOf(from), chord, degree),
             tail = PolesAt(ends[1], PlaceOf(to), -chord, degree);
  // The tail is counted from the spline's end, so it is read backwards. For a cubic with two
  // tangents, the poles are head 0, head 1, tail 1, tail 0.
  for (int i = 0; i <= degree; ++i) poles(i + 1) = ToPnt(i < PolesTakenBy(ends[0]) ? head.at(i) : tail.at(degree - i));

  const TopoDS_Edge edge = degree == 1 ? BRepBuilderAPI_MakeEdge(poles(1), poles(2))
                                       : BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(new Geom_BezierCurve(poles)));
  recorder.Generated(ShapeOf(*from), edge);
  recorder.Generated(ShapeOf(*to), edge);
  recorder.Generated(ShapeOf(*from), TopExp::FirstVertex(edge));
  recorder.Generated(ShapeOf(*to), TopExp::LastVertex(edge));
  return edge;
}

Shapes EdgesOf(const WireView& view) {
  Shapes edges;
  for (const WireView::Span& span : view.Spans()) edges.push_back(span.edge);
  return edges;
}

// A limit may have several vertices; of equally near ones the first is taken.
ZOLMathPoint NearestVertexTo(const ZOLMathPoint& point, const ZOLBody_var& limit) {
  const ZOLListPtrZOLCell vertices = VerticesOf(limit);
  return PlaceOf(*std::min_element(vertices.begin(), vertices.end(), [&](const auto& a, const auto& b) {
    return PlaceOf(a).DistanceTo(point) < PlaceOf(b).DistanceTo(point);
  }));
}

/// A flat base that has to be turned right round stays in its plane.
ZOLMathTransformation LeastRotation(const ZOLMathVector& from, const ZOLMathVector& to, const ZOLBody_var& base) {
  // Opposite vectors count as parallel too. Their cross product vanishes and gives no axis, so
  // they need one from elsewhere.
  if (!from.IsParallel(to)) return {from.GetAngleTo(to), ZOLMathLine({}, Cross(from, to))};
  const ZOLWirePlanarity planarity = ZOLRynUtilitiesBody::IsAPlanarWire(base);
  const bool isFlat = planarity.kind != ZOLWirePlanarity::kNotPlanar;
  const ZOLMathDirection axis = isFlat ? planarity.plane.GetNormal() : ZOLMathDirection(from).GetOrthogonal();
  // The axis runs through the origin, not through the curve; the caller makes up for that with its
  // translation.
  return Dot(from, to) > 0 ? ZOLMathTransformation() : ZOLMathTransformation(ZOLPI, ZOLMathLine({}, axis));
}

}  // namespace

ZOLBody_var ZOLIQBLTopSplineOperator::Compute() {
  JournalRecorder recorder(Journal(), {.used = {ends_[0].point, ends_[1].point}});
  return recorder.Finish(MakeBody(Factory(), MakeSpline(ends_, recorder)));
}

ZOLVar<ZOLIQBLTopSplineOperator> ZOLQBLCreateTopStableSplineOperator(const ZOLGeoFactory_var& factory,
                                                                     const ZOLTopData& data,
                                                                     const std::array<ZOLSplineEnd, 2>& ends) {
  if (!ends[0].point || !ends[1].point) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopSplineOperator>({"TopStableSplineOperator", factory, data}, ends);
}

ZOLBody_var ZOLQBLDoSmoothTgts(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& wire,
                               const ZOLBody_var& first, const ZOLBody_var& second) {
  if (!wire || wire->GetNbDomains() == 0) return nullptr;
  return Guarded("joining of tangent curves", [&] {
    JournalRecorder recorder(data.GetJournal(), {.changed = {wire, first, second}});
    const Shapes link = EdgesOf(WireView(*wire->GetDomain(1)));
    const ZOLBody_var result = JoinLink(factory, link, {first}, {second}, RunLike::kFirstCurve, recorder);
    // Domains count from 1, and only the first is joined with the neighbours. The others go into
    // the result as they are.
    for (int i = 2; i <= wire->GetNbDomains(); ++i) result->AddDomain(wire->GetDomain(i));
    return recorder.Finish(result);
  });
}

ZOLSplineEnd ZOLIQBLTopologicalBlendCurve::ConditionAt(const End& end, ZOLOrientation sense) {
  const auto& [curve, point] = end.limit;
  if (end.continuity == ZOLConnectContinuity::kPoint) return {point};
  const ZOLMathPoint place = PlaceOf(VerticesOf(point).First());
  const std::optional<ZOLWirePoint> foot = ZOLRynUtilitiesBody::GetTangentOnMultiDomainsWire(curve, place);
  if (!foot) throw ModelerError<ZOLTopOpInError>("TopOpInConnect_ERR_PointOffCurve");
  // A tension of 0 counts as 1. At the spline's end, the negative `sense` and the negative reach
  // in `PolesAt` cancel out, so at both ends the next pole lies along the curve's tangent as its
  // orientation turns it.
  const ZOLMathVector tangent =
      (end.tension == 0 ? 1 : end.tension) * (Composed(end.orientation, sense) * foot->tangent);
  if (end.continuity == ZOLConnectContinuity::kTangency) return {point, ZOLSplineEnd::kTangentVector, tangent};
  const ZOLCurvatureData data = ZOLRynUtilitiesBody::GetCurvatureData(curve, place);
  // Radius 50 gives a vector of length 0.02. Unlike the tangent it takes no orientation, since a
  // curve bends to the same side whichever way it is run. A radius of 0 skips the division.
  return {point, ZOLSplineEnd::kTangentAndCurvature, tangent,
          data.radius == 0 ? data.normal : data.normal / data.radius};
}

ZOLBody_var ZOLIQBLTopologicalBlendCurve::Compute() {
  const End &start = ends_[1], &end = ends_[2];
  // A curve that is not to be trimmed is left out as a neighbour, and so is not recorded as
  // changed either. The second orientation is reversed because the link leaves the first curve but
  // arrives at the second.
  const Neighbour first{start.trim ? start.limit.curve : nullptr, start.orientation};
  const Neighbour second{end.trim ? end.limit.curve : nullptr, Reversed(end.orientation)};
  JournalRecorder recorder(Journal(),
                           {.changed = {first.curve, second.curve}, .used = {start.limit.point, end.limit.point}});
  const TopoDS_Edge spline = MakeSpline({ConditionAt(start, kPositive), ConditionAt(end, kNegative)}, recorder);
  return recorder.Finish(JoinLink(Factory(), {spline}, first, second, RunLike::kLink, recorder));
}

ZOLVar<ZOLIQBLTopologicalBlendCurve> ZOLQBLCreateTopologicalBlendCurve(const ZOLGeoFactory_var& factory,
                                                                       const ZOLTopData& data,
                                                                       const ZOLCurveLimit& first,
                                                                       const ZOLCurveLimit& second) {
  if (!first.curve || !first.point || !second.curve || !second.point) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopologicalBlendCurve>({"TopologicalBlendCurve", factory, data}, first, second);
}

ZOLBody_var ZOLIQBLTopSimilarCurve::Compute() {
  const WireView base(*base_);
  const ZOLMathPoint baseStart = base.PointAt(0), baseEnd = base.PointAt(base.Length());
  // The limits' vertices are chosen by their distance to the base where it lies now, before it is
  // moved.
  const ZOLMathPoint start = NearestVertexTo(baseStart, first_.point), end = NearestVertexTo(baseEnd, second_.point);
  const double scale = ChordBetween(start, end) / ChordBetween(baseStart, baseEnd);
  const auto [x, y, z] = LeastRotation(baseEnd - baseStart, end - start, base_).GetColumns();
  // All three columns get the same factor, as `gp_Trsf` can only hold a uniform scale. A base
  // chord of 10 and a gap of 25 give 2.5.
  ZOLMathTransformation similarity({scale * x, scale * y, scale * z}, {});
  // The translation is still zero on the right-hand side, so the product is the start after
  // turning and scaling only. The difference brings it onto `start`, and the base's end then falls
  // on `end`.
  similarity.SetVector(start - similarity * baseStart);

  const Neighbour first{trim_ ? first_.curve : nullptr}, second{trim_ ? second_.curve : nullptr};
  JournalRecorder recorder(Journal(),
                           {.changed = {first.curve, second.curve}, .used = {base_, first_.point, second_.point}});
  const TopoDS_Shape image = BRepBuilderAPI_Transform(ShapeOf(*base_), ToTrsf(similarity), /*Copy=*/true);
  recorder.RecordCopy(ShapeOf(*base_), image);
  return recorder.Finish(JoinLink(Factory(), SubShapes(image, TopAbs_EDGE), first, second, RunLike::kLink, recorder));
}

ZOLVar<ZOLIQBLTopSimilarCurve> ZOLQBLCreateTopSimilarCurve(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& base) {
  if (!base) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopSimilarCurve>({"TopSimilarCurve", factory, data}, base);
}
