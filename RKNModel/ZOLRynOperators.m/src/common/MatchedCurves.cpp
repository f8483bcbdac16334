/*
 * Prepares what matches the curves of a surface: closed wires that start at a chosen point, and
 * one polyline for each coupling. Both functions register the bodies they make as temporaries of
 * the run, and turn unusable input into errors that name the point, the wire or the coupling at
 * fault.
 */
#include "common/MatchedCurves.h"

#include "common/Inputs.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/ClosureVertex.h"
#include "shape/Coupling.h"

namespace rkn {
namespace {

ZOLRynInputError WithRequestAndAdvice(ZOLRynInputError error, Mentions request, Mentions advice = {}) {
  error.SetNLSRequestParams(ToParameters(request));
  error.SetNLSAdviceParams(ToParameters(advice));
  return error;
}

}  // namespace

ZOLBody_var StartAtClosingPoint(BuildRun& run, const ZOLRynUtilitiesBody::SpecBody& curve,
                                const ZOLISpecObject_var& point) {
  if (!point) return curve.body;
  const ZOLISpecObject_var& wire = curve.feature;
  const ZOLClosureResult closed = ZOLQBLTopInsertClosureVertex(run.Factory(), curve.body, BodyOf(point), run.Data());
  // Each refusal names the operand that caused it; only a point off the wire concerns both.
  switch (closed.status) {
    case ZOLClosureStatus::kNotAPoint:
      throw InternalError("RKNMODELINTERNAL_ERR_1101", {point});
    case ZOLClosureStatus::kNotAWire:
      throw InternalError("RKNMODELINTERNAL_ERR_1101", {wire});
    case ZOLClosureStatus::kSeveralPoints:
      throw InputError("RKNMODELINPUT_ERR_700", {point});
    case ZOLClosureStatus::kSeveralWires:
      throw InputError("RKNMODELINPUT_ERR_700", {wire});
    case ZOLClosureStatus::kPointOffWire:
      throw WithRequestAndAdvice(InputError("RKNMODELINPUT_ERR_1200", {point, wire}), {point, wire}, {point, wire});
    case ZOLClosureStatus::kOpenWire:
      throw WithRequestAndAdvice(InputError("RKNMODELINPUT_ERR_1201", {wire}), {point, wire}, {wire, point});
    case ZOLClosureStatus::kDone:
      break;
  }
  // A status of done without a wire still ends in error 1100 here.
  return run.Temporary(Mandatory(closed.wire));
}

std::optional<ZOLListPtrZOLBody> MakeCouplingCurves(BuildRun& run, int curveCount) {
  const auto couplings = run.As<ZOLIRKNCoupling>();
  // No value means that the feature offers no couplings; a feature that offers them but has none
  // gives an empty list instead.
  if (!couplings) return std::nullopt;
  ZOLListPtrZOLBody curves;
  for (int coupling = 1; coupling <= couplings->GetNbCouplings(); ++coupling) {
    const ZOLListValZOLISpecObject_var& points = couplings->GetCouplingPoints(coupling);
    // Each coupling needs one point on each curve. With three curves, a second coupling of two
    // points raises error 1204 with 3 as its parameter and 2, 2 as its request.
    if (points.Size() != curveCount) {
      throw WithRequestAndAdvice(InputError("RKNMODELINPUT_ERR_1204", {curveCount}), {coupling, points.Size()});
    }
    ZOLListPtrZOLBody bodies;
    for (int point = 1; point <= curveCount; ++point) {
      bodies.Append(GetFirstBody(points[point]));
      // Checked before the polyline is made, so that the error can give the point and the coupling
      // by their numbers, both counted from 1.
      if (!bodies.Last()) {
        throw WithRequestAndAdvice(InputError("RKNMODELINPUT_ERR_1205"), {point, coupling}, {point, coupling});
      }
    }
    curves.Append(
        run.Temporary(Made(ZOLIBasicBodyFactory_var(run.Factory())->CreateBodyFromPoints(run.Data(), bodies))));
  }
  return curves;
}

}  // namespace rkn
