/*
 * Checks and lays down curves on supports by taking the first body of each feature and handing the
 * work to overloads on bodies. The check reports by throwing, whereas IsWireLyingOnSupport returns
 * the resulting body rather than a yes or no.
 */
#include "shape/LayDown.h"

#include "shape/Errors.h"
#include "shape/Services.h"

using ZOLRynUtilitiesBody::GetFirstBody;
using ZOLRynUtilitiesServices::GetSpecDisplayName;

void ZOLRynUtilitiesOperators::CanBeFullyLaidDown(const ZOLISpecObject_var& curve, const ZOLISpecObject_var& support,
                                                  double tolerance) {
  const ZOLBody_var curveBody = GetFirstBody(curve), supportBody = GetFirstBody(support);
  if (!curveBody || !supportBody) return;
  // Only kOffSupport raises the error; any other diagnostic returns quietly, as does a feature
  // without a body.
  if (CanBeFullyLaidDown(curveBody, supportBody, tolerance) != ZOLLayDownDiagnostic::kOffSupport) return;
  ZOLRynInternalError error("RKNMODELINTERNAL_ERR_1000", kInternalCatalog);
  error.SetNLSDiagnosticParams({GetSpecDisplayName(curve), GetSpecDisplayName(support)});
  throw error;
}

ZOLBody_var ZOLRynUtilitiesOperators::IsWireLyingOnSupport(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLISpecObject_var& wire,
                                                           const ZOLISpecObject_var& support, double tolerance) {
  return LayDown(factory, data, GetFirstBody(wire), GetFirstBody(support), tolerance).body;
}
