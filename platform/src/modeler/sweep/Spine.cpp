/*
 * Places the planes of a sweep along a wire and decides how their first direction turns from one
 * to the next. The constructor collects the edges, spreads small kinks over them and then carries
 * a frame from node to node. That order is needed, because the nodes are built from normals that
 * already hold the spread kinks. PlaneAt goes on from the stored node before a length, and
 * LengthThrough searches between the same nodes for the station of a point. Edges and bends share
 * one index, and lengths count along the whole wire.
 */
#include "modeler/sweep/Spine.h"

#include <algorithm>
#include <limits>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/sweep/Roots.h"

namespace kernel::sweep {
namespace {

// Sets the steps in which the frame is carried along a curve and also the brackets in which
// LengthThrough looks for a root.
constexpr int kIntervalsOfACurve = 48;
constexpr double kNoise = 1e-9;

/// In the plane normal to `normal`, which need not be of unit length.
ZOLMathVector Mirrored(const ZOLMathVector& vector, const ZOLMathVector& normal) {
  // Only the direction of the normal matters: (1, 2, 0) mirrored with (0, 3, 0) gives (1, -2, 0).
  // One of no length would divide by zero, so the vector is kept.
  return normal.Norm() < kNoise ? vector : vector - 2 * Dot(vector, normal) / normal.SquareNorm() * normal;
}

}  // namespace

Spine::Spine(const ZOLBody& wire, const ZOLSweepDefinition& definition) : view_(wire) {
  if (definition.direction) direction_ = ToMath(ToDir(*definition.direction));
  for (const WireView::Span& span : view_.Spans()) {
    edges_.push_back({edges_.size(), span.start, span.end});
    bends_.emplace_back().isStraight = BRepAdaptor_Curve(span.edge).GetType() == GeomAbs_Line;
  }
  // Even without smoothing, normals that differ by no more than the angular resolution make no
  // corner.
  SpreadKinks(std::max(ZOLTolerance::kAngularResolution, definition.isSmoothed ? definition.smoothingAngle : 0));
  CarryFrame();
}

void Spine::SpreadKinks(double greatestAngle) {
  // The last edge of an open spine has no neighbour and is skipped; on a closed one it wraps round
  // to the first.
  for (std::size_t edge = 0; edge + (IsClosed() ? 0 : 1) < edges_.size(); ++edge) {
    const std::size_t next = (edge + 1) % edges_.size();
    // Both normals are still uncorrected: at the end of an edge the share of atStart is zero, and
    // atEnd is not yet set.
    const ZOLMathDirection arriving = NodeAt(edge, edges_[edge].to).normal;
    const ZOLMathDirection leaving = NodeAt(next, edges_[next].from).normal;
    bends_[edge].endsInCorner = arriving.GetAngleTo(leaving) > greatestAngle;
    if (bends_[edge].endsInCorner) continue;
    // Each side takes half of the difference, so both meet at the mean; NodeAt lets it fade out
    // towards the other end of the edge.
    bends_[edge].atEnd = (leaving - arriving) / 2;
    bends_[next].atStart = (arriving - leaving) / 2;
  }
}

void Spine::CarryFrame() {
  Node first = NodeAt(0, 0);
  const ZOLMathDirection mean = direction_.value_or(MeanNormal());
  // The first direction must be square to the normal, and a mean along the normal would give no
  // cross product.
  first.across = mean.IsParallel(first.normal) ? first.normal.GetOrthogonal() : Cross(first.normal, mean);
  Node last = first;
  for (const Stretch& edge : edges_) {
    const int intervals = HasParallelPlanes(edge.edge) ? 1 : kIntervalsOfACurve;
    for (int i = 0; i <= intervals; ++i) {
      // The first node of an edge is carried from the last of the edge before it, so the frame
      // also passes over joints and corners.
      last = Carried(last, NodeAt(edge.edge, edge.At(1.0 * i / intervals)));
      bends_[edge.edge].nodes.push_back(last);
    }
  }
  // What the frame lacks, after one round, to meet its own start; PlaneAt spreads it over the
  // length.
  if (IsClosed()) closingTurn_ = Carried(last, first).across.GetAngleTo(first.across, first.normal);
}

// Two reflections, in the chord and then between the normals, make the rotation that twists least.
Spine::Node Spine::Carried(const Node& from, Node to) {
  const ZOLMathVector chord = to.origin - from.origin;
  // At a joint both origins coincide and there is no chord, so the old normal serves as the first
  // mirror.
  const ZOLMathVector mirror = chord.Norm() > ZOLTolerance::kResolution ? chord : from.normal;
  // The second mirror takes the reflected old normal onto the new one, which keeps the first
  // direction square to it.
  to.across = Mirrored(Mirrored(from.across, mirror), to.normal - Mirrored(from.normal, mirror));
  return to;
}

bool Spine::HasParallelPlanes(std::size_t edge) const {
  // A straight edge is not enough, since a kink spread over it makes its planes fan out.
  return bends_[edge].isStraight && bends_[edge].atStart.Norm() + bends_[edge].atEnd.Norm() < kNoise;
}

CurvePoint Spine::PointAt(std::size_t edge, double length) const {
  // A joint belongs to two edges. For edges 0 to 10 and 10 to 30, length 10 arrives on the first
  // and leaves on the second, so each gets its own tangent.
  const WireView::Side side = length > edges_[edge].At(0.5) ? WireView::kArriving : WireView::kLeaving;
  const WireView::Station station = view_.At(length, side);
  return {station.point, station.tangent, view_.Spans()[edge].edge};
}

Spine::Node Spine::NodeAt(std::size_t edge, double length) const {
  const CurvePoint at = PointAt(edge, length);
  ZOLMathVector normal = at.tangent;
  if (direction_) {
    if (normal.IsParallel(*direction_)) throw ZOLNotSupportedError("sweep", "a spine that runs along the direction");
    normal = ZOLMathDirection(normal - Dot(normal, *direction_) * *direction_);
  }
  const double fraction = (length - edges_[edge].from) / edges_[edge].Length();
  return {at.point, normal + (1 - fraction) * bends_[edge].atStart + fraction * bends_[edge].atEnd};
}

ZOLMathPlane Spine::PlaneAt(std::size_t edge, double length) const {
  const Node node = NodeAt(edge, length);
  if (direction_) return {node.origin, Cross(node.normal, *direction_), -*direction_};

  const std::vector<Node>& nodes = bends_[edge].nodes;
  const double fraction = std::clamp((length - edges_[edge].from) / edges_[edge].Length(), 0.0, 1.0);
  // Rounds down to the node at or before the length; with 49 nodes a fraction of 0.51 gives node
  // 24.
  const auto before = static_cast<std::size_t>(fraction * static_cast<double>(nodes.size() - 1));
  const ZOLMathVector carried = Carried(nodes[before], node).across;
  // Grows evenly from none at the start to the whole closing turn at the end; an open spine has
  // none.
  const double turn = closingTurn_ * length / Length();
  const ZOLMathVector across = std::cos(turn) * carried + std::sin(turn) * Cross(node.normal, carried);
  return {node.origin, across, Cross(node.normal, across)};
}

ZOLMathDirection Spine::MeanNormal() const {
  const std::vector<ZOLMathPoint> points = view_.SamplePoints();
  ZOLMathVector sum;
  for (std::size_t i = 2; i < points.size(); ++i) {
    const ZOLMathVector area = Cross(points[i - 1] - points.front(), points[i] - points.front());
    sum = Dot(sum, area) < 0 ? sum - area : sum + area;  // The two halves of an S must not cancel.
  }
  // The sum is an area, so the limit grows with the length. A straight wire falls below it and
  // gets some direction square to its start.
  return sum.Norm() > ZOLTolerance::kResolution * Length() ? sum : view_.TangentAt(0).GetOrthogonal();
}

std::optional<double> Spine::LengthThrough(const ZOLMathPoint& point) const {
  std::optional<double> nearest;
  double least = std::numeric_limits<double>::infinity();
  for (const Stretch& edge : edges_) {
    const auto consider = [&](double length, double handicap) {
      const double distance = PointAt(edge.edge, length).point.DistanceTo(point) + handicap;
      if (distance < least) nearest = length;
      least = std::min(least, distance);
    };
    // The signed height of the point over a station's plane; it is zero where the plane holds the
    // point.
    const auto above = [&](const Node& node) { return Dot(point - node.origin, node.normal); };
    const auto height = [&](double length) { return above(NodeAt(edge.edge, length)); };
    const std::vector<Node>& nodes = bends_[edge.edge].nodes;
    const std::size_t last = nodes.size() - 1;
    const auto sample = [&](std::size_t i) {
      return Sample{edge.At(static_cast<double>(i) / static_cast<double>(last)), above(nodes[i])};
    };
    for (std::size_t i = 1; i <= last; ++i) {
      if (ChangesSign(sample(i - 1), sample(i))) consider(RootBetween(height, sample(i - 1), sample(i)), 0);
    }
    // A plane that just touches the point at an end need not show a change of sign. The handicap
    // lets a true crossing win at equal distance.
    for (const Sample& end : {sample(0), sample(last)}) {
      if (std::abs(end.value) <= ZOLTolerance::kResolution) consider(end.at, ZOLTolerance::kResolution);
    }
  }
  return nearest;
}

}  // namespace kernel::sweep
