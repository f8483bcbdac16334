// What the connection has to meet at its ends.
#include "common/BuildRoad.h"
#include "common/Cells.h"
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "connect/Connection.h"
#include "modeler/WireQueries.h"

namespace rkn::connect {
namespace {

using namespace ZOLRynUtilitiesBody;

ZOLMathVector CurvatureAt(const ZOLBody_var& curve, const ZOLMathPoint& point) {
  const ZOLCurvatureData data = GetCurvatureData(curve, point);
  // The vector's length is the curvature: a radius of 4 gives the unit normal times 0.25. A zero
  // radius cannot be divided by, so the normal is passed on as it is.
  return data.radius == 0 ? data.normal : ZOLMathDirection(data.normal) / data.radius;
}

/// `isAgainstCurve` is whether the spline runs against the curve there.
ZOLSplineEnd ConditionAt(const End& end, bool isAgainstCurve, const TangentRules& rules) {
  // Leaves before the curve and the tension are read, since this end needs nothing but its point.
  if (end.HasPointContinuity()) return {end.point};

  const ZOLMathPoint point = FirstVertexOf(end.point)->GetCellPoint();
  const auto foot =
      rules.searchAllWires ? GetTangentOnMultiDomainsWire(end.curve, point) : GetTangent(end.curve, point);
  const ZOLMathVector direction = (isAgainstCurve ? -1 : 1) * Made(foot)->tangent;

  const double tension = end.tension->GetStoredValue();
  // Zero tension means that only the direction counts, not that the tangent vanishes, so it must
  // not be multiplied in.
  const ZOLMathVector tangent = tension == 0 ? direction : tension * direction;
  if (end.continuity == ZOLConnectContinuity::kCurvature) {
    return {end.point, ZOLSplineEnd::kTangentAndCurvature, tangent, CurvatureAt(end.curve, point)};
  }
  return {end.point, tension == 0 ? ZOLSplineEnd::kTangentDirection : ZOLSplineEnd::kTangentVector, tangent};
}

}  // namespace

bool LiesOn(BuildRun& run, const ZOLBody_var& point, const ZOLBody_var& curve) {
  const auto layDown = ZOLQBLCreateLayDownOperator(run.Factory(), run.Data(), point, curve);
  if (!layDown) ZOLNTXnull();
  layDown->SetTolerance(LayDownToleranceOf(run.Feature()));
  // The laid-down body is of no interest, and a failure is swallowed: the status alone decides.
  Attempt([&] { run.Temporary(ResultOf(layDown)); });
  return layDown->GetStatus() != ZOLLayDownDiagnostic::kOffSupport;
}

std::array<ZOLSplineEnd, 2> ReadEndConditions(const Connection& connection, const TangentRules& rules) {
  const auto& [first, second] = connection.ends;
  // For an unreversed second curve, `false == true` keeps its tangent when the spline leaves along
  // it; under the other rule `false == false` turns it round.
  return {ConditionAt(first, first.isReversed, rules),
          ConditionAt(second, second.isReversed == rules.leaveAlongSecondCurve, rules)};
}

}  // namespace rkn::connect
