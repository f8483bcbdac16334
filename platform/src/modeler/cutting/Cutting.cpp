/*
 * Reports a cut that cannot be done by throwing: one method builds the error from an id, the other
 * checks the support's dimension.
 */
#include "modeler/Cutting.h"

#include "modeler/TopoServices.h"

void ZOLIQBLHybCut::Refuse(ZOLCutErrorId id) const {
  const char* key = id == kCutterMissesId ? "TopOpInCut_ERR_7550" : "TopOpInCut_ERR_7560";
  auto error = ModelerError<ZOLTopOpInError>(key, id);
  if (isDiagnosed_) {
    auto diagnosis = ModelerError<ZOLNTXDiagnosis>(key, id);
    diagnosis.SetLocation({.bodies = {ZOLMfTopoServices::CopyBody(operands_.second)},
                           .context = {ZOLMfTopoServices::CopyBody(operands_.first)}});
    error.SetDiagnosisList({diagnosis});
  }
  throw error;
}

void ZOLIQBLHybCut::CheckSupport() const {
  // A null support passes; one of lower dimension than a surface throws.
  if (operands_.support && operands_.support->GetDimension() < kSurfaceDimension) {
    throw ModelerError<ZOLTopOpInError>("TopOpInCut_ERR_SupportNotSurface");
  }
}
