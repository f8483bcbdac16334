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

/// Where a build's rules for laying a curve down differ from the usual ones.
struct LayDownRules {
  /// Raised for a curve laid down in part.
  std::string_view partKey = "RKNMODELINTERNAL_ERR_1001";
  /// Raised when no body comes back although the curve was not found off the support; without it, error 1000.
  ZOLRynInternalError (*noBody)(ZOLSourcePosition) = nullptr;
  /// The build makes the operator itself: one that cannot be made is the null error, where the modeler's service
  /// would answer "off the support".
  bool makesOperator = false;
  /// The build goes by the body that comes back alone: a curve found on its support but answered with no body is
  /// taken for one off it. Others take the curve itself for the answer "already on it".
  bool goesByBody = false;
};

/// Lays the curve down, with the run's journal. The body is a temporary of the run, or the curve's own.
ZOLLaidDown LayDown(BuildRun& run, const CurveOnSupport& pair, double tolerance, const LayDownRules& rules = {});

/// The whole curve on the support: error 1000 when it lies off it, the rules' part key when a part does.
ZOLBody_var LayDownWhole(BuildRun& run, const CurveOnSupport& pair, double tolerance, const LayDownRules& rules = {},
                         ZOLSourcePosition position = ZOLSourcePosition::Here());

/// Raises error 1000, and leaves the two bodies on the run's feature for the host to show.
[[noreturn]] void RaiseLayDownFailed(const BuildRun& run, const CurveOnSupport& pair,
                                     ZOLSourcePosition position = ZOLSourcePosition::Here());

/// In diagnosis mode, warning 1001 for a curve that was laid down in part, shown on a copy of that part.
void WarnIfPartlyLaidDown(const BuildRun& run, const CurveOnSupport& pair, const ZOLLaidDown& laid);

}  // namespace rkn
