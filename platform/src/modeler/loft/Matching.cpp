/*
 * Cuts several curves into strips of corresponding pieces, one piece on each curve. The
 * constructor puts the given ties in order between the two ends, refines them first with the
 * vertices that the coupling mode pairs and then with the remaining ones, and makes a strip of
 * each pair of neighbouring ties. Ties hold positions counted from the origin of each section,
 * while pieces hold lengths along the wire; PositionOf and StripBetween convert between the two.
 * Pieces point to the wires kept in the matching, so they must not outlive it.
 */
#include "modeler/loft/Matching.h"

#include <algorithm>
#include <numeric>

#include "modeler/kernel/adapters/Refusal.h"

namespace kernel::loft {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

// Ratio couples no vertex and the vertices mode every one. The other modes couple corners sharper
// than the corner angle, and the curvature mode also jumps of more than 2% of the larger
// curvature: from 0.1 to 0.103 is coupled, from 0.1 to 0.101 is not. The small constant keeps
// noise on nearly straight edges from counting.
bool IsCoupled(const WireView::Joint& joint, const Matching::Rules& rules) {
  constexpr double kCurvatureShare = 0.02, kNoCurvature = 1e-6;
  if (rules.coupling == ZOLSectionCoupling::kRatio) return false;
  if (rules.coupling == ZOLSectionCoupling::kVertices || joint.Angle() > rules.cornerAngle) return true;
  const ZOLMathVector &before = joint.arriving.curvature, &after = joint.leaving.curvature;
  return rules.coupling == ZOLSectionCoupling::kCurvature &&
         (after - before).Norm() > kCurvatureShare * std::max(before.Norm(), after.Norm()) + kNoCurvature;
}

/// The ties, with those that `between` finds for each pair of neighbours.
template <class Between>
std::vector<Tie> Refined(const std::vector<Tie>& ties, const Between& between) {
  std::vector<Tie> refined{ties.front()};
  for (std::size_t i = 1; i < ties.size(); ++i) {
    for (Tie& tie : between(ties[i - 1], ties[i])) refined.push_back(std::move(tie));
    refined.push_back(ties[i]);
  }
  return refined;
}

}  // namespace

WireView::Station Piece::At(double fraction) const {
  // At a vertex the tangent depends on the edge it is taken from. The first half of a piece looks
  // forward and the second half back, so both ends answer for the piece's own edge.
  return wire->At(std::lerp(from, to, fraction), fraction > 0.5 ? WireView::kArriving : WireView::kLeaving);
}

Matching::Matching(std::vector<WireView> sections, const Rules& rules)
    : sections_(std::move(sections)), origins_(sections_.size(), 0) {
  for (const WireView& section : sections_) {
    if (section.IsClosed() != IsClosed()) throw NoSurface("some are open and some are closed");
  }
  if (rules.startsAtFirstTie && IsClosed()) {
    // The origins are still 0 here, so PositionOf only moves the length to a nearby vertex. They
    // must be set before InOrder, which measures the ties from them.
    for (std::size_t i = 0; i < sections_.size(); ++i) origins_[i] = PositionOf(i, rules.ties.front()[i]);
  }
  std::vector<Tie> ties = InOrder(rules.ties);
  ties = Refined(ties, [&](const Tie& from, const Tie& to) { return CoupledBetween(from, to, rules); });
  ties = Refined(ties, [&](const Tie& from, const Tie& to) { return VerticesBetween(from, to); });
  for (std::size_t i = 1; i < ties.size(); ++i) strips_.push_back(StripBetween(ties[i - 1], ties[i]));
}

double Matching::PositionOf(std::size_t section, double length) const {
  const WireView& wire = sections_[section];
  const WireView::Span& span = wire.Spans()[wire.SpanIndexAt(length)];
  // Lengths that almost meet a vertex are moved onto it, or a sliver would remain between the tie
  // and the vertex.
  for (const double vertex : {span.start, span.end}) {
    if (std::abs(length - vertex) <= kResolution) length = vertex;
  }
  if (!IsClosed()) return length;
  // With a wire of length 10 and origin 7, length 2 becomes position 5. A result just short of the
  // full length is the origin again and becomes 0.
  const double position = std::fmod(length - origins_[section] + wire.Length(), wire.Length());
  return wire.Length() - position <= kResolution ? 0 : position;
}

std::vector<Tie> Matching::InOrder(const std::vector<Tie>& ties) const {
  std::vector<Tie> all{Tie(sections_.size(), 0), {}};
  for (const WireView& section : sections_) all.back().push_back(section.Length());
  for (Tie tie : ties) {
    for (std::size_t i = 0; i < tie.size(); ++i) tie[i] = PositionOf(i, tie[i]);
    all.push_back(std::move(tie));
  }
  // Sorting goes by the first section; the loop below then checks that the other sections agree
  // with this order.
  std::sort(all.begin(), all.end());

  std::vector<Tie> ordered{all.front()};
  for (const Tie& tie : all) {
    std::size_t same = 0, ahead = 0;
    for (std::size_t i = 0; i < tie.size(); ++i) {
      const double step = tie[i] - ordered.back()[i];
      same += std::abs(step) <= kResolution;
      ahead += step > kResolution;
    }
    if (same == tie.size()) continue;
    // A tie has to advance on every section at once. After {2, 5}, the tie {4, 3} goes back on the
    // second section, and {4, 5} would leave a strip without length there; both are refused.
    // Repeated ties were skipped just before.
    if (ahead != tie.size()) throw NoSurface("guides or couplings do not meet them all in the same order");
    ordered.push_back(tie);
  }
  return ordered;
}

std::vector<Matching::Corner> Matching::CornersBetween(std::size_t section, const Tie& from, const Tie& to) const {
  std::vector<Corner> corners;
  for (const WireView::Joint& joint : sections_[section].Joints()) {
    const double position = PositionOf(section, joint.length);
    // Vertices at the ties themselves are left out, since they already correspond.
    if (position > from[section] + kResolution && position < to[section] - kResolution) {
      corners.push_back({position, joint});
    }
  }
  // With an origin other than 0 the joints of a closed wire need not come in order of position.
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.position < b.position; });
  return corners;
}

// Pairs the first coupled vertex of each section, then the second, and so on. If the numbers
// differ, no vertex of this stretch is tied and all of them are recorded as unmatched, which
// leaves the verdict to the caller.
std::vector<Tie> Matching::CoupledBetween(const Tie& from, const Tie& to, const Rules& rules) {
  std::vector<Tie> ties;
  std::vector<Unmatched> vertices;
  for (std::size_t section = 0; section < sections_.size(); ++section) {
    std::size_t rank = 0;
    for (const Corner& corner : CornersBetween(section, from, to)) {
      if (!IsCoupled(corner.joint, rules)) continue;
      if (rank == ties.size()) ties.emplace_back();
      ties[rank++].push_back(corner.position);
      vertices.push_back({corner.joint.vertex, section});
    }
  }
  // Looking at the last tie is enough, as only sections with the greatest number of vertices reach
  // it. With two vertices on one section and one on the other it holds a single entry.
  if (ties.empty() || ties.back().size() == sections_.size()) return ties;
  unmatched_.insert(unmatched_.end(), vertices.begin(), vertices.end());
  return {};
}

// Vertices of different sections that almost correspond share one tie, or there would be slivers between them. Two
// vertices of one section never do, however near: a tie through one alone would cut across the corner at the other.
std::vector<Tie> Matching::VerticesBetween(const Tie& from, const Tie& to) const {
  constexpr double kSliver = 10 * kResolution;
  std::vector<std::tuple<double, std::size_t, double>> vertices;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    for (const Corner& corner : CornersBetween(i, from, to)) {
      // Ratios within the stretch make vertices on sections of different lengths comparable.
      vertices.emplace_back((corner.position - from[i]) / (to[i] - from[i]), i, corner.position);
    }
  }
  std::sort(vertices.begin(), vertices.end());

  std::vector<Tie> ties;
  std::vector<bool> isTied;  // Of each section, whether one of its vertices has the last tie.
  for (const auto& [ratio, section, position] : vertices) {
    if (ties.empty() || isTied[section] || position - ties.back()[section] > kSliver) {
      Tie& tie = ties.emplace_back();
      // Each section first gets the point at the same ratio, and the one that has the vertex then
      // gets its exact position. Between {0, 0} and {10, 20}, a vertex at 5 on the first section
      // gives {5, 10}; a vertex of the second within kSliver of 10 replaces that 10 instead of
      // opening a tie.
      for (std::size_t i = 0; i < sections_.size(); ++i) tie.push_back(std::lerp(from[i], to[i], ratio));
      isTied.assign(sections_.size(), false);
    }
    ties.back()[section] = position;
    isTied[section] = true;
  }
  return ties;
}

Strip Matching::StripBetween(const Tie& from, const Tie& to) const {
  Strip strip{.pieces = {}, .from = from[0] / sections_[0].Length(), .to = to[0] / sections_[0].Length()};
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    const WireView& wire = sections_[i];
    const double middle = std::midpoint(from[i], to[i]);
    // Turns positions back into lengths, going round past the closure. On a wire of length 10 with
    // origin 7, the stretch from 4 to 6 has its middle at 12, so the shift is -3 and the piece
    // runs from 1 to 3.
    const double shift = middle + origins_[i] > wire.Length() ? origins_[i] - wire.Length() : origins_[i];
    // The span is looked up at the middle, since the ends may lie on vertices, where two spans
    // meet.
    const WireView::Span& span = wire.Spans()[wire.SpanIndexAt(middle + shift)];
    // Clamping to the span keeps rounding from carrying the piece over onto a neighbouring edge.
    strip.pieces.push_back(
        {&wire, span.edge, std::max(span.start, from[i] + shift), std::min(span.end, to[i] + shift)});
  }
  return strip;
}

std::size_t Matching::BorderOf(const Tie& tie) const {
  // The resolution is taken off so that a strip starting at the tie is not counted as lying before
  // it. With strips from 0, 0.25 and 0.5, a tie at 0.5 answers 2.
  const double length = sections_[0].Length(), ratio = (PositionOf(0, tie[0]) - kResolution) / length;
  return std::partition_point(strips_.begin(), strips_.end(), [&](const Strip& strip) { return strip.from < ratio; }) -
         strips_.begin();
}

double Matching::MeanDistance(std::size_t first, std::size_t second) const {
  constexpr int kSamples = 4;
  double mean = 0;
  for (const Strip& strip : strips_) {
    for (int i = 0; i < kSamples; ++i) {
      const double fraction = (i + 0.5) / kSamples;
      const double distance =
          strip.pieces[first].At(fraction).point.DistanceTo(strip.pieces[second].At(fraction).point);
      // Each strip weighs as much as its share of the first section, so many short strips do not
      // dominate the mean.
      mean += distance * (strip.to - strip.from) / kSamples;
    }
  }
  return mean;
}

ZOLTopOpInError NoSurface(std::string_view reason) {
  return ModelerError<ZOLTopOpInError>("TopOpInLoft_ERR_NoSurface", 0, {std::string(reason)});
}

WireView ViewOfCurve(const ZOLBody_var& curve, ZOLOrientation orientation) {
  if (curve->GetDimension() != kCurveDimension || curve->GetNbDomains() != 1) {
    throw RefusalOf(curve, "TopOpInLoft_ERR_NoSurface", {"one of them is not a curve in one piece"});
  }
  return orientation == kNegative ? WireView(*curve).Reversed() : WireView(*curve);
}

std::vector<Tie> TiesOfCouplings(const ZOLListPtrZOLBody& couplings, const std::vector<WireView>& sections) {
  std::vector<Tie> ties;
  for (const ZOLBody_var& coupling : couplings) {
    const WireView polyline(*coupling);
    // A polyline has one point more than it has segments, so two curves take couplings of a single
    // segment.
    if (polyline.Spans().size() + 1 != sections.size()) throw NoSurface("a coupling has too few or too many points");
    Tie& tie = ties.emplace_back();
    for (std::size_t i = 0; i < sections.size(); ++i) {
      // Points are matched to sections by their order: the start of the polyline belongs to the
      // first section and the end of each segment to the next one.
      const WireView::Foot foot = sections[i].Project(polyline.PointAt(i == 0 ? 0 : polyline.Spans()[i - 1].end));
      if (foot.distance > kResolution) throw NoSurface("a point of a coupling is not on its curve");
      tie.push_back(foot.length);
    }
  }
  return ties;
}

}  // namespace kernel::loft
