/*
 * Treats a chain of oriented edges as one curve, on which a place is given by its length from the
 * start. The constructor lays the edges end to end as spans, each with a table that converts
 * between length and curve parameter. A query brings the length into range, finds the span and
 * then the parameter, counting from the other end where the edge runs against its curve. Cutting
 * yields pieces that remember the edge they came from. Chaining joins loose edges through common
 * vertices, so that they can form a wire body.
 */
#include "modeler/kernel/numerics/WireView.h"

#include <limits>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"

namespace kernel {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

bool RunsBackwards(const TopoDS_Edge& edge) { return edge.Orientation() == TopAbs_REVERSED; }
// Orientation counts here: a reversed edge starts at the vertex where its curve ends.
TopoDS_Vertex StartOf(const TopoDS_Edge& edge) { return TopExp::FirstVertex(edge, /*CumOri=*/true); }
TopoDS_Vertex EndOf(const TopoDS_Edge& edge) { return TopExp::LastVertex(edge, /*CumOri=*/true); }

Shapes EdgesInOrder(const ZOLDomain& wire) {
  if (wire.GetDimension() != kCurveDimension) throw Failure("walk along a wire", "the element is no curve");
  Shapes edges;
  for (const ZOLOrientedCell& use : wire.GetOrientedCells()) {
    const TopoDS_Shape edge = ShapeOf(use);
    // Neighbours must share the very same vertex; two vertices at the same point do not do. The
    // cells are taken in their stored order and are not sorted.
    if (!edges.empty() && !EndOf(TopoDS::Edge(edges.back())).IsSame(StartOf(TopoDS::Edge(edge)))) {
      throw ZOLNotSupportedError("walk along a wire", "a curve that branches");
    }
    edges.push_back(edge);
  }
  return edges;
}

const ZOLDomain& OnlyDomain(const ZOLBody& body) {
  if (body.GetNbDomains() != 1) throw Failure("walk along a wire", "the element is not one connected curve");
  return *body.GetDomain(1);
}

/// A vertex at which an edge starts or ends, with the parameter of that end on its curve.
struct Bound {
  double parameter;
  TopoDS_Vertex vertex;
};

std::pair<Bound, Bound> BoundsOf(const TopoDS_Edge& edge) {
  double first = 0, last = 0;
  BRep_Tool::Range(edge, first, last);
  // A reversed edge on the range 0 to 10 starts at parameter 10 and ends at 0.
  if (RunsBackwards(edge)) std::swap(first, last);
  return {{first, StartOf(edge)}, {last, EndOf(edge)}};
}

/// The edge's curve between other bounds, given in the sense in which the edge runs; the edge itself when the bounds
/// are its own.
TopoDS_Edge WithBounds(const TopoDS_Edge& edge, Bound start, Bound end) {
  // Comparing the vertices is enough, since callers that move a bound also give it a new vertex.
  if (start.vertex.IsSame(StartOf(edge)) && end.vertex.IsSame(EndOf(edge))) return edge;
  // Back to the sense of the curve, in which the range must ascend.
  if (RunsBackwards(edge)) std::swap(start, end);
  // The empty copy keeps the curves but has no vertices. It is made forward because adding a
  // vertex to a reversed edge would flip the vertex's orientation; the edge's own orientation is
  // restored at the end.
  TopoDS_Edge copy = TopoDS::Edge(edge.Oriented(TopAbs_FORWARD).EmptyCopied());
  const BRep_Builder builder;
  builder.Add(copy, start.vertex.Oriented(TopAbs_FORWARD));
  builder.Add(copy, end.vertex.Oriented(TopAbs_REVERSED));
  builder.Range(copy, start.parameter, end.parameter);
  return TopoDS::Edge(copy.Oriented(edge.Orientation()));
}

gp_Pnt PointOn(const TopoDS_Edge& edge, double parameter) {
  double low = 0, high = 0;
  return BRep_Tool::Curve(edge, low, high)->Value(parameter);
}

/// Makes `next`, a bound of `edge`, share the vertex of `bound`; where `edge` ends too far from that vertex for its
/// tolerance, both take a new, wider vertex at the same point. False when the two vertices are too far apart.
bool ShareVertex(Bound& bound, Bound& next, const TopoDS_Edge& edge, double tolerance) {
  if (bound.vertex.IsSame(next.vertex)) return true;
  const gp_Pnt point = BRep_Tool::Pnt(bound.vertex);
  if (point.Distance(BRep_Tool::Pnt(next.vertex)) > tolerance) return false;
  const double gap = point.Distance(PointOn(edge, next.parameter));
  // If the edge ends 0.001 away from a vertex of tolerance 1e-7, the new vertex gets 0.0010001.
  // The old one is left unchanged, and so are other shapes that use it.
  if (gap > BRep_Tool::Tolerance(bound.vertex)) bound.vertex = MakeVertex(point, gap + Precision::Confusion());
  next.vertex = bound.vertex;
  return true;
}

}  // namespace

// The edges have to come in order and meet end to end, which is not tested here. Edges of length 2
// and 3 give the spans 0 to 2 and 2 to 5.
WireView::WireView(const Shapes& edges) {
  if (edges.empty()) throw Failure("walk along a wire", "the curve has no edge");
  for (const TopoDS_Shape& edge : edges) {
    const double start = spans_.empty() ? 0 : Length();
    lengthTables_.emplace_back(TopoDS::Edge(edge));
    spans_.push_back({TopoDS::Edge(edge), start, start + lengthTables_.back().Length()});
  }
  const gp_Pnt first = BRep_Tool::Pnt(StartOf(spans_.front().edge)), last = BRep_Tool::Pnt(EndOf(spans_.back().edge));
  // Closure is judged by distance, not by a shared vertex. The least length keeps a tiny open
  // curve, whose ends are close anyway, from counting as closed.
  closed_ = first.Distance(last) <= kResolution && Length() > 2 * kResolution;
}

WireView::WireView(const ZOLDomain& wire) : WireView(EdgesInOrder(wire)) {}

WireView::WireView(const ZOLBody& body) : WireView(OnlyDomain(body)) {}

std::vector<WireView> WireView::AllOf(const ZOLBody& body) {
  std::vector<WireView> views;
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    if (domain->GetDimension() == kCurveDimension) views.emplace_back(*domain);
  }
  return views;
}

double WireView::Bounded(double length) const {
  const double bounded = std::clamp(Finite(length, "length along a curve"), 0.0, Length());
  // On a closed curve of length 10, 12 becomes 2 and -1 becomes 9, while 10 stays 10 and does not
  // turn into 0. On an open curve 12 becomes 10.
  const bool goesRound = closed_ && std::abs(length - bounded) > ZOLTolerance::LengthEpsilon;
  return goesRound ? length - Length() * std::floor(length / Length()) : bounded;
}

std::size_t WireView::SpanIndexAt(double length, Side side) const {
  // The small shift picks a side at a vertex: with spans 0 to 2 and 2 to 5, length 2 gives the
  // second span when leaving and the first otherwise. It does not go round a closed curve: at
  // length 0 either side gives the first span.
  const double place = Bounded(length) + (side == kLeaving ? 1 : -1) * ZOLTolerance::LengthEpsilon;
  const auto endsBefore = [place](const Span& span) { return span.end < place; };
  // The last span is left out of the search and so serves as the answer when no earlier one
  // reaches the place.
  return std::partition_point(spans_.begin(), spans_.end() - 1, endsBefore) - spans_.begin();
}

double WireView::ParameterAt(std::size_t index, double length) const {
  const Span& span = spans_[index];
  // The table counts from the low end of the curve. On a backwards span from 2 to 5, length 3 is
  // therefore 2 along the curve.
  return lengthTables_[index].ParameterAt(RunsBackwards(span.edge) ? span.end - length : length - span.start);
}

double WireView::LengthAt(std::size_t index, double parameter) const {
  const Span& span = spans_[index];
  const double along = lengthTables_[index].LengthAt(parameter);
  // The clamp keeps rounding from pushing the result into a neighbouring span.
  return std::clamp(RunsBackwards(span.edge) ? span.end - along : span.start + along, span.start, span.end);
}

WireView::Station WireView::StationOn(std::size_t index, double parameter) const {
  constexpr double kLeastCurvature = 1e-9;
  const GeomAdaptor_Curve& curve = lengthTables_[index].Curve();
  const double low = curve.FirstParameter(), high = curve.LastParameter();
  gp_Pnt point, beside;
  gp_Vec velocity, acceleration;
  curve.D2(parameter, point, velocity, acceleration);
  // Where the curve's speed is zero, as at a doubled pole, only the points beside it give a direction.
  if (velocity.Magnitude() * (high - low) < Precision::Confusion()) {
    // A millionth of the way to the middle leads inwards from either end. Only the derivatives are
    // taken there; `point` keeps its place.
    curve.D2(std::lerp(parameter, (low + high) / 2, 1e-6), beside, velocity, acceleration);
  }
  const ZOLMathDirection tangent = ToMath(RunsBackwards(spans_[index].edge) ? -velocity : velocity);
  // Curvature is the part of the acceleration across the tangent over the squared speed: a circle
  // of radius 2 run by angle has 2 / 4 = 0.5. Turning the tangent round does not change it.
  const ZOLMathVector across = ToMath(acceleration) - Dot(ToMath(acceleration), tangent) * tangent;
  const bool isStraight = across.Norm() <= kLeastCurvature * velocity.SquareMagnitude();
  return {ToMath(point), tangent, isStraight ? ZOLMathVector() : across / velocity.SquareMagnitude()};
}

WireView::Station WireView::At(double length, Side side) const {
  const std::size_t index = SpanIndexAt(length, side);
  return StationOn(index, ParameterAt(index, Bounded(length)));
}

WireView::Foot WireView::Project(const ZOLMathPoint& point) const {
  const gp_Pnt target = ToPnt(point);
  Foot nearest{0, std::numeric_limits<double>::infinity(), {}};
  for (std::size_t index = 0; index < spans_.size(); ++index) {
    std::vector<double> feet = lengthTables_[index].FeetOf(target);
    if (RunsBackwards(spans_[index].edge)) std::reverse(feet.begin(), feet.end());
    for (const double parameter : feet) {
      const gp_Pnt place = lengthTables_[index].Curve().Value(parameter);
      // A later foot must be nearer by more than the epsilon, so where a common vertex of two
      // spans is nearest, the earlier span keeps it.
      if (place.Distance(target) >= nearest.distance - ZOLTolerance::LengthEpsilon) continue;
      nearest = {LengthAt(index, parameter), place.Distance(target), ToMath(place)};
    }
  }
  return nearest;
}

std::vector<WireView::Joint> WireView::Joints() const {
  std::vector<Joint> joints;
  // An open curve of three edges has two joints, a closed one three, the last of them leading back
  // to the first edge. A single closed edge meets itself.
  for (std::size_t index = 0; index + (closed_ ? 0 : 1) < spans_.size(); ++index) {
    const std::size_t next = (index + 1) % spans_.size();
    // The stations are taken at the end parameters of both edges, because a lookup by length
    // cannot reach both sides where a closed curve starts.
    joints.push_back({spans_[index].end, EndOf(spans_[index].edge),
                      StationOn(index, BoundsOf(spans_[index].edge).second.parameter),
                      StationOn(next, BoundsOf(spans_[next].edge).first.parameter)});
  }
  return joints;
}

std::vector<ZOLMathPoint> WireView::SamplePoints() const {
  std::vector<ZOLMathPoint> points;
  for (std::size_t index = 0; index < spans_.size(); ++index) {
    const ArcLengthTable& table = lengthTables_[index];
    for (const double parameter : table.SampleParameters()) points.push_back(ToMath(table.Curve().Value(parameter)));
    // Only the points just added for this edge are turned round.
    if (RunsBackwards(spans_[index].edge))
      std::reverse(points.end() - std::ssize(table.SampleParameters()), points.end());
  }
  return points;
}

// Moves a length to the nearer end of its span if it is within the resolution, so that a cut there
// uses the existing vertex and leaves no sliver.
double WireView::Snapped(double length) const {
  const Span& span = spans_[SpanIndexAt(length)];
  const double vertex = length - span.start < span.end - length ? span.start : span.end;
  return std::abs(length - vertex) <= kResolution ? vertex : length;
}

std::vector<WireView::Piece> WireView::Cut(double from, double to) const {
  const bool isWholeLoop = closed_ && to - from >= Length() - kResolution;
  const double start = Snapped(Bounded(from)), end = isWholeLoop ? start : Snapped(Bounded(to));
  // On a loop of length 10, a cut from 8 to 12 has its end brought to 2, before its start, and so
  // passes the point where the loop begins.
  const bool passesVertex = isWholeLoop || (closed_ && end < start - kResolution);

  std::vector<Piece> pieces;
  // In that example 10 + 2 - 8 = 4 is left. On an open curve, bounds in the wrong order give a
  // negative length and thus no pieces.
  if ((passesVertex ? Length() : 0) + end - start < kResolution) return pieces;
  TopoDS_Vertex firstCut;
  const auto cutAt = [&](std::size_t index, double length) {
    const double parameter = ParameterAt(index, length);
    // A whole loop starts and ends at the same cut, so both ends must get the same vertex for the
    // result to stay closed. Otherwise each cut makes its own.
    if (firstCut.IsNull() || !isWholeLoop) {
      firstCut = MakeVertex(lengthTables_[index].Curve().Value(parameter), BRep_Tool::Tolerance(spans_[index].edge));
    }
    return Bound{parameter, firstCut};
  };
  const auto collect = [&](double low, double high) {
    for (std::size_t index = 0; index < spans_.size(); ++index) {
      const Span& span = spans_[index];
      // Spans that merely touch the interval are left out, so no piece of zero length arises.
      if (span.end <= low || span.start >= high) continue;
      auto [first, last] = BoundsOf(span.edge);
      if (low > span.start) first = cutAt(index, low);
      if (high < span.end) last = cutAt(index, high);
      pieces.push_back({WithBounds(span.edge, first, last), span.edge});
    }
  };
  // First up to the end of the loop, then on from its beginning, so that the pieces follow each
  // other in running order.
  collect(start, passesVertex ? Length() : end);
  if (passesVertex) collect(0, end);
  return pieces;
}

WireView WireView::Reversed() const {
  Shapes edges;
  // Both the order and the sense of each edge are turned, so a place at length s is found at
  // Length() - s in the new view.
  for (auto span = spans_.rbegin(); span != spans_.rend(); ++span) edges.push_back(span->edge.Reversed());
  return WireView(edges);
}

Shapes EdgesOf(const std::vector<WireView::Piece>& pieces) {
  Shapes edges;
  for (const WireView::Piece& piece : pieces) edges.push_back(piece.edge);
  return edges;
}

std::vector<WireView::Piece> ChainInOrder(const Shapes& edges, double tolerance) {
  std::vector<std::pair<Bound, Bound>> bounds;
  for (const TopoDS_Shape& edge : edges) bounds.push_back(BoundsOf(TopoDS::Edge(edge)));
  // The caller supplies the order and sense of the edges; nothing is rearranged to make them meet.
  for (std::size_t i = 1; i < edges.size(); ++i) {
    if (!ShareVertex(bounds[i - 1].second, bounds[i].first, TopoDS::Edge(edges[i]), tolerance)) {
      throw Failure("chaining of curves", "two of them do not meet");
    }
  }
  // Closes the chain if its ends meet. The result is ignored, because an open chain is just as
  // valid.
  if (edges.size() > 1) ShareVertex(bounds.front().first, bounds.back().second, TopoDS::Edge(edges.back()), tolerance);

  std::vector<WireView::Piece> pieces;
  // Edges are built only now, since a later neighbour or the closing step may still have replaced
  // a vertex of an earlier edge.
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges[i]);
    pieces.push_back({WithBounds(edge, bounds[i].first, bounds[i].second), edge});
  }
  return pieces;
}

ZOLBody_var MakeWireBody(const ZOLGeoFactory_var& factory, const Shapes& edges) {
  // Without edges there is no body, and callers have to expect null.
  if (edges.empty()) return nullptr;
  const ZOLBody_var body = factory->CreateBody();
  const ZOLDomain_var wire = body->CreateDomain(kCurveDimension);
  for (const TopoDS_Shape& edge : edges) {
    const ZOLOrientedCell use = OrientedCellOf(factory, edge);
    wire->AddCell(use.cell, use.orientation);
  }
  return body;
}

}  // namespace kernel
