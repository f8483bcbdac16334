// Laying features down on their supports, and showing the host where that failed.
#pragma once

#include "feature/Feature.h"
#include "modeler/LayDown.h"

namespace ZOLRynUtilitiesOperators {

/// Raises "RKNMODELINTERNAL_ERR_1000", naming both, when no part of the curve lies on the support. A feature without a
/// body is left for the caller to find.
void CanBeFullyLaidDown(const ZOLISpecObject_var& curve, const ZOLISpecObject_var& support, double tolerance);

/// The feature's wire as it lies on the support, which may be its own body; none when it lies off the support.
ZOLBody_var IsWireLyingOnSupport(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                 const ZOLISpecObject_var& wire, const ZOLISpecObject_var& support, double tolerance);

}  // namespace ZOLRynUtilitiesOperators

namespace ZOLRynUtilitiesTolerantModeling {

/// The tolerance that the host gives to new features.
inline double GetCurrentLayDownTolerance() { return ZOLTolerance::kResolution; }

}  // namespace ZOLRynUtilitiesTolerantModeling

/// A curve (the output) that could not be laid down on its support (the input).
struct ZOLRynBuildDiagnosisDataRKNApprox : ZOLRynBuildDiagnosisData {
  ZOLBody_var inputBody, outputBody;
  ZOLISpecObject_var inputSpec, outputSpec;
};
