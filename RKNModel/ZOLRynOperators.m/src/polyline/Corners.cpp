#include "polyline/Corners.h"

#include "common/Inputs.h"
#include "modeler/Assemble.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/Corner.h"
#include "modeler/Points.h"
#include "modeler/Trim.h"
#include "modeler/WireQueries.h"

namespace rkn::polyline {
namespace {

using ZOLRynUtilitiesBody::GetWireExtremities;

struct Piece {
  ZOLBody_var body;
  bool isArc = false;
};
using Pieces = std::vector<Piece>;

ZOLMathPoint StartOf(const ZOLBody_var& wire) { return GetWireExtremities(wire).first->GetCellPoint(); }
ZOLMathPoint EndOf(const ZOLBody_var& wire) { return GetWireExtremities(wire).last->GetCellPoint(); }

/// Whether the arcs at its ends, which may be none, leave nothing of the segment at that position. `arcs` has the arc
/// after each segment, so its last is the one before the first.
bool IsUsedUp(const ZOLListPtrZOLBody& segments, const ZOLListPtrZOLBody& arcs, int position) {
  const ZOLBody_var &segment = segments[position], &after = arcs[position];
  const ZOLBody_var& before = position == 1 ? arcs.Last() : arcs[position - 1];
  const ZOLMathVector left = (after ? StartOf(after) : EndOf(segment)) - (before ? EndOf(before) : StartOf(segment));
  return (before || after) &&
         Dot(left, ZOLMathDirection(EndOf(segment) - StartOf(segment))) <= ZOLTolerance::kResolution;
}

/// Without the segments that are used up: a trim would keep all of one that it only touches at an end.
Pieces PiecesOf(const ZOLListPtrZOLBody& segments, const ZOLListPtrZOLBody& arcs) {
  Pieces pieces;
  for (int i = 1; i <= segments.Size(); ++i) {
    if (!IsUsedUp(segments, arcs, i)) pieces.push_back({segments[i]});
    if (arcs[i]) pieces.push_back({arcs[i], true});
  }
  return pieces;
}

/// None when the segments are in one line.
ZOLBody_var MakeCornerPlane(BuildRun& run, const ZOLBody_var& previous, const ZOLBody_var& next) {
  const ZOLMathPoint start = StartOf(previous);
  const ZOLBody_var origin = run.Temporary(ResultOf(ZOLQBLCreateVertexOperator(run.Factory(), run.Data(), start)));
  const basic::PlaneOfTwoLines construction{origin, previous, next};
  return run.Temporary(ZOLIBasicBodyFactory_var(run.Factory())->CreateBasicBody(run.Data(), construction));
}

ZOLBody_var Trim(BuildRun& run, const ZOLBody_var& wire, const ZOLBody_var& piece, ZOLHybSelectionMode sides) {
  return run.Temporary(Made(ResultOf(ZOLQBLCreateTopTrimWire(run.Factory(), run.Data(), wire, piece, sides))));
}

/// The wire up to where it meets the piece, and the piece from there on.
ZOLBody_var Continue(BuildRun& run, const ZOLBody_var& wire, const ZOLBody_var& piece) {
  return Trim(run, wire, piece, ZOLHybSelectionMode::kMinusPlus);
}

ZOLBody_var Chain(BuildRun& run, const Pieces& pieces) {
  ZOLBody_var wire = pieces.front().body;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const bool isSharp = !pieces[i - 1].isArc && !pieces[i].isArc;
    wire = isSharp ? Assemble(run, {wire, pieces[i].body}) : Continue(run, wire, pieces[i].body);
  }
  return wire;
}

/// The last piece meets the others twice. A segment does that most surely, so one is put last if there is any.
ZOLBody_var Ring(BuildRun& run, Pieces pieces) {
  const auto segment = std::ranges::find(pieces, false, &Piece::isArc);
  if (segment != pieces.end()) std::rotate(pieces.begin(), segment + 1, pieces.end());
  const ZOLBody_var last = pieces.back().body;
  pieces.pop_back();
  const ZOLBody_var ring = Trim(run, Chain(run, pieces), last, ZOLHybSelectionMode::kPlusPlus);
  const bool hasEveryPiece = ring->GetAllCells(kCurveDimension).Size() == std::ssize(pieces) + 1;
  if (!hasEveryPiece || !ZOLRynUtilitiesBody::IsAClosedWire(ring)) throw InternalError("RKNMODELINTERNAL_ERR_2800");
  return ring;
}

}  // namespace

ZOLBody_var MakeCornerArc(BuildRun& run, const ZOLBody_var& previous, const ZOLBody_var& next, double radius) {
  if (radius == 0) return nullptr;
  const ZOLBody_var plane = MakeCornerPlane(run, previous, next);
  const auto corner = Made(ZOLQBLCreateTopCornerBiTgt(run.Factory(), run.Data(), previous, next, plane, radius));
  corner->SetLimitation(ZOLIQBLTopCorner::Limitation::kTrimmed);
  corner->SetRelimitation(ZOLRKNCornerTrimMode::kNone);
  const ZOLBody_var arc = run.Temporary(ResultOf(corner));
  if (!arc) throw InternalError("RKNMODELINTERNAL_ERR_2800");
  return arc;
}

ZOLListPtrZOLBody MakeCornerArcs(BuildRun& run, const ZOLListPtrZOLBody& segments, const ZOLRawColldouble& radii) {
  ZOLListPtrZOLBody arcs;
  for (int i = 2; i <= segments.Size(); ++i) arcs.Append(MakeCornerArc(run, segments[i - 1], segments[i], radii[i]));
  return arcs;
}

ZOLBody_var Assemble(BuildRun& run, const ZOLListPtrZOLBody& wires) {
  return run.Temporary(Made(ResultOf(ZOLQBLCreateTopAssemble(run.Factory(), run.Data(), wires))));
}

ZOLBody_var TrimAndJoin(BuildRun& run, const ZOLListPtrZOLBody& segments, ZOLListPtrZOLBody arcs) {
  arcs.Append(nullptr);
  return Chain(run, PiecesOf(segments, arcs));
}

ZOLBody_var JoinIfCrowded(BuildRun& run, ZOLListPtrZOLBody segments, ZOLListPtrZOLBody arcs, const Closure& closure) {
  segments.Append(closure.segment);
  arcs.Append(closure.arcAtLast);
  arcs.Append(closure.arcAtFirst);
  const Pieces pieces = PiecesOf(segments, arcs);
  return std::ranges::count(pieces, false, &Piece::isArc) < segments.Size() ? Ring(run, pieces) : nullptr;
}

ZOLBody_var Close(BuildRun& run, ZOLBody_var wire, const Closure& closure) {
  // Without arcs the closing segment is joined as it is, even where the end points have radii: two points closed by
  // repetition take no arcs, and a trim would make of the segment there and back a closed wire that encloses nothing,
  // which the assembly refuses.
  if (!closure.arcAtLast && !closure.arcAtFirst) return Assemble(run, {wire, closure.segment});
  if (closure.arcAtLast) wire = Continue(run, wire, closure.arcAtLast);
  if (closure.arcAtFirst) wire = Trim(run, wire, closure.arcAtFirst, ZOLHybSelectionMode::kPlusMinus);
  return Trim(run, wire, closure.segment, ZOLHybSelectionMode::kPlusPlus);
}

}  // namespace rkn::polyline
