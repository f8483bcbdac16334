// How a projection or a parallel is asked to smooth its result.
#pragma once

#include "common/BuildRun.h"
#include "common/Inputs.h"
#include "modeler/Project.h"
#include "modeler/Smoothing.h"
#include "shape/LayDown.h"
#include "shape/features/SmoothedCurve.h"

namespace rkn {

struct CurveSmoothing {
  explicit CurveSmoothing(const ZOLISmoothedCurve& feature)
      : deviation(StoredValueOr(feature.GetMaxDeviation(), 0)), isIn3D(feature.Is3DSmoothing()) {
    if (feature.GetSmoothingType() == ZOLSmoothingType::kTangency) order = ZOLContinuityOrder::kTangency;
    if (feature.GetSmoothingType() == ZOLSmoothingType::kCurvature) order = ZOLContinuityOrder::kCurvature;
  }

  bool IsAsked() const { return order != ZOLContinuityOrder::kPosition; }
  bool CanMoveCurve() const { return IsAsked() && deviation > 0; }

  ZOLSmoothingRequest Request(const ZOLBody_var& curve, const ZOLBody_var& support, double budget) const {
    return {.body = curve, .support = isIn3D ? nullptr : support, .order = order, .deviation = budget};
  }

  /// A curve that may end up farther off its support than the lay-down tolerance is of no use to features on it.
  void WarnIfItMayLeaveSupport(const BuildRun& run) const {
    if (isIn3D && deviation > ZOLRynUtilitiesTolerantModeling::GetCurrentLayDownTolerance()) {
      run.Warn(Warning("RKNMODELINTERNAL_ERR_4900"));
    }
  }

  ZOLContinuityOrder order = ZOLContinuityOrder::kPosition;
  double deviation;
  bool isIn3D;
};

/// For a result that is not smoothed: the wire on its most continuous geometry, as a temporary of the run.
inline ZOLBody_var OnMostContinuousGeometry(BuildRun& run, const ZOLBody_var& wire, const ZOLBody_var& support) {
  const auto op = ZOLQBLCreateTopMostContinuousGeoInWireOperator(run.Factory(), run.Data(), wire, support);
  return op ? run.Temporary(ResultOf(op)) : wire;
}

}  // namespace rkn
