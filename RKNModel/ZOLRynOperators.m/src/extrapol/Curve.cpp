// The extrapolation of a curve, at one end or at both.
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "extrapol/Steps.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/Split.h"
#include "modeler/WireQueries.h"

namespace rkn::extrapol {
namespace {

// `vertex` is the extremity where the boundary lies and `opposite` the other one. `isStart` tells
// whether `vertex` is the first extremity of the wire.
struct End {
  ZOLVertex_var vertex, opposite;
  bool isStart = false;
};

// Finds the end by distance, within the factory's resolution, and not by cell identity, so the
// boundary may be a body of its own. A boundary that is no point, or lies at neither end, raises
// the same error.
End FindBoundaryVertex(const BuildRun& run, const SpecBody& boundary, const SpecBody& curve) {
  const auto notAnEnd = [&] { return InternalError("RKNMODELINTERNAL_ERR_1020", {boundary.feature, curve.feature}); };
  const ZOLVertex_var point(boundary.body->GetDomain(1)->GetCell(1));
  if (!point) throw notAnEnd();
  const auto isAt = [&](const ZOLVertex_var& end) {
    return end->GetCellPoint().DistanceTo(point->GetCellPoint()) < run.Factory()->GetResolution();
  };
  const auto [first, last] = ZOLRynUtilitiesBody::GetWireExtremities(curve.body);
  // When the two extremities coincide within the resolution, as on a closed curve, the point
  // cannot tell which end to extend.
  if (isAt(first) && isAt(last)) throw InternalError("RKNMODELINPUT_ERR_1421", {curve.feature});
  if (isAt(first)) return {first, last, true};
  if (isAt(last)) return {last, first, false};
  throw notAnEnd();
}

// Both limits go through here, so the settings shared by the two ends come from the inputs and
// only the continuity, type, length and target from `limit`.
ZOLBody_var Extend(BuildRun& run, const Inputs& in, const Levels& levels, const ZOLBody_var& wire, const Limit& limit,
                   const ZOLVertex_var& end) {
  return ExtrapolateWireOnSupport(run, run.Data(),
                                  {.wire = {wire, in.element.feature},
                                   .support = in.support,
                                   .layDownTolerance = in.layDownTolerance,
                                   .continuity = limit.Order(),
                                   .end = end,
                                   .limit = limit.type,
                                   .length = limit.length,
                                   .upTo = limit.upTo,
                                   .extendsStraightLimit = levels.extendsStraightLimit,
                                   .numbersEndEdges = in.assemble && levels.refinement >= kNumberEndEdges});
}

// Older models extend the first end only, in one of three ways.

/// The extension alone, and always by a length.
ZOLBody_var ExtendOnSupport(BuildRun& run, const Inputs& in) {
  const CurveOnSupport pair{in.element, in.support};
  // The laid-down body serves only as a check. The segment below is built from the element as
  // given.
  if (!LayDown(run, pair, in.layDownTolerance, {.makesOperator = true, .goesByBody = true}).body)
    RaiseLayDownFailed(run, pair);
  const basic::TangentSegment segment{in.first.boundary.body, in.element.body, in.support.body, in.first.length};
  return ZOLIBasicBodyFactory_var(run.Factory())->CreateBasicBody(run.Data(), segment);
}

/// Always by a length.
ZOLBody_var ExtendInCurvature(BuildRun& run, const Inputs& in, const Levels& levels, const ZOLVertex_var& end) {
  const auto op = Made(ZOLQBLCreateWireExtrapolationOp(run.Factory(), run.Data(), in.element.body));
  op->SetExtrapolation(end, in.first.length);
  if (levels.addsEdges) op->SetMode(ZOLIQBLWireExtrapolationOp::Mode::kAddEdges);
  return ResultOf(op);
}

// The only one of the three older ways that goes up to an element. The other two take the length,
// which ReadFirstLimit sets to 1 for such a limit.
ZOLBody_var ExtendInTangency(BuildRun& run, const Inputs& in, const ZOLVertex_var& end) {
  const auto op = ZOLQBLCreateExtrapolateBody(run.Factory(), run.Data(), in.element.body);
  if (in.first.IsUpTo()) {
    op->SetUpToBody(end, MandatoryFirstBody(in.first.upTo));
  } else {
    op->SetLength(end, in.first.length);
  }
  op->SetStandardMode();
  return ResultOf(op);
}

ZOLBody_var ExtendFirstEndOnly(BuildRun& run, const Inputs& in, const Levels& levels, const ZOLVertex_var& end) {
  // Continuity is tested before the support, so an extension that is not tangent never looks at
  // the support.
  if (!in.first.IsTangent()) return ExtendInCurvature(run, in, levels, end);
  return in.support.feature ? ExtendOnSupport(run, in) : ExtendInTangency(run, in, end);
}

// Keeps the extension and drops the original curve. The extension comes before the boundary when
// it was made at the start and after it when made at the end, hence the two sides.
ZOLBody_var SplitWireAtBoundary(BuildRun& run, const ZOLBody_var& wire, const ZOLBody_var& boundary, bool isAtStart) {
  const auto side = isAtStart ? ZOLHybSelectionMode::kMinus : ZOLHybSelectionMode::kPlus;
  return run.Temporary(ResultOf(ZOLQBLCreateTopSplitWire(run.Factory(), run.Data(), wire, boundary, side)));
}

}  // namespace

// Extends the first end, then the second end of what came out of that, and finally cuts the
// extension off where it is wanted alone. The first boundary fixes both ends: the second limit
// takes the extremity opposite to it.
ZOLBody_var ExtrapolateCurve(BuildRun& run, const Inputs& in, const Levels& levels) {
  const End end = FindBoundaryVertex(run, in.first.boundary, in.element);
  bool cutsAtStart = end.isStart;
  ZOLBody_var result;
  // Models without two limits extend the first end whether or not the first limit is active.
  if (!levels.hasTwoLimits) {
    result = run.Temporary(ExtendFirstEndOnly(run, in, levels, end.vertex));
  } else if (in.first.IsActive()) {
    result = Made(Extend(run, in, levels, in.element.body, in.first, end.vertex));
  }
  if (in.second.IsActive()) {
    // Starting from the first result puts both extensions into one wire. If the first limit did
    // nothing, the element itself is extended.
    const ZOLBody_var wire = result ? result : in.element.body;
    // A second limit that copies the first needs no boundary.
    if (in.second.boundary.body) {
      // The search also checks that the second boundary lies at an end of the wire. The side it
      // finds matters only when the second limit is the one active limit, as the split below runs
      // for a single one.
      cutsAtStart = FindBoundaryVertex(run, in.second.boundary, {wire, in.element.feature}).isStart;
    }
    result = Extend(run, in, levels, wire, in.second, end.opposite);
  }
  // Only a single extension can be cut off by one split. With both limits active the whole wire is
  // returned even when not assembled, and with neither in a two-limit model the result is null.
  if (in.assemble || in.first.IsActive() == in.second.IsActive()) return result;
  return SplitWireAtBoundary(run, result, (in.first.IsActive() ? in.first : in.second).boundary.body, cutsAtStart);
}

}  // namespace rkn::extrapol
