// Laying a curve down on its support, and what builds do when it lies off it, wholly or in part.
#pragma once

#include "common/BuildRun.h"
#include "shape/LayDown.h"
#include "shape/Services.h"

namespace rkn {

/// A curve and its support, each with the feature that messages name for it.
struct CurveOnSupport {
  ZOLRynUtilitiesBody::SpecBody curve, support;
};

/// The tolerance that the feature stores, else the resolution.
double LayDownToleranceOf(const ZOLISpecObject_var& feature);

/// Error 1000: the curve does not lie on the support.
ZOLRynInternalError OffSupportError(const ZOLISpecObject_var& curve, const ZOLISpecObject_var& support,
                                    ZOLSourcePosition position = ZOLSourcePosition::Here());

/// Lays the curve down, with the run's journal. The body is a temporary of the run, or the curve's own.
ZOLLaidDown LayDown(BuildRun& run, const CurveOnSupport& pair, double tolerance);

/// The whole curve on the support: error 1000 when it lies off it, error 1001 when a part does.
ZOLBody_var LayDownWhole(BuildRun& run, const CurveOnSupport& pair, double tolerance,
                         ZOLSourcePosition position = ZOLSourcePosition::Here());

/// The same for builds that raise error 1000 in both cases.
ZOLBody_var LayDownAllOrNothing(BuildRun& run, const CurveOnSupport& pair, double tolerance,
                                ZOLSourcePosition position = ZOLSourcePosition::Here());

/// Raises error 1000, and leaves the two bodies on the run's feature for the host to show.
[[noreturn]] void RaiseLayDownFailed(const BuildRun& run, const CurveOnSupport& pair,
                                     ZOLSourcePosition position = ZOLSourcePosition::Here());

/// In diagnosis mode, warning 1001 for a curve that was laid down in part, shown on a copy of that part.
void WarnIfPartlyLaidDown(const BuildRun& run, const CurveOnSupport& pair, const ZOLLaidDown& laid);

}  // namespace rkn
