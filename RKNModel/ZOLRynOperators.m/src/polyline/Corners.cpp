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

/// None when the segments are in one line.
ZOLBody_var MakeCornerPlane(BuildRun& run, const ZOLBody_var& previous, const ZOLBody_var& next) {
  const ZOLMathPoint start = ZOLRynUtilitiesBody::GetWireExtremities(previous).first->GetCellPoint();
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

ZOLBody_var TrimAndJoin(BuildRun& run, const ZOLListPtrZOLBody& segments, const ZOLListPtrZOLBody& arcs) {
  ZOLBody_var wire = segments.First();
  for (int i = 1; i <= arcs.Size(); ++i) {
    const ZOLBody_var& next = segments[i + 1];
    wire = arcs[i] ? Continue(run, Continue(run, wire, arcs[i]), next) : Assemble(run, {wire, next});
  }
  return wire;
}

ZOLBody_var Close(BuildRun& run, ZOLBody_var wire, const Closure& closure) {
  if (!closure.arcAtLast && !closure.arcAtFirst) return Assemble(run, {wire, closure.segment});
  if (closure.arcAtLast) wire = Continue(run, wire, closure.arcAtLast);
  if (closure.arcAtFirst) wire = Trim(run, wire, closure.arcAtFirst, ZOLHybSelectionMode::kPlusMinus);
  return Trim(run, wire, closure.segment, ZOLHybSelectionMode::kPlusPlus);
}

}  // namespace rkn::polyline
