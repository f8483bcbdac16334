#include "modeler/curves/Link.h"

#include "modeler/Errors.h"
#include "modeler/kernel/numerics/WireView.h"

namespace kernel {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

/// What is kept of a neighbour.
struct Stretch {
  ZOLDomain_var wire;
  WireView view;
  ZOLOrientation sense;
  double from, to;
};

Shapes Turned(const Shapes& edges) {
  Shapes turned;
  for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) turned.push_back(edge->Reversed());
  return turned;
}

/// The sense in which a curve makes the smaller kink with the link; at a right angle, the link's own.
ZOLOrientation SmootherSense(const WireView& view, double length, const ZOLMathVector& tangent) {
  const ZOLMathVector leaving = view.TangentAt(length, WireView::kLeaving);
  const ZOLMathVector arriving = view.TangentAt(length, WireView::kArriving);
  return Dot(leaving + arriving, tangent) < -ZOLTolerance::LengthEpsilon ? kNegative : kPositive;
}

/// `side` is negative at the start of the link and positive at its end.
std::optional<Stretch> StretchAt(const Neighbour& neighbour, const WireView::Station& end, ZOLOrientation side) {
  if (!neighbour.curve) return std::nullopt;
  for (const ZOLDomain_var& wire : neighbour.curve->GetDomains()) {
    const WireView view(*wire);
    const WireView::Foot foot = view.Project(end.point);
    if (foot.distance > kResolution) continue;
    const ZOLOrientation sense = neighbour.sense.value_or(SmootherSense(view, foot.length, end.tangent));
    if (sense == side) return Stretch{wire, view, sense, foot.length, view.Length()};
    return Stretch{wire, view, sense, 0, foot.length};
  }
  throw ModelerError<ZOLTopOpInError>("TopOpInConnect_ERR_PointOffCurve");
}

/// Leaves to the first stretch what both have in common, and nothing to the second.
void ShareOverlap(Stretch& first, std::optional<Stretch>& second) {
  const double from = std::max(first.from, second->from), to = std::min(first.to, second->to);
  if (first.wire != second->wire || to - from < kResolution) return;
  if (first.sense != second->sense) throw ModelerError<ZOLTopOpInError>("TopOpInConnect_ERR_Branch");
  first.from = from;
  first.to = to;
  second.reset();
}

Shapes Followed(const std::vector<WireView::Piece>& pieces, JournalRecorder& recorder) {
  for (const WireView::Piece& piece : pieces) recorder.Modified(piece.origin, piece.edge);
  return EdgesOf(pieces);
}

Shapes EdgesAlongLink(const std::optional<Stretch>& stretch, JournalRecorder& recorder) {
  if (!stretch) return {};
  const bool isWholeLoop =
      stretch->view.IsClosed() && stretch->to - stretch->from > stretch->view.Length() - kResolution;
  if (isWholeLoop) throw ModelerError<ZOLTopOpInError>("TopOpInConnect_ERR_Branch");
  const Shapes edges = Followed(stretch->view.Cut(stretch->from, stretch->to), recorder);
  return stretch->sense == kPositive ? edges : Turned(edges);
}

void AddOtherWires(ZOLBody& result, const ZOLListPtrZOLBody& curves, const ZOLListPtrZOLDomain& cut) {
  for (const ZOLBody_var& curve : curves) {
    for (const ZOLDomain_var& wire : curve ? curve->GetDomains() : ZOLListPtrZOLDomain()) {
      if (!cut.Contains(wire)) result.AddDomain(wire);
    }
  }
}

}  // namespace

ZOLBody_var JoinLink(const ZOLGeoFactory_var& factory, const Shapes& link, const Neighbour& first,
                     const Neighbour& second, RunLike direction, JournalRecorder& recorder) {
  const WireView view(link);
  std::optional<Stretch> before = StretchAt(first, view.At(0), kNegative);
  std::optional<Stretch> after = StretchAt(second, view.At(view.Length()), kPositive);
  const ZOLListPtrZOLDomain cut{before ? before->wire : nullptr, after ? after->wire : nullptr};
  if (before && after) ShareOverlap(*before, after);

  Shapes edges = EdgesAlongLink(before, recorder);
  for (const Shapes& more : {link, EdgesAlongLink(after, recorder)})
    edges.insert(edges.end(), more.begin(), more.end());
  // A cut may have moved by the resolution, to a vertex.
  edges = Followed(ChainInOrder(edges, 2 * kResolution), recorder);
  const bool isToTurn = direction == RunLike::kFirstCurve && before && before->sense == kNegative;
  const ZOLBody_var result = MakeWireBody(factory, isToTurn ? Turned(edges) : edges);
  AddOtherWires(*result, {first.curve, second.curve}, cut);
  return result;
}

}  // namespace kernel
