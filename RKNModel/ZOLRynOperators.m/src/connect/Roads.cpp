// The three ways in which a connection is made.
#include "common/Inputs.h"
#include "common/OperatorErrors.h"
#include "connect/Connection.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/Intersect.h"
#include "modeler/Trim.h"

namespace rkn::connect {
namespace {

/// Joins the spline to the curves. An end of point continuity has no tangent to tell which part of its curve continues
/// the spline, so there the orientation chooses the part.
class Joiner {
 public:
  Joiner(BuildRun& run, const Connection& connection)
      : run_(run), first_(connection.ends[0]), second_(connection.ends[1]) {}

  Connected Join(const ZOLBody_var& spline) {
    if (!first_.HasPointContinuity() && !second_.HasPointContinuity())
      return {Smooth(spline, first_.curve, second_.curve)};

    if (first_.HasPointContinuity()) trimmed_.Append(spline);
    const ZOLBody_var half =
        first_.HasPointContinuity() ? Trim(spline, kPositive, first_) : Smooth(spline, first_.curve, nullptr);
    if (!second_.HasPointContinuity()) return {Smooth(half, nullptr, second_.curve), trimmed_};

    // A smoothed half runs like the first curve, so a reversed one starts at the second point.
    const bool startsAtSecondPoint = !first_.HasPointContinuity() && first_.isReversed;
    return {Trim(half, startsAtSecondPoint ? kPositive : kNegative, second_), trimmed_};
  }

 private:
  /// Keeps of the end's curve what comes before the point, or after it when the end is reversed.
  ZOLBody_var Trim(const ZOLBody_var& wire, ZOLOrientation side, const End& end) {
    trimmed_.Append(end.curve);
    const ZOLHybSelectionMode sides = ZOLSelectionModeOf(side, end.isReversed ? kPositive : kNegative);
    return run_.Temporary(ResultOf(ZOLQBLCreateTopTrimWire(run_.Factory(), run_.Data(), wire, end.curve, sides)));
  }

  ZOLBody_var Smooth(const ZOLBody_var& wire, const ZOLBody_var& before, const ZOLBody_var& after) {
    return run_.Temporary(ZOLQBLDoSmoothTgts(run_.Factory(), run_.Data(), wire, before, after));
  }

  BuildRun& run_;
  const End &first_, &second_;
  ZOLListPtrZOLBody trimmed_;
};

Connected MakeSpline(BuildRun& run, const Connection& connection, const TangentRules& rules) {
  const auto ends = ReadEndConditions(connection, rules);
  const ZOLBody_var spline =
      run.Temporary(ResultOf(ZOLQBLCreateTopStableSplineOperator(run.Factory(), run.Data(), ends)));
  const Connected connected = connection.trim ? Joiner(run, connection).Join(spline) : Connected{spline};
  ZOLRynBaseBuild::CheckOptionalAttributeMapping(run.Feature());
  return connected;
}

/// A point that lies on the base curve instead of its own is carried over in the plane across the base curve. The limit
/// has no point when there is no such plane.
ZOLCurveLimit LimitOf(BuildRun& run, const End& end, const ZOLBody_var& base) {
  if (!end.point || !end.curve || LiesOn(run, end.point, end.curve)) return {end.curve, end.point};
  if (!LiesOn(run, end.point, base)) throw InternalError("RKNMODELINPUT_ERR_9501", {end.pointFeature});

  const ZOLBody_var plane = run.Temporary(
      ZOLIBasicBodyFactory_var(run.Factory())->CreateBasicBody(run.Data(), basic::PlaneNormalToCurve{end.point, base}));
  const auto intersection = ZOLQBLCreateTopIntersect(run.Factory(), run.Data(), end.curve, plane);
  return {end.curve, intersection ? Mandatory(run.Temporary(ResultOf(intersection))) : nullptr};
}

}  // namespace

Connected ConnectByBlendCurve(BuildRun& run, const Connection& connection) {
  const auto& [first, second] = connection.ends;
  const auto blend = Mandatory(ZOLQBLCreateTopologicalBlendCurve(run.Factory(), run.Data(), {first.curve, first.point},
                                                                 {second.curve, second.point}));
  for (const int index : {1, 2}) {
    const End& end = index == 1 ? first : second;
    if (end.isReversed) blend->SetOrientation(index, kNegative);
    blend->SetContinuity(index, end.continuity);
    blend->SetTension(index, end.tension->GetStoredValue());
    blend->SetEndFactor(index, 1);
    blend->SetTrim(index, connection.trim);
  }
  return {run.Temporary(ResultOf(blend))};
}

Connected ConnectByStableSpline(BuildRun& run, const Connection& connection, const TangentRules& rules) {
  for (const End& end : connection.ends) {
    if (end.point && end.curve && !LiesOn(run, end.point, end.curve)) {
      throw InternalError("RKNMODELINPUT_ERR_9503", {end.pointFeature});
    }
  }
  try {
    return MakeSpline(run, connection, rules);
  } catch (const ZOLError& error) {
    if (IsOperatorError(error)) throw InternalError1100();
    throw InputError("RKNMODELINPUT_ERR_9502");
  }
}

Connected ConnectByBaseCurve(BuildRun& run, const Connection& connection) {
  const auto& [first, second] = connection.ends;
  const ZOLCurveLimit from = LimitOf(run, first, connection.base);
  const ZOLCurveLimit to = LimitOf(run, second, connection.base);
  if (!first.point || !second.point) throw InternalError1100();

  const auto similar = Mandatory(ZOLQBLCreateTopSimilarCurve(run.Factory(), run.Data(), connection.base));
  similar->SetFirstLimit(from);
  similar->SetSecondLimit(to);
  if (first.curve && second.curve) similar->SetTrim(connection.trim);
  return {run.Temporary(ResultOf(similar))};
}

}  // namespace rkn::connect
