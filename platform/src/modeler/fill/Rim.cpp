/*
 * Makes one closed chain of edges from the borders of a fill loop. MakeRim has InOrder sort and
 * turn the wires, measures the gaps between successive edges, lets Pull refit the edges beside a
 * gap, and then chains them and journals the results against the given edges. Rim edges point at
 * the borders of the loop, so the loop must outlive the rim.
 */
#include "modeler/fill/Rim.h"

#include <BRep_Builder.hxx>

#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/kernel/numerics/WireView.h"

namespace kernel::fill {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

ZOLMathPoint StartOf(const WireView& wire) { return wire.PointAt(0); }
ZOLMathPoint EndOf(const WireView& wire) { return wire.PointAt(wire.Length()); }

double GapBetween(const ZOLMathPoint& point, const WireView& wire) {
  return std::min(point.DistanceTo(StartOf(wire)), point.DistanceTo(EndOf(wire)));
}

/// The first wire keeps its sense, so the others may come in the reverse of their order.
Rim InOrder(const ZOLFillLoop& loop) {
  std::vector<std::pair<WireView, const ZOLFillBorder*>> wires;
  for (const ZOLFillBorder& border : loop) wires.emplace_back(WireView(*border.wire), &border);
  ZOLMathPoint reached = EndOf(wires.front().first);
  // If the first wire of A, B, C, D ends nearer to D than to B, the order becomes A, D, C, B. Two
  // wires have no other order to try.
  if (wires.size() > 2 && GapBetween(reached, wires.back().first) < GapBetween(reached, wires[1].first)) {
    std::reverse(wires.begin() + 1, wires.end());
  }
  Rim rim;
  for (auto& [wire, border] : wires) {
    if (!rim.empty() && reached.DistanceTo(EndOf(wire)) < reached.DistanceTo(StartOf(wire))) wire = wire.Reversed();
    for (const WireView::Span& span : wire.Spans()) rim.push_back({span.edge, span.edge, border});
    reached = EndOf(wire);
  }
  return rim;
}

/// Moves the two ends of the edge, and what lies between in proportion.
void Pull(RimEdge& rimEdge, const ZOLMathVector& atStart, const ZOLMathVector& atEnd) {
  const WireView view(Shapes{rimEdge.origin});
  const auto moved = [&](double share) {
    return ToPnt(view.PointAt(share * view.Length()) + (1 - share) * atStart + share * atEnd);
  };
  rimEdge.edge = FitEdge({.point = moved}, "fill");
  // Records the larger of the two moves, located at that end of the edge as it was given.
  rimEdge.pull = atStart.Norm() > atEnd.Norm() ? ZOLFillDeviation{atStart.Norm(), StartOf(view)}
                                               : ZOLFillDeviation{atEnd.Norm(), EndOf(view)};
}

}  // namespace

Rim MakeRim(const ZOLFillLoop& loop, double widestGap, JournalRecorder& recorder) {
  Rim rim = InOrder(loop);
  const std::size_t count = rim.size();
  std::vector<ZOLMathVector> halfGaps;  // After each edge.
  for (std::size_t i = 0; i < count; ++i) {
    const ZOLMathVector gap =
        StartOf(WireView(Shapes{rim[(i + 1) % count].edge})) - EndOf(WireView(Shapes{rim[i].edge}));
    if (gap.Norm() > widestGap) throw BorderError("TopOpInFill_ERR_Open", *rim[i].border);
    // Both edges at a gap go halfway. With an end at 0 and the next start at 4, half the gap is 2:
    // the end moves by 2 and the start by -2, so they meet at 2. A gap within the resolution
    // counts as zero, which spares the edges a refit.
    halfGaps.push_back(gap.Norm() > kResolution || count == 1 ? gap / 2 : ZOLMathVector());
  }
  for (std::size_t i = 0; i < count; ++i) {
    const ZOLMathVector atStart = -halfGaps[(i + count - 1) % count];
    // A lone edge with separate end vertices is refitted however small its gap, since it has to
    // close on itself.
    const bool isOpenAlone = count == 1 && SubShapes(rim[i].edge, TopAbs_VERTEX).size() > 1;
    if (isOpenAlone || std::max(atStart.Norm(), halfGaps[i].Norm()) > kResolution / 2)
      Pull(rim[i], atStart, halfGaps[i]);
  }
  // The tolerance covers the gaps within the resolution that were left as they are. The pieces are
  // matched to the rim by index, so their order must stay that of the edges.
  const std::vector<WireView::Piece> chained = ChainInOrder(EdgesOf(rim), 2 * kResolution);
  for (std::size_t i = 0; i < count; ++i) {
    rim[i].edge = chained[i].edge;
    recorder.Modified(rim[i].origin, rim[i].edge);
  }
  return rim;
}

Shapes EdgesOf(const Rim& rim) {
  Shapes edges;
  for (const RimEdge& rimEdge : rim) edges.push_back(rimEdge.edge);
  return edges;
}

TopoDS_Wire WireOf(const Shapes& edges) {
  const BRep_Builder builder;
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  for (const TopoDS_Shape& edge : edges) builder.Add(wire, edge);
  // The builder does not work out closure, so the flag is set by hand; the edges passed in must
  // already form a closed chain.
  wire.Closed(true);
  return wire;
}

ZOLTopOpInError BorderError(std::string_view key, const ZOLFillBorder& border) {
  auto diagnosis = ModelerError<ZOLNTXDiagnosis>(key);
  diagnosis.SetLocation({.bodies = {ZOLMfTopoServices::CopyBody(border.wire)}, .context = {}});
  auto error = ModelerError<ZOLTopOpInError>(key);
  error.SetDiagnosisList({diagnosis});
  return error;
}

}  // namespace kernel::fill
