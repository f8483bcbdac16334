#include "modeler/CornerServices.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

/// The wire of an element that is nearest to one end of the corner, and the stretch of it that leads on from there.
struct Leg {
  ZOLDomain_var wire{};  ///< None for an element of points.
  double gap = 0;
  double from = 0, to = 0;
  bool leaves = true;  ///< Whether the wire runs away from the corner.
};

/// `outwards` is the corner's tangent at `end`, pointing away from it.
Leg LegAt(const ZOLBody_var& element, const ZOLMathPoint& end, const ZOLMathVector& outwards) {
  Leg leg{.gap = std::numeric_limits<double>::infinity()};
  for (const ZOLDomain_var& domain : element->GetDomains()) {
    if (domain->GetDimension() == kPointDimension) {
      const double gap = end.DistanceTo(ZOLVertex_var(domain->GetCell(1))->GetCellPoint());
      if (gap < leg.gap) leg = {.gap = gap};
    } else if (domain->GetDimension() == kCurveDimension) {
      const WireView view(*domain);
      const WireView::Foot foot = view.Project(end);
      if (foot.distance >= leg.gap) continue;
      // On a sharp vertex, only one of the two edges is tangent to the corner.
      const double after = Dot(view.TangentAt(foot.length, WireView::kLeaving), outwards);
      const double before = Dot(view.TangentAt(foot.length, WireView::kArriving), outwards);
      const bool leaves = (std::abs(after) >= std::abs(before) ? after : before) > 0;
      leg = {domain, foot.distance, leaves ? foot.length : 0, leaves ? view.Length() : foot.length, leaves};
    }
  }
  return leg;
}

struct Legs {
  Leg first, second;

  double Gap() const { return first.gap + second.gap; }
};

/// For a corner that runs from the first element to the second.
Legs LegsOf(const WireView& corner, const ZOLBody_var& first, const ZOLBody_var& second) {
  const WireView::Station start = corner.At(0), end = corner.At(corner.Length());
  return {LegAt(first, start.point, -start.tangent), LegAt(second, end.point, end.tangent)};
}

/// Two legs on one wire may run into each other, as they do when the corner replaces the vertex of a closed wire.
void RemoveOverlap(Legs& legs) {
  const double from = std::max(legs.first.from, legs.second.from), to = std::min(legs.first.to, legs.second.to);
  if (legs.first.wire != legs.second.wire || legs.first.leaves == legs.second.leaves || from >= to) return;
  legs.first.from = from;
  legs.first.to = to;
  legs.second.wire = nullptr;
}

Shapes ReversedRun(const Shapes& edges) {
  Shapes reversed;
  for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) reversed.push_back(edge->Reversed());
  return reversed;
}

Shapes Traced(const std::vector<WireView::Piece>& pieces, JournalRecorder& recorder) {
  for (const WireView::Piece& piece : pieces) recorder.Modified(piece.origin, piece.edge);
  return EdgesOf(pieces);
}

/// Running away from the corner.
Shapes EdgesOf(const Leg& leg, JournalRecorder& recorder) {
  if (!leg.wire || leg.to - leg.from <= ZOLTolerance::kResolution) return {};
  const Shapes edges = Traced(WireView(*leg.wire).Cut(leg.from, leg.to), recorder);
  return leg.leaves ? edges : ReversedRun(edges);
}

ZOLBody_var Trim(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& corner,
                 const std::array<ZOLBody_var, 2>& elements, ZOLRKNCornerTrimMode mode) {
  const WireView given(*corner), turned = given.Reversed();
  if (given.IsClosed()) return nullptr;
  const Legs ofGiven = LegsOf(given, elements[0], elements[1]), ofTurned = LegsOf(turned, elements[0], elements[1]);
  const bool isTurned = ofTurned.Gap() < ofGiven.Gap() - ZOLTolerance::kResolution;
  Legs legs = isTurned ? ofTurned : ofGiven;
  if (mode != ZOLRKNCornerTrimMode::kBoth && mode != ZOLRKNCornerTrimMode::kFirst) legs.first = {};
  if (mode != ZOLRKNCornerTrimMode::kBoth && mode != ZOLRKNCornerTrimMode::kSecond) legs.second = {};
  if (std::max(legs.first.gap, legs.second.gap) > ZOLTolerance::kResolution) return nullptr;

  JournalRecorder recorder(data.GetJournal(), {.changed = {corner, legs.first.wire ? elements[0] : nullptr,
                                                           legs.second.wire ? elements[1] : nullptr}});
  RemoveOverlap(legs);
  Shapes edges = ReversedRun(EdgesOf(legs.first, recorder));
  for (const WireView::Span& span : (isTurned ? turned : given).Spans()) edges.push_back(span.edge);
  for (const TopoDS_Shape& edge : EdgesOf(legs.second, recorder)) edges.push_back(edge);
  if (legs.first.wire ? legs.first.leaves : !legs.second.leaves) edges = ReversedRun(edges);
  return recorder.Finish(MakeWireBody(factory, Traced(ChainInOrder(edges, ZOLTolerance::kResolution), recorder)));
}

}  // namespace

ZOLBody_var ZOLRKNCornerOpe::TrimCornerOnSupport(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 const ZOLBody_var& corner, const ZOLBody_var& first,
                                                 const ZOLBody_var& second, ZOLRKNCornerTrimMode mode) {
  RequireEnumerator(mode, "of its trim", "corner trim");
  if (!corner || !first || !second) return nullptr;
  if (corner->GetNbDomains() != 1 || corner->GetDimension() != kCurveDimension) return nullptr;
  return Guarded("corner trim", [&] { return Trim(factory, data, corner, {first, second}, mode); });
}
