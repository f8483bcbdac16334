/*
 * Lays a curve on its support and turns the modeler's answer into a body, an error or a warning.
 * LayDown does the work and settles who owns the body; LayDownWhole calls it and accepts nothing
 * less than the whole curve. A build that puts up with a part calls LayDown itself, and can then
 * pass the answer to WarnIfPartlyLaidDown or RaiseLayDownFailed.
 */
#include "common/LayDown.h"

#include "common/Errors.h"
#include "modeler/TopoServices.h"
#include "object/Settings.h"
#include "shape/Context.h"

namespace rkn {

double LayDownToleranceOf(const ZOLISpecObject_var& feature) {
  return ZOLRynUtilitiesTolerantModeling::GetStoredLayDownTolerance(feature).value_or(ZOLTolerance::kResolution);
}

ZOLRynInternalError OffSupportError(const ZOLISpecObject_var& curve, const ZOLISpecObject_var& support,
                                    ZOLSourcePosition position) {
  return InternalError("RKNMODELINTERNAL_ERR_1000", {curve, support}, position);
}

ZOLLaidDown LayDown(BuildRun& run, const CurveOnSupport& pair, double tolerance, const LayDownRules& rules) {
  ZOLLaidDown laid;
  if (rules.makesOperator) {
    const auto op = ZOLQBLCreateLayDownOperator(run.Factory(), run.Data(), pair.curve.body, pair.support.body);
    if (!op) ZOLNTXnull();
    op->SetTolerance(tolerance);
    op->Run();
    laid = {op->GetResult(), op->GetStatus(), op->GetStatusDetail()};
  } else {
    laid = ZOLRynUtilitiesOperators::LayDown(run.Factory(), run.Data(), pair.curve.body, pair.support.body, tolerance);
  }
  // Must come before the ownership test below, which compares against the body put in here.
  if (laid.diagnostic == ZOLLayDownDiagnostic::kAlreadyOn && !rules.goesByBody) laid.body = pair.curve.body;
  // The curve's own body belongs to its input, so it is not handed to the run as a temporary.
  if (laid.body != pair.curve.body) run.Temporary(laid.body);
  return laid;
}

ZOLBody_var LayDownWhole(BuildRun& run, const CurveOnSupport& pair, double tolerance, const LayDownRules& rules,
                         ZOLSourcePosition position) {
  const ZOLLaidDown laid = LayDown(run, pair, tolerance, rules);
  const bool isOff = laid.diagnostic == ZOLLayDownDiagnostic::kOffSupport;
  // The order of these tests decides the error: a missing body is reported by the build's own rule
  // before a partial result is looked at, and being off the support skips both and ends in error
  // 1000.
  if (!isOff && !laid.body && rules.noBody) throw rules.noBody(position);
  if (!isOff && laid.IsPartial()) {
    throw InternalError(rules.partKey, {pair.curve.feature, pair.support.feature}, position);
  }
  if (isOff || !laid.body) throw OffSupportError(pair.curve.feature, pair.support.feature, position);
  return laid.body;
}

void RaiseLayDownFailed(const BuildRun& run, const CurveOnSupport& pair, ZOLSourcePosition position) {
  const auto data = ZOLNew<ZOLRynBuildDiagnosisDataRKNApprox>();
  // The host is given copies, which do not depend on the bodies this run works with.
  data->inputBody = ZOLMfTopoServices::CopyBody(pair.support.body);
  data->outputBody = ZOLMfTopoServices::CopyBody(pair.curve.body);
  data->inputSpec = pair.support.feature;
  data->outputSpec = pair.curve.feature;
  run.Feature()->SetDiagnosisData(data);
  throw OffSupportError(pair.curve.feature, pair.support.feature, position);
}

void WarnIfPartlyLaidDown(const BuildRun& run, const CurveOnSupport& pair, const ZOLLaidDown& laid) {
  if (!laid.IsPartial() || !IsDiagnosisModeOn()) return;
  ZOLNTXDiagnosis warning = Warning("RKNMODELINTERNAL_ERR_1001", {pair.curve.feature, pair.support.feature});
  warning.SetLocation({.bodies = {}, .context = {ZOLMfTopoServices::CopyBody(laid.body)}});
  run.Warn(warning);
}

}  // namespace rkn
