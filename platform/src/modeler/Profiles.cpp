/*
 * Heals and checks wire profiles and fills them into flat faces. The healer finds short loops
 * where a wire meets itself, cuts them out and chains the rest, while the journal follows the
 * edges through both steps. Loops are ranges of length along the wire, so finding and cutting must
 * measure from the same start. The checks tell whether a profile crosses itself and whether its
 * open ends lie on an axis.
 */
#include "modeler/Profiles.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Check.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepExtrema_DistShapeShape.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Planar.h"
#include "modeler/kernel/adapters/Swept.h"
#include "modeler/kernel/numerics/Tracing.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

constexpr double kResolution = ZOLTolerance::kResolution;
// A loop this long or longer counts as part of the shape and is left in place.
constexpr double kLongestLoop = 100 * kResolution;

/// The most frequent profiles, a segment and a circle, need no search for crossings.
bool IsOneLineOrConic(const ZOLBody& body) {
  if (body.GetNbDomains() != 1 || body.GetDomain(1)->GetNbCells() != 1) return false;
  // The library lists line, circle, ellipse, hyperbola and parabola before the freeform curves, so
  // this comparison takes in just those five.
  return BRepAdaptor_Curve(TopoDS::Edge(ShapeOf(*body.GetDomain(1)->GetCell(1)))).GetType() <= GeomAbs_Parabola;
}

/// The lengths along the wire between which it leaves a point of one edge and comes back to it on a later one.
std::optional<Range> SmallLoopBetween(const WireView::Span& early, const WireView::Span& late, double lateStart) {
  const BRepExtrema_DistShapeShape search(early.edge, late.edge, Extrema_ExtFlag_MIN);
  if (!search.IsDone() || search.Value() > kResolution) return std::nullopt;
  for (int i = 1; i <= search.NbSolution(); ++i) {
    const ZOLMathPoint crossing = ToMath(search.PointOnShape1(i));
    const Range loop{early.start + WireView(Shapes{early.edge}).Project(crossing).length,
                     lateStart + WireView(Shapes{late.edge}).Project(crossing).length};
    // Neighbouring edges meet at their common vertex, which gives a loop of no length; the lower
    // bound drops it.
    if (loop.last - loop.first > kResolution && loop.last - loop.first < kLongestLoop) return loop;
  }
  return std::nullopt;
}

/// In the wire's order. On a closed wire the last may end beyond its length.
std::vector<Range> SmallLoopsOf(const WireView& wire) {
  const auto& spans = wire.Spans();
  std::vector<Range> loops;
  for (std::size_t early = 0; early < spans.size(); ++early) {
    // On a closed wire the search goes on into a second lap. With four spans and early at 2, late
    // takes 3, 4 and 5, which stand for spans 3, 0 and 1.
    for (std::size_t late = early + 1; late < spans.size() + (wire.IsClosed() ? early : 0); ++late) {
      const WireView::Span& span = spans[late % spans.size()];
      const double start = span.start + (late < spans.size() ? 0 : wire.Length());
      // Starts grow with `late`, so once the gap is too long no later span can close a small loop
      // with this one.
      if (start - spans[early].end >= kLongestLoop) break;
      const auto loop = SmallLoopBetween(spans[early], span, start);
      // A loop that overlaps the last one kept is dropped, since Without needs them apart and in
      // order.
      if (loop && (loops.empty() || loop->first > loops.back().last)) loops.push_back(*loop);
    }
  }
  return loops;
}

Shapes Without(const WireView& wire, const std::vector<Range>& loops, JournalRecorder& recorder) {
  const auto traced = [&](const std::vector<WireView::Piece>& pieces) {
    // Called after the cutting and again after the chaining, so the journal can lead from an
    // original edge through its cut piece to the final one.
    for (const WireView::Piece& piece : pieces) recorder.Modified(piece.origin, piece.edge);
    return EdgesOf(pieces);
  };
  Shapes edges;
  const auto keep = [&](double from, double to) {
    for (const TopoDS_Shape& edge : traced(wire.Cut(from, to))) edges.push_back(edge);
  };
  // On a closed wire of length 100, a loop from 99.98 to 100.03 also takes the first 0.03. Keeping
  // then starts at 0.03 and stops at 99.98, and nothing is left to keep after the loop.
  double from = loops.empty() ? 0 : std::max(loops.back().last - wire.Length(), 0.0);
  for (const Range& loop : loops) keep(std::exchange(from, loop.last), loop.first);
  if (from < wire.Length()) keep(from, wire.Length());
  // Edges up to the resolution apart count as meeting, so the ends beside a removed loop may not
  // touch; chaining allows for twice that gap.
  return traced(ChainInOrder(edges, 2 * kResolution));
}

}  // namespace

ZOLBody_var ZOLIQBLTopWireHealerOperator::Compute() {
  if (wires_->GetDimension() != kCurveDimension) return nullptr;
  JournalRecorder recorder(Journal(), {.changed = {wires_}});
  Shapes edges;
  bool isHealed = false;
  for (const WireView& wire : WireView::AllOf(*wires_)) {
    const std::vector<Range> loops = SmallLoopsOf(wire);
    isHealed = isHealed || !loops.empty();
    for (const TopoDS_Shape& edge : Without(wire, loops, recorder)) edges.push_back(edge);
  }
  // Null means that no wire had a small loop. If one had, the wires without loops go into the
  // result as well, as it takes the place of the whole body.
  return isHealed ? recorder.Finish(MakeBody(Factory(), MakeCompound(edges))) : nullptr;
}

ZOLVar<ZOLIQBLTopWireHealerOperator> ZOLQBLCreateWireHealerOperator(const ZOLGeoFactory_var& factory,
                                                                    const ZOLTopData& data, const ZOLBody_var& wires) {
  if (!wires) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopWireHealerOperator>({"WireHealerOperator", factory, data}, wires);
}

bool ZOLRynUtilitiesBody::CheckWireSelfIntersection(const ZOLBody& body) {
  if (body.GetDimension() != kCurveDimension) return false;
  return AnswersOf(body).crossesItself.Get(*body.GetFactory(), [&] {
    return Guarded("check of a profile", [&] {
      if (IsOneLineOrConic(body)) return false;
      // The check gets a copy of the topology that shares its geometry, which keeps changes to
      // edges and vertices off the profile. The test for small edges is off, so a short edge alone
      // is not reported as a crossing.
      return !BRepAlgoAPI_Check(BRepBuilderAPI_Copy(ShapeOf(body), /*copyGeom=*/false), /*bTestSE=*/false).IsValid();
    });
  });
}

// Each domain has to be a wire that is closed or has both ends on the axis. One open wire with a
// single end off it makes the whole profile fail.
bool ZOLRynUtilitiesBody::IsProfileClosableWithAxis(const ZOLBody& profile, const ZOLMathLine& axis, double tolerance) {
  const auto isOnAxis = [&](const ZOLVertex_var& end) {
    return end && axis.DistanceTo(end->GetCellPoint()) <= tolerance;
  };
  return std::ranges::all_of(profile.GetDomains(), [&](const ZOLDomain_var& domain) {
    const ZOLWire_var wire(domain);
    if (!wire) return false;
    const ZOLExtremities ends = wire->GetExtremities();
    return wire->IsClosed() || (isOnAxis(ends.first) && isOnAxis(ends.last));
  });
}

ZOLBody_var ZOLRynUtilitiesOperators::CreateFace(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 const ZOLBody_var& wires, const ZOLMathPlane& plane) {
  return Guarded("flat face", [&] {
    JournalRecorder recorder(data.GetJournal(), {.used = {wires}});
    // The wires may fill several separate faces, so the result is a compound even when there is
    // one.
    const Shapes faces = FillInPlane(SubShapes(ShapeOf(*wires), TopAbs_WIRE), ToPln(plane), recorder);
    return recorder.Finish(MakeBody(factory, MakeCompound(faces)));
  });
}
